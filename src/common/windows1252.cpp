/*
 * Converts between Windows-1252 bytes and UTF-16 text, one byte to one character. Only 0x80 to
 * 0x9F needs the table, which decoding indexes directly and encoding searches; the other bytes
 * equal their code points. encode is appendTo on an empty buffer, so both replace characters
 * alike.
 */
#include "windows1252.h"

#include <algorithm>
#include <array>

namespace tarvin::Windows1252 {
namespace {

// Characters of the bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

char toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The position in the table gives the byte: 0x20AC stands at index 0 and becomes 0x80, 0x0178
    // at index 31 becomes 0x9F.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return QChar(toUnicode(static_cast<unsigned char>(byte))); });
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    appendTo(bytes, text);
    return bytes;
}

void appendTo(QByteArray &bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char *out = bytes.data() + start;
    const auto end = text.end();
    for (auto c = text.begin(); c != end; ++c) {
        const char16_t unit = c->unicode();
        // A pair of surrogates is one character outside the code page: one "?".
        if (QChar::isHighSurrogate(unit) && c + 1 != end && (c + 1)->isLowSurrogate())
            ++c;
        *out++ = toByte(unit);
    }
    // The buffer was sized for one byte per UTF-16 unit, but a surrogate pair yields a single "?".
    // An "a", a pair and a "b" are four units and three bytes, so one is cut off.
    bytes.truncate(out - bytes.constData());
}

} // namespace tarvin::Windows1252
