#pragma once

#include <QString>

namespace tarvin {

// The text with every line break (CR LF, CR or LF) replaced by one blank. A text
// that the suite's files hold on one line of its own must not carry a break:
// it would split that line and shift every value after it.
QString SingleLine(QString text);

} // namespace tarvin
