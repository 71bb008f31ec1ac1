#include "biffstream.h"

#include "littleendian.h"

namespace tarvin {

void BiffStream::appendRecord(quint16 type, QByteArrayView data)
{
    Q_ASSERT(data.size() <= kMaximumRecordData);
    LittleEndian::append<quint16>(m_bytes, type);
    LittleEndian::append<quint16>(m_bytes, quint16(data.size()));
    m_bytes.append(data);
}

void BiffStream::patchUInt32(qsizetype offset, quint32 value)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= m_bytes.size());
    qToLittleEndian(value, m_bytes.data() + offset);
}

} // namespace tarvin
