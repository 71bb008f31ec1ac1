#pragma once

#include "filefailure.h"
#include "sharedstringtable.h"
#include "worksheetrecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tarvin {

// An Excel 97 workbook (BIFF8 in an OLE2 Compound File) with one worksheet or more,
// as the spreadsheet export writes it. Numbers become number cells, every other value
// a text cell; empty values (null, or an empty text) leave their cell empty. A row is
// encoded when it is appended, so the writer holds the workbook's bytes, not its values.
class ExcelWorkbookWriter
{
public:
    static constexpr int kMaximumRows = WorksheetRecords::kMaximumRows;
    static constexpr int kMaximumColumns = WorksheetRecords::kMaximumColumns;
    static constexpr int kMaximumSheetNameLength = 31;
    static constexpr int kMaximumTextLength = WorksheetRecords::kMaximumTextLength;

    struct Result
    {
        QByteArray bytes;
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };

    // Begins the workbook with its first worksheet.
    explicit ExcelWorkbookWriter(const QString &sheetName);

    // The name of sheet `number` (1 = the first) of a table that runs on over several
    // sheets: the base name itself, then the base name shortened so that "_2", "_3",
    // ... fit behind it within 31 characters; cleaned as every sheet name is.
    static QString continuationSheetName(const QString &baseName, int number);

    // Begins a further worksheet; the rows appended from now on go there.
    void addSheet(const QString &name);

    // The name the last sheet begun gets: cut to 31 characters, each character Excel
    // forbids in a sheet name (: \ / ? * [ ], an apostrophe at either end) replaced by "_".
    const QString &sheetName() const { return m_sheets.back().name(); }
    int sheetCount() const { return int(m_sheets.size()); }
    // The rows the last sheet begun holds.
    int rowCount() const { return m_sheets.back().rowCount(); }

    // Adds a row below the last one of the last sheet begun; cell i goes to column i.
    void appendRow(const QVariantList &cells);

    // The workbook file, or the reason it cannot be written: the first of the rows
    // and sheets added that Excel 97 refuses (more rows, columns or characters than
    // a sheet holds, a sheet without a name or with the name of another). Once a row
    // or sheet is refused, no further row is taken.
    Result toBytes() const;

    // Writes the workbook to the file at a path in the suite's form, replacing an
    // existing file atomically.
    std::optional<FileFailure> write(const QString &dataPath) const;

private:
    struct Refusal
    {
        int sheet;
        QString reason;
    };

    QString nameRefusal() const;
    QString refusalText() const;
    QList<QByteArray> workbookStream() const;

    std::vector<WorksheetRecords> m_sheets;
    SharedStringTable m_strings;
    std::optional<Refusal> m_refusal;
};

} // namespace tarvin
