#pragma once

#include <QString>

namespace tarvin {

// Removes one leading and then one trailing double quote, when present; inner
// quotes stay. Used on every line whose value the suite writes between quotes.
QString StripQuotes(QString text);

} // namespace tarvin
