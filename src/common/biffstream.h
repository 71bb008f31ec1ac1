#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarvin {

// The records of a BIFF8 workbook stream: each a 16-bit type, a 16-bit length and
// at most kMaximumRecordData bytes of data (longer data goes on in CONTINUE records,
// which the writer of that data splits itself).
class BiffStream
{
public:
    static constexpr qsizetype kMaximumRecordData = 8224;

    // The substreams a BOF record begins: the workbook globals and a worksheet.
    static constexpr quint16 kWorkbookGlobals = 0x0005;
    static constexpr quint16 kWorksheet = 0x0010;

    void appendRecord(quint16 type, QByteArrayView data);
    // BOF of a substream, as Excel 97 writes it.
    void appendBeginning(quint16 substream);
    // EOF, the end of a substream.
    void appendEnd();
    // Overwrites four bytes at an offset already written, for a field that names a
    // position known only later (the stream offset of a sheet).
    void patchUInt32(qsizetype offset, quint32 value);

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace tarvin
