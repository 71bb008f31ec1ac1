/*
 * Tests each end in turn, so a lone quote becomes an empty text.
 */
#include "stripquotes.h"

namespace tarvin {

QString StripQuotes(QString text)
{
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text;
}

} // namespace tarvin
