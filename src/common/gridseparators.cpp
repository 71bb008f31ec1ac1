#include "gridseparators.h"

#include <algorithm>

namespace tarvin {

GridSeparators::GridSeparators(QChar decimal, QChar thousands)
    : m_decimal(decimal), m_thousands(thousands)
{
}

GridSeparators GridSeparators::regional(const QLocale &locale)
{
    return {locale.decimalPoint().front(), locale.groupSeparator().front()};
}

QString GridSeparators::format(double value, int decimals, bool grouping) const
{
    QString digits = QString::number(value, 'f', decimals);
    // The sign comes off before grouping; left on, -123456 would become "-,123,456".
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integerPart = point < 0 ? digits : digits.left(point);
    if (grouping && groups())
        integerPart = grouped(integerPart);
    QString text = point < 0 ? integerPart : integerPart + m_decimal + digits.mid(point + 1);
    // A value that rounds to zero is shown without a sign.
    const bool zero = std::none_of(digits.cbegin(), digits.cend(), [](QChar c) {
        // Looks at the rounded digits, not the value: -0.004 with two decimals has only zeros left
        // and shows as 0.00.
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    return negative && !zero ? QLatin1Char('-') + text : text;
}

QString GridSeparators::grouped(const QString &digits) const
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts from the right: of 7 digits, those at 1 and 4 get a separator before them, so
        // 1234567 becomes 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += m_thousands;
        text += digits.at(i);
    }
    return text;
}

std::optional<double> GridSeparators::parse(const QString &text) const
{
    const QString trimmed = text.trimmed();
    QString plain;
    bool digitSeen = false;
    bool pointSeen = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            plain += c;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
            digitSeen = true;
        } else if (c == m_decimal && !pointSeen) {
            plain += QLatin1Char('.');
            pointSeen = true;
        } else if (!(c == m_thousands && groups() && !pointSeen))
            return std::nullopt;
    }
    if (!digitSeen)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace tarvin
