/*
 * Converts numbers to and from text in two forms, the locale-independent one through std::to_chars
 * and std::from_chars and the regional one through QLocale, and narrows doubles to smaller types.
 * The locale-independent text is built in invariantDigits, which toInvariant wraps and toStr in
 * turn extends with a blank. Of the two parsers of that form, parsePrefix takes what it can from
 * the start of a text, while parseInvariant refuses a text that is not a number as a whole. An
 * empty result stands for a value that does not fit or a text that was refused.
 */
#include "numberform.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace tarvin::NumberForm {

InvariantDigits invariantDigits(double value, NumberPrecision precision)
{
    InvariantDigits digits;
    // Negative zero also compares equal to 0.0, so it is written "0" and not "-0"; infinities and
    // NaN become "0" too.
    if (value == 0.0 || !std::isfinite(value)) {
        digits.buffer[0] = '0';
        digits.size = 1;
        return digits;
    }
    // The general form with the given significant digits chooses the exponent
    // form exactly where the calculation program's conversion does.
    char *buffer = digits.buffer;
    // The longest results, such as "-1.23456789012345E-300" with 22 characters, fit the 32 of the
    // buffer, so the error code needs no test.
    const auto result = std::to_chars(buffer, buffer + sizeof digits.buffer, value,
                                      std::chars_format::general, int(precision));
    std::replace(buffer, result.ptr, 'e', 'E');
    std::string_view text(buffer, size_t(result.ptr - buffer));
    // "0.5" is written ".5" and "-0.5" "-.5", as the calculation program writes them.
    if (text.starts_with("0.")) {
        text.remove_prefix(1);
    } else if (text.starts_with("-0.")) {
        // The sign moves over the zero: "-0.5" becomes "--.5", and without its first character
        // "-.5".
        buffer[1] = '-';
        text.remove_prefix(1);
    }
    // Kept as an offset, not a pointer, so that a copy of the struct views its own buffer.
    digits.start = text.data() - buffer;
    digits.size = qsizetype(text.size());
    return digits;
}

QString toInvariant(double value, NumberPrecision precision)
{
    return QString::fromLatin1(invariantDigits(value, precision).view());
}

namespace {

// Only ASCII digits count, because the digits are narrowed to char afterwards.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The number at the start of the text without blanks, as plain ASCII for from_chars.
std::string numberPrefix(QStringView text, bool &negativeExponent)
{
    std::string number;
    auto c = text.begin();
    const auto end = text.end();
    auto skipBlanks = [&] { while (c != end && isBlank(*c)) ++c; };
    auto isSign = [&] { return c != end && (*c == QLatin1Char('-') || *c == QLatin1Char('+')); };
    skipBlanks();
    if (isSign()) {
        // A plus is passed over without being kept, because std::from_chars accepts no leading
        // plus.
        if (*c == QLatin1Char('-'))
            number += '-';
        ++c;
    }
    bool point = false;
    bool digits = false;
    // Blanks between digits are skipped as well, so "1 234.5" gives 1234.5; a second point ends
    // the number, so "1.2.3" gives 1.2.
    for (skipBlanks(); c != end; ++c, skipBlanks()) {
        if (isDigit(*c)) {
            number += char(c->unicode());
            digits = true;
        } else if (*c == QLatin1Char('.') && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    const QChar marker = c != end ? c->toUpper() : QChar();
    // D marks an exponent just as E does: "1.5D3" becomes "1.5e3", which is 1500.
    if (marker == QLatin1Char('E') || marker == QLatin1Char('D')) {
        std::string exponent = "e";
        ++c;
        skipBlanks();
        if (isSign()) {
            negativeExponent = *c == QLatin1Char('-');
            exponent += char(c->unicode());
            ++c;
        }
        bool exponentDigits = false;
        for (skipBlanks(); c != end && isDigit(*c); ++c, skipBlanks()) {
            exponent += char(c->unicode());
            exponentDigits = true;
        }
        // A marker without digits after it is dropped, so "5E+" gives 5.
        if (exponentDigits)
            number += exponent;
    }
    return number;
}

// The range is tested after rounding and before the cast, which would be undefined outside the
// type: for qint16, 32767.4 gives 32767, but 32767.5 rounds to 32768 and gives nothing. The
// negated test also turns NaN away, since NaN fails every comparison.
template<typename Int>
std::optional<Int> roundTo(double value)
{
    const double rounded = std::nearbyint(value); // ties to even in the default mode
    if (!(rounded >= double(std::numeric_limits<Int>::min())
          && rounded <= double(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return Int(rounded);
}

} // namespace

std::optional<double> parsePrefix(QStringView text)
{
    bool negativeExponent = false;
    const std::string number = numberPrefix(text, negativeExponent);
    if (number.empty())
        return 0.0;
    const char *begin = number.data();
    double value = 0.0;
    const auto result = std::from_chars(begin, begin + number.size(), value);
    // std::from_chars reports too large and too small alike, so the exponent's sign decides:
    // "1E-400" gives 0, "1E400" nothing.
    if (result.ec == std::errc::result_out_of_range)
        return negativeExponent ? std::optional<double>(0.0) : std::nullopt;
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

QString toStr(double value)
{
    const QString digits = toInvariant(value);
    return value >= 0 ? QLatin1Char(' ') + digits : digits;
}

std::optional<double> parseInvariant(QStringView text)
{
    // Built once and kept, as compiling the pattern is costly. Its third group, the exponent's
    // sign, is read below when the number is out of range.
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE]([+-]?)\d+)?$)"));
    const QString trimmed = text.trimmed().toString();
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern allows a leading plus, which std::from_chars does not.
    const std::string number = trimmed.startsWith(QLatin1Char('+')) ? trimmed.mid(1).toStdString()
                                                                    : trimmed.toStdString();
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return match.captured(3) == QLatin1String("-") ? std::optional<double>(0.0) : std::nullopt;
    return value;
}

double shortestDecimal(float value)
{
    if (!std::isfinite(value))
        return 0.0;
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that identify the float; it must be
    // given the float itself, as a double would bring out the digits of 25.18499946.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double decimal = 0.0;
    std::from_chars(buffer, result.ptr, decimal);
    return decimal;
}

std::optional<qint16> toInt16(double value) { return roundTo<qint16>(value); }
std::optional<qint32> toInt32(double value) { return roundTo<qint32>(value); }

// The range is tested first because casting a double beyond it is undefined: 1E39 gives nothing,
// while 1E-60 is in range and becomes 0.
std::optional<float> toSingle(double value)
{
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

// The 'f' format avoids exponents; a German locale writes 1234.5 with two decimals as "1.234,50".
QString toRegional(double value, int decimals, const QLocale &locale)
{
    return locale.toString(value, 'f', decimals);
}

// Unlike in parsePrefix, an empty text is refused here and not read as 0.
std::optional<double> parseRegional(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tarvin::NumberForm
