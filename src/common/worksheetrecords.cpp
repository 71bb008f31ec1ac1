/*
 * Builds the BIFF records of one worksheet row by row. appendRow checks a row, turns its cells
 * into number or shared-text records and widens the used area; substream then puts the beginning
 * and the dimensions before those records and the window settings and end after them. Texts
 * themselves go to the SharedStringTable passed in, and the cells hold only the indexes it
 * returns, so the workbook must be written with that same table.
 */
#include "worksheetrecords.h"

#include "littleendian.h"
#include "sharedstringtable.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace tarvin {
namespace {

constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kWindow2 = 0x023E;

// Grid lines, headings, zeros and outline symbols shown, the standard grid colour.
constexpr quint16 kWindowOptions = 0x00B6;
// The sheet is selected and the one shown.
constexpr quint16 kSelectedAndShown = 0x0600;

// Types not listed, booleans and dates among them, are written as the text QVariant makes of them.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

WorksheetRecords::WorksheetRecords(const QString &name) : m_name(name) {}

QString WorksheetRecords::appendRow(const QVariantList &cells, SharedStringTable &strings)
{
    // The whole row is checked before its first cell is written, so a refused row leaves the
    // records, the string table and the row count unchanged.
    const QString reason = refusal(cells);
    if (!reason.isEmpty())
        return reason;
    for (int c = 0; c < cells.size(); ++c)
        appendCell(c, cells[c], strings);
    ++m_rowCount;
    return {};
}

QString WorksheetRecords::refusal(const QVariantList &cells) const
{
    const int row = m_rowCount + 1;
    if (row > kMaximumRows)
        return QStringLiteral("%1 rows; an Excel 97 worksheet holds at most %2").arg(row).arg(kMaximumRows);
    if (cells.size() > kMaximumColumns)
        return QStringLiteral("row %1 has %2 cells; an Excel 97 worksheet holds at most %3 columns")
            .arg(row).arg(cells.size()).arg(kMaximumColumns);
    for (int c = 0; c < cells.size(); ++c) {
        if (isNumber(cells[c]))
            continue;
        // The length counts UTF-16 units, so a character outside the basic plane counts as two.
        const qsizetype length = cells[c].toString().size();
        if (length > kMaximumTextLength)
            return QStringLiteral("the text in row %1, column %2 has %3 characters; "
                                  "an Excel 97 cell holds at most %4")
                .arg(row).arg(c + 1).arg(length).arg(kMaximumTextLength);
    }
    return {};
}

void WorksheetRecords::appendCell(int column, const QVariant &value, SharedStringTable &strings)
{
    // Null cells and empty texts leave no record and do not widen the used area, yet their row
    // still counts: after an empty first row, the next row is written with index 1.
    if (value.isNull())
        return;
    // Row, column, cell format, then the number or the index of the text.
    char data[14];
    qToLittleEndian(quint16(m_rowCount), data);
    qToLittleEndian(quint16(column), data + 2);
    qToLittleEndian(kCellFormat, data + 4);
    if (isNumber(value)) {
        // Every number is stored as a double, so 64-bit integers beyond 2^53 may be rounded.
        qToLittleEndian(std::bit_cast<quint64>(value.toDouble()), data + 6);
        m_cells.appendRecord(kNumber, QByteArrayView(data, 14));
    } else {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        qToLittleEndian(strings.add(text), data + 6);
        m_cells.appendRecord(kLabelSst, QByteArrayView(data, 10));
    }
    // A negative first row means that no cell has been written yet. m_rowCount is still the
    // zero-based index of the current row, as appendRow raises it only after the last cell.
    if (m_firstRow < 0)
        m_firstRow = m_rowCount;
    m_lastRow = m_rowCount;
    m_firstColumn = std::min(m_firstColumn, column);
    m_lastColumn = std::max(m_lastColumn, column);
}

// The ends are exclusive: cells in rows 0 to 2 and columns 1 to 3 give 0, 3, 1, 4 and a closing
// zero word, 14 bytes in all. A sheet without cells gives 14 zero bytes.
QByteArray WorksheetRecords::dimensions() const
{
    if (m_firstRow < 0)
        return QByteArray(14, '\0');
    QByteArray data;
    LittleEndian::append<quint32>(data, quint32(m_firstRow));
    LittleEndian::append<quint32>(data, quint32(m_lastRow + 1));
    data += LittleEndian::words({quint16(m_firstColumn), quint16(m_lastColumn + 1), 0});
    return data;
}

// The three pieces must be written in the order returned. Nothing is changed here, so rows can
// still be appended and a new substream taken afterwards.
QList<QByteArray> WorksheetRecords::substream(bool selected) const
{
    BiffStream head;
    head.appendBeginning(BiffStream::kWorksheet);
    head.appendRecord(kDimensions, dimensions());
    BiffStream tail;
    // A selected sheet gets 0x06B6, any other 0x00B6.
    const quint16 options = kWindowOptions | (selected ? kSelectedAndShown : 0);
    QByteArray window = LittleEndian::words({options, 0, 0, 0x0040, 0, 0, 0});
    window.append(4, '\0');
    tail.appendRecord(kWindow2, window);
    tail.appendEnd();
    return {head.bytes(), m_cells.bytes(), tail.bytes()};
}

} // namespace tarvin
