#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvin {

// Reads a worksheet of an Excel 97 workbook (.xls), the first unless another is chosen,
// as cell texts: texts as they stand, numbers in the locale-independent form (12.5, 3,
// -.5, 1E+16), dates and times as YYYY-MM-DD, YYYY-MM-DD HH:MM:SS or HH:MM:SS, empty
// cells as empty texts. The cells come from FreeXL. The workbook is checked first, and
// what FreeXL would crash on, misread or take seconds for is refused with the reason
// instead: damage, formulas in the worksheet read (FreeXL gives them as empty cells),
// texts that run on over more than two records of the shared string table (beyond 8223
// one-byte or 4111 other characters), dates after 9999-12-31.
class ExcelWorkbookReader
{
public:
    // Gets sheet row `row` (0 = the first) with one text per column of the sheet, so
    // every row is as wide as the sheet. Returning false ends the reading there.
    using RowHandler = std::function<bool(int row, const QStringList &cells)>;

    // What a cell holds, for readers that treat numbers and dates apart from texts.
    enum class CellKind { Empty, Text, Number, Date, DateTime, Time };
    // As RowHandler, with the kind of each cell beside its text.
    using TypedRowHandler = std::function<bool(int row, const QStringList &cells, const QList<CellKind> &kinds)>;

    struct Rows
    {
        QList<QStringList> rows;
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };

    // The workbook at a path in the suite's form ("QZ_matdat\artlist.xls" below DataRoot).
    explicit ExcelWorkbookReader(const QString &dataPath);

    // Hands every row of worksheet `sheet` (0 = the first) to the handler, top to
    // bottom. Empty on success, else "<full path>: <reason>" (missing, not an Excel 97
    // workbook, password protected, damaged, no such worksheet). A cell that cannot be
    // read ends the reading with an error after the rows above it were handed over.
    QString forEachRow(const RowHandler &handler, int sheet = 0);
    QString forEachTypedRow(const TypedRowHandler &handler, int sheet = 0);
    // Every row of worksheet `sheet`, or none and the error.
    Rows readRows(int sheet = 0);

    // Opens and checks the workbook for the names of its worksheets alone, reading no
    // cells; empty on success, else the error as above.
    QString readSheetNames();

    // The names of the workbook's worksheets in their order, once a read has opened it.
    const QStringList &sheetNames() const { return m_sheetNames; }
    // The name of the worksheet read, once a read has opened the workbook.
    const QString &sheetName() const { return m_sheetName; }

private:
    QString failureText(const QString &error) const;

    QString m_dataPath;
    QStringList m_sheetNames;
    QString m_sheetName;
};

} // namespace tarvin
