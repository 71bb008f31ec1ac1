#pragma once

#include "menuentry.h"

#include <QString>

#include <span>

namespace tarvin {

class DialogTextCatalogue;
struct CalcConfig;

// The main window's menu tree in its order: each top-level menu followed by its
// items and separators.
std::span<const MenuEntry> MainMenuTree();

// The caption SetMenuCaptions gives an item whose source is not Design. Empty
// texts are taken as they are: a caption may be the screen code alone.
QString MenuCaptionAfterLoad(const MenuCaption &caption, const DialogTextCatalogue &texts,
                             const CalcConfig &config);

// The screen a command opens (C300 and C400 for the two editors); empty for a
// command that opens no screen.
QString MenuScreenCode(const MenuCommand &command);

} // namespace tarvin
