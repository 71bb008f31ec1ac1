#pragma once

#include "biffstream.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace tarvin {

class SharedStringTable;

// One worksheet of a BIFF8 workbook, its cell records encoded as the rows come, so
// that a sheet is held as the bytes it is written as, not as its values. Numbers
// become number cells, every other value a text of the shared string table; empty
// values (null, or an empty text) leave their cell empty.
class WorksheetRecords
{
public:
    static constexpr int kMaximumRows = 65536;
    static constexpr int kMaximumColumns = 256;
    static constexpr int kMaximumTextLength = 32767;
    // The format of every cell: Excel expects 15 style formats before the first cell format.
    static constexpr quint16 kCellFormat = 15;

    explicit WorksheetRecords(const QString &name);

    const QString &name() const { return m_name; }
    int rowCount() const { return m_rowCount; }

    // Adds a row below the last one (cell i in column i) and returns an empty text,
    // or leaves the sheet as it was and returns why the row does not fit an Excel 97
    // worksheet (one row, cell or text too many or too long).
    QString appendRow(const QVariantList &cells, SharedStringTable &strings);

    // The sheet's substream (BOF, DIMENSIONS, the cells, WINDOW2, EOF) in parts, the
    // cells among them as they are held rather than copied. Only the selected sheet
    // is shown when the workbook opens.
    QList<QByteArray> substream(bool selected) const;

private:
    QString refusal(const QVariantList &cells) const;
    void appendCell(int column, const QVariant &value, SharedStringTable &strings);
    QByteArray dimensions() const;

    QString m_name;
    int m_rowCount = 0;
    // The rows and columns that hold a cell; no row while the sheet has none.
    int m_firstRow = -1;
    int m_lastRow = -1;
    int m_firstColumn = kMaximumColumns;
    int m_lastColumn = -1;
    BiffStream m_cells;
};

} // namespace tarvin
