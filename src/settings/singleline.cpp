/*
 * Flattens its own copy of a text in successive replacements.
 */
#include "singleline.h"

namespace tarvin {

QString SingleLine(QString text)
{
    // Pairs go first, or CR LF would become two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace tarvin
