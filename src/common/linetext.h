#pragma once

#include <QString>

namespace tarvin {

// Removes one leading and then one trailing double quote, when present; inner
// quotes stay. Used on every line whose value the suite writes between quotes.
QString StripQuotes(QString text);

// The text with every line break (CR LF, CR or LF) replaced by one blank: a value
// with a break would split its line and shift every later value of the file.
QString SingleLine(QString text);

// Removes the blanks (not other white space) at both ends, as the suite trims the
// values it writes trimmed.
QString TrimBlanks(const QString &text);

} // namespace tarvin
