#pragma once

#include <QChar>
#include <QLocale>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tarvin {

// The decimal and thousands separators with which a grid shows and reads numbers.
class GridSeparators
{
public:
    // The locale-independent form: decimal point and comma.
    GridSeparators() : GridSeparators(QLatin1Char('.'), QLatin1Char(',')) {}
    GridSeparators(QChar decimal, QChar thousands);

    // The regional form: the separators of the locale.
    static GridSeparators regional(const QLocale &locale = QLocale());

    QChar decimal() const { return m_decimal; }
    QChar thousands() const { return m_thousands; }
    // False when both separators are the same character: a number could not be
    // read back, so such a grid neither shows nor reads thousands separators.
    bool groups() const { return m_thousands != m_decimal; }

    QString format(double value, int decimals, bool grouping) const;
    // A number written with these separators: an optional sign, digits (with
    // thousands separators in the integer part), at most one decimal separator;
    // blanks around it are ignored. Empty for anything else, the empty text included.
    std::optional<double> parse(const QString &text) const;

    bool operator==(const GridSeparators &) const = default;

private:
    QString grouped(const QString &digits) const;

    QChar m_decimal;
    QChar m_thousands;
};

} // namespace tarvin

Q_DECLARE_METATYPE(tarvin::GridSeparators)
