#pragma once

#include "common/filefailure.h"

#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvin {

class DatabaseTable;

struct TableExportResult
{
    QString error; // names the file or table and the reason; empty on success
    int rows = 0;  // records written
    int sheets = 0;
    bool ok() const { return error.isEmpty(); }
};

// Writes a table of the catalogue as an Excel 97 workbook to a path in the suite's
// form: the headings in the first row of every sheet, below them every record in
// list order (only those the filter finds, as the grid shows them), numbers as
// numbers. A sheet holds 65,535 records; the next records go on further sheets whose
// names end in "_2", "_3", ... The table is read page by page, so the memory is the
// workbook's, not the table's rows. The file's folder must exist; it is not created.
TableExportResult ExportTable(const DatabaseTable &table, const QStringList &headings, const QString &sheetName,
                              const QString &dataPath, const QString &filter = {});

// Writes rows of cells (numbers as numbers, texts as texts) as a workbook of one
// sheet, as a screen's grid shows them. The file's folder must exist.
TableExportResult ExportRows(const QList<QVariantList> &rows, const QString &sheetName, const QString &dataPath);

// Appends one line on the export of file to the export log at logPath (time, file,
// records and sheets, or the reason it failed). Nothing is written where the log's
// folder is missing: the export does not create it.
std::optional<FileFailure> AppendExportLog(const QString &logPath, const QString &file,
                                           const TableExportResult &result,
                                           const QDateTime &time = QDateTime::currentDateTime());

// "Stammdaten_" and the table's name: the export's file name without ".xls" and its
// first sheet's name.
QString ExportBaseName(const QString &table);

} // namespace tarvin
