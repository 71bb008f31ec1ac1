/*
 * Checks a number's text in one pass from left to right, remembering where the decimal separator
 * stood.
 */
#include "numbervalidator.h"

namespace tarvin {

NumberValidator::NumberValidator(const GridSeparators &separators, int decimals, QObject *parent)
    : QValidator(parent), m_separators(separators), m_decimals(decimals)
{
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    bool digitSeen = false;
    qsizetype point = -1;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool group = c == m_separators.thousands() && m_separators.groups() && point < 0;
        // With no decimals allowed, the decimal separator is not accepted here.
        if (c == m_separators.decimal() && point < 0 && m_decimals > 0)
            point = i;
        else if (digit && point >= 0 && i - point > m_decimals)
            return Invalid;
        else if (!(sign || digit || group))
            return Invalid;
        digitSeen = digitSeen || digit;
    }
    // Text without a digit, such as a lone "-", is Intermediate, so typing can go on.
    return digitSeen || input.isEmpty() ? Acceptable : Intermediate;
}

} // namespace tarvin
