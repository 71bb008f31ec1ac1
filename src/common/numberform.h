#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <optional>

namespace tarvin {

// Significant digits with which a member is written: 64-bit members keep 15,
// single (32-bit) members 7, as the calculation program reads them back.
enum class NumberPrecision { Double = 15, Single = 7 };

namespace NumberForm {

// The locale-independent form of every file: decimal point, no leading zero
// before the point (.7, -.5), exponent form outside 15 (or 7) digits (1E+16, 1E-05).
QString toInvariant(double value, NumberPrecision precision = NumberPrecision::Double);

// The locale-independent form as the suite's number-to-text conversion of counters
// and captions writes it: a blank before a number of zero or more (" 40", "-3").
QString toStr(double value);

// The same form in ASCII, held without an allocation, for the writers of bytes.
struct InvariantDigits
{
    char buffer[32];
    qsizetype start = 0;
    qsizetype size = 0;

    QByteArrayView view() const { return QByteArrayView(buffer + start, size); }
};
InvariantDigits invariantDigits(double value, NumberPrecision precision = NumberPrecision::Double);

// The prefix parser of the line files: blanks anywhere are ignored, then an
// optional sign, digits with at most one point and an optional exponent; parsing
// stops at the first character that cannot continue the number; no digits give 0.
// Empty when the number is too large for a 64-bit float.
std::optional<double> parsePrefix(QStringView text);

// A whole text in the locale-independent form, blanks around it aside: an optional
// sign, digits with at most one point, an optional exponent (12.5, -3, .7, 1E+16).
// Empty for anything else ("12,5", "7.5 h", "abc", ""), and when the number is too
// large for a 64-bit float.
std::optional<double> parseInvariant(QStringView text);

// The shortest decimal that reads back as the same single, as a double: 25.185 for
// the single nearest 25.185 (which is 25.18499946...), so that a screen and a
// printout show what was typed. 0 for a value that is not finite.
double shortestDecimal(float value);

// Nearest integer, halves to the even neighbour; empty when outside the type.
std::optional<qint16> toInt16(double value);
std::optional<qint32> toInt32(double value);
// Empty when outside the range of a single (32-bit) float.
std::optional<float> toSingle(double value);

// The regional form of grids and database values (the system locale).
QString toRegional(double value, int decimals, const QLocale &locale = QLocale());
std::optional<double> parseRegional(const QString &text, const QLocale &locale = QLocale());

} // namespace NumberForm
} // namespace tarvin
