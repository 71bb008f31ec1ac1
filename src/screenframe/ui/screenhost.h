#pragma once

class QMdiArea;

namespace tarvin {

class MainMenus;
class Prompter;
class ScreenNavigator;

// What the main window gives every screen: the area its window lives in, the
// menus it switches, the navigator that opens the next screen and the prompter
// that shows its messages and asks its questions.
struct ScreenHost
{
    QMdiArea &area;
    MainMenus &menus;
    ScreenNavigator &navigator;
    Prompter &prompter;
};

} // namespace tarvin
