/*
 * Copies table rows into an Excel workbook held in memory and writes the file as the last step, so
 * a failure while reading leaves no half-filled file. ExportTable() reads through a paged model,
 * whose headings and filter must be set before the first row is taken; ExportRows() takes rows
 * already at hand. Both report a failure as text in the result, with the row and sheet counts left
 * at zero.
 */
#include "tableexport.h"

#include "common/datafile.h"
#include "common/datapath.h"
#include "common/linefilewriter.h"
#include "common/excelworkbookwriter.h"
#include "databasetable.h"
#include "pagedtablemodel.h"

#include <QDir>
#include <QFileInfo>

namespace tarvin {
namespace {

// The headings as the grid shows them: its own where given, field names beyond.
QVariantList headingRow(const PagedTableModel &model)
{
    QVariantList row;
    for (int column = 0; column < model.columnCount(); ++column)
        row << model.headerData(column, Qt::Horizontal);
    return row;
}

QVariantList recordRow(const PagedTableModel &model, int record)
{
    QVariantList row;
    // Cells are asked for in their display role, so the workbook gets what the model gives the
    // grid.
    for (int column = 0; column < model.columnCount(); ++column)
        row << model.index(record, column).data();
    return row;
}

// Why the workbook cannot go to dataPath: its folder is missing (it is not created).
QString missingFolder(const QString &dataPath)
{
    const QFileInfo file(DataPath::toNative(dataPath));
    return file.dir().exists() ? QString() : QStringLiteral("%1: the folder does not exist").arg(file.filePath());
}

} // namespace

std::optional<FileFailure> AppendExportLog(const QString &logPath, const QString &file,
                                           const TableExportResult &result, const QDateTime &time)
{
    // No value means no failure, so a missing log folder passes silently and does not turn a
    // finished export into an error.
    if (!QFileInfo(DataPath::toNative(logPath)).dir().exists())
        return std::nullopt;
    const QString outcome = result.ok() ? QStringLiteral("records %1, sheets %2").arg(result.rows).arg(result.sheets)
                                        : QStringLiteral("failed: ") + result.error;
    LineFileWriter line;
    line.text(QStringLiteral("%1 %2: %3").arg(time.toString(Qt::ISODate), file, outcome));
    return DataFile::append(logPath, line.bytes());
}

QString ExportBaseName(const QString &table) { return QStringLiteral("Stammdaten_") + table; }

TableExportResult ExportRows(const QList<QVariantList> &rows, const QString &sheetName, const QString &dataPath)
{
    if (const QString missing = missingFolder(dataPath); !missing.isEmpty())
        return {missing};
    ExcelWorkbookWriter workbook(sheetName);
    for (const QVariantList &row : rows)
        workbook.appendRow(row);
    if (const auto failure = workbook.write(dataPath))
        return {failure->text()};
    return {{}, int(rows.size()), 1};
}

TableExportResult ExportTable(const DatabaseTable &table, const QStringList &headings, const QString &sheetName,
                              const QString &dataPath, const QString &filter)
{
    // Checked first: reading a large table only to learn that it cannot be written
    // would make the administrator wait for nothing.
    if (const QString missing = missingFolder(dataPath); !missing.isEmpty())
        return {missing};
    TableViewResult opened = table.OpenTableView();
    if (!opened.ok())
        return {opened.error};
    PagedTableModel &model = *opened.model;
    model.setHeadings(headings);
    // Filtering comes before the loop because rowCount() then covers just the rows found, and that
    // count is also the one reported.
    if (!filter.isEmpty()) {
        if (const QString failed = model.setFilter(filter); !failed.isEmpty())
            return {failed};
    }
    const QVariantList headingCells = headingRow(model);
    ExcelWorkbookWriter workbook(ExcelWorkbookWriter::continuationSheetName(sheetName, 1));
    workbook.appendRow(headingCells);
    for (int record = 0; record < model.rowCount(); ++record) {
        // The heading row counts towards the limit of 65,536 rows. Record index 65,535 thus finds
        // the sheet full and opens the one ending in "_2", again with headings. Testing before the
        // append means that exactly 65,535 records do not leave a second sheet with headings
        // alone.
        if (workbook.rowCount() == ExcelWorkbookWriter::kMaximumRows) {
            workbook.addSheet(ExcelWorkbookWriter::continuationSheetName(sheetName, workbook.sheetCount() + 1));
            workbook.appendRow(headingCells);
        }
        workbook.appendRow(recordRow(model, record));
    }
    // Reading a cell returns no error, so a page that failed shows up only here. The model keeps
    // the reason until its next re-read, which makes one test after the loop enough; without it
    // the workbook would be written with gaps.
    if (!model.readFailure().isEmpty())
        return {model.readFailure()};
    if (const auto failure = workbook.write(dataPath))
        return {failure->text()};
    return {{}, model.rowCount(), workbook.sheetCount()};
}

} // namespace tarvin
