/*
 * Encodes text for BIFF8 records. The option byte is chosen first and must be stored beside the
 * characters it was used for, since it tells a reader how wide they are.
 */
#include "biffstring.h"

#include "littleendian.h"

#include <algorithm>

namespace tarvin::BiffString {
namespace {

constexpr char kCompressed = 0x00;
constexpr char kUtf16 = 0x01;

} // namespace

char optionByte(QStringView text)
{
    const bool latin1 = std::all_of(text.begin(), text.end(),
                                    [](QChar c) { return c.unicode() < 0x100; });
    return latin1 ? kCompressed : kUtf16;
}

QByteArray characters(QStringView text, char optionByte)
{
    QByteArray bytes;
    bytes.reserve(text.size() * (optionByte == kCompressed ? 1 : 2));
    for (const QChar c : text) {
        if (optionByte == kCompressed)
            bytes.append(char(c.unicode()));
        else
            LittleEndian::append<quint16>(bytes, c.unicode());
    }
    return bytes;
}

QByteArray shortString(QStringView text)
{
    const char option = optionByte(text);
    QByteArray bytes;
    // Counts characters, not bytes: two characters of which one is U+20AC give count 2, option 1
    // and four bytes.
    bytes.append(char(text.size()));
    bytes.append(option);
    bytes.append(characters(text, option));
    return bytes;
}

} // namespace tarvin::BiffString
