/*
 * Builds a workbook stream in memory. Records are only ever added at the end of m_bytes, so an
 * offset taken from size() stays valid and patchUInt32 can fill in its field later.
 */
#include "biffstream.h"

#include "littleendian.h"

namespace tarvin {
namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;

} // namespace

void BiffStream::appendRecord(quint16 type, QByteArrayView data)
{
    Q_ASSERT(data.size() <= kMaximumRecordData);
    LittleEndian::append<quint16>(m_bytes, type);
    LittleEndian::append<quint16>(m_bytes, quint16(data.size()));
    m_bytes.append(data);
}

void BiffStream::appendBeginning(quint16 substream)
{
    QByteArray data = LittleEndian::words({0x0600, substream, 0x0DBB, 0x07CC});
    LittleEndian::append<quint32>(data, 0x00000041); // file history: written on Windows
    LittleEndian::append<quint32>(data, 0x00000006); // lowest BIFF version: 8
    appendRecord(kBof, data);
}

void BiffStream::appendEnd() { appendRecord(kEof, {}); }

void BiffStream::patchUInt32(qsizetype offset, quint32 value)
{
    // All four bytes must exist already: patching replaces them and never makes the stream longer.
    Q_ASSERT(offset >= 0 && offset + 4 <= m_bytes.size());
    qToLittleEndian(value, m_bytes.data() + offset);
}

} // namespace tarvin
