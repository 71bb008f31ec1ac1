/*
 * Turns raw fuzz bytes into a FixedWidthInput and back, and copies its borders and prefixes from
 * and to a CalcConfig. fromBytes draws everything from one ByteReader, so toBytes has to append
 * the parts in exactly the order they are read. Each append helper picks a leading byte that sends
 * its read counterpart down the branch that restores the same value.
 */
#include "fixedwidthinput.h"

#include "calcconfig/calcconfig.h"
#include "common/windows1252.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <limits>

namespace tarvin::fuzz {
namespace {

// The order is part of the byte format: moving an entry changes what existing inputs mean.
enum StartForm : quint8 { WholeStart, FractionStart, SpecialStart, RawStart };
constexpr int kStartForms = 4;
constexpr int kLongestPrefix = 7;

// Starts that no whole position or fraction reaches but a damaged file 5 can hold.
const double kSpecialStarts[] = {
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    -0.0,
    double(std::numeric_limits<int>::max()),
    double(std::numeric_limits<int>::max()) + 1.0,
    double(std::numeric_limits<int>::min()) - 1.0,
    9223372036854775808.0, // 2^63, beyond qint64
    1e300,
    -1e300,
    std::numeric_limits<double>::denorm_min(),
};

// ImportZuordnung1 to 6, in the order of the prefixes.
constexpr QString CalcConfig::*kPrefixMembers[] = {
    &CalcConfig::ImportZuordnung1, &CalcConfig::ImportZuordnung2, &CalcConfig::ImportZuordnung3,
    &CalcConfig::ImportZuordnung4, &CalcConfig::ImportZuordnung5, &CalcConfig::ImportZuordnung6,
};

class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    // Past the end this gives 0, so an input of any length decodes; a missing start becomes a
    // whole position 0.
    quint8 byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    template<typename T>
    T little()
    {
        uchar bytes[sizeof(T)];
        // Goes through byte(), so missing high bytes count as zero: 34 12 (hex) gives the qint16
        // 0x1234, a lone 34 gives 0x0034.
        for (uchar &b : bytes)
            b = byte();
        return qFromLittleEndian<T>(bytes);
    }

    QByteArray bytes(size_t count)
    {
        // m_pos never passes m_size, so the difference cannot wrap around.
        const size_t taken = std::min(count, m_size - m_pos);
        const QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(taken));
        m_pos += taken;
        return result;
    }

    QByteArray rest() { return bytes(m_size - m_pos); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

double readStart(ByteReader &in)
{
    switch (in.byte() % kStartForms) {
    case WholeStart:
        return in.byte();
    case FractionStart: {
        const qint8 whole = qint8(in.byte());
        // The fraction always adds upwards, also below zero: the bytes FE 80 (hex) give -2 + 128 /
        // 256 = -1.5.
        return whole + in.byte() / 256.0;
    }
    case SpecialStart:
        return kSpecialStarts[in.byte() % std::size(kSpecialStarts)];
    default:
        return std::bit_cast<double>(in.little<quint64>());
    }
}

void appendStart(QByteArray &bytes, double start)
{
    // NaN fails the comparisons, and the range is checked before the cast to quint8. -0.0 equals 0
    // and would lose its sign as a whole position, so it goes raw, as do fractions such as 1.5.
    if (start >= 0 && start <= 255 && start == std::trunc(start) && !std::signbit(start)) {
        bytes.append(char(WholeStart));
        bytes.append(char(quint8(start)));
        return;
    }
    bytes.append(char(RawStart));
    char raw[8];
    qToLittleEndian(std::bit_cast<quint64>(start), raw);
    bytes.append(raw, 8);
}

qint16 readEnd(ByteReader &in)
{
    if (in.byte() % 2 == 0)
        return in.byte();
    return in.little<qint16>();
}

void appendEnd(QByteArray &bytes, qint16 end)
{
    // 200 becomes the bytes 0 200; 300 does not fit one byte and becomes 1 2C 01 (hex).
    if (end >= 0 && end <= 255) {
        bytes.append('\0');
        bytes.append(char(quint8(end)));
        return;
    }
    bytes.append('\1');
    char raw[2];
    qToLittleEndian(end, raw);
    bytes.append(raw, 2);
}

} // namespace

FixedWidthInput FixedWidthInput::fromBytes(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    FixedWidthInput input;
    for (double &start : input.starts)
        start = readStart(in);
    for (qint16 &end : input.ends)
        end = readEnd(in);
    input.stripFirstCharacter = in.byte() & 1;
    // The inner byte() is the length and is read first: 10 % 8 = 2 takes the next two bytes as the
    // prefix.
    for (QString &prefix : input.prefixes)
        prefix = Windows1252::decode(in.bytes(in.byte() % (kLongestPrefix + 1)));
    input.line = Windows1252::decode(in.rest());
    return input;
}

FixedWidthInput FixedWidthInput::of(const CalcConfig &definition, const QString &line)
{
    FixedWidthInput input;
    for (int i = 0; i < kImportFields; ++i) {
        // The definition counts its fields from 1, the arrays here from 0.
        input.starts[i] = definition.ImportSpalteStart[i + 1];
        input.ends[i] = definition.ImportSpalteEnde[i + 1];
    }
    for (size_t i = 0; i < input.prefixes.size(); ++i)
        input.prefixes[i] = definition.*kPrefixMembers[i];
    // stripFirstCharacter is not taken from the definition and stays false.
    input.line = line;
    return input;
}

QByteArray FixedWidthInput::toBytes() const
{
    QByteArray bytes;
    for (const double start : starts)
        appendStart(bytes, start);
    for (const qint16 end : ends)
        appendEnd(bytes, end);
    bytes.append(char(stripFirstCharacter ? 1 : 0));
    for (const QString &prefix : prefixes) {
        // Cut before encoding because the length is read back modulo 8: a length of 8 would count
        // as 0, and the prefix's own bytes would be taken for the parts after it.
        const QByteArray encoded = Windows1252::encode(prefix.left(kLongestPrefix));
        bytes.append(char(encoded.size()));
        bytes.append(encoded);
    }
    // The line carries no length and is read as all that remains, so nothing may follow it.
    Windows1252::appendTo(bytes, line);
    return bytes;
}

// stripFirstCharacter and line are not written to the definition; a caller has to use them
// separately.
void FixedWidthInput::applyTo(CalcConfig &definition) const
{
    for (int i = 0; i < kImportFields; ++i) {
        definition.ImportSpalteStart[i + 1] = starts[i];
        definition.ImportSpalteEnde[i + 1] = ends[i];
    }
    for (size_t i = 0; i < prefixes.size(); ++i)
        definition.*kPrefixMembers[i] = prefixes[i];
}

} // namespace tarvin::fuzz
