#pragma once

#include <QString>

class QWidget;

namespace tarvin {

// Opens a web address ("https://...", "file:///...") or a file path (in the suite's
// form, matched without regard to case) with the program that the desktop registers
// for it. Whether that succeeds is not examined: a target that cannot be opened,
// or an empty one, gives no message.
void OpenDocument(QWidget *owner, const QString &target);

} // namespace tarvin
