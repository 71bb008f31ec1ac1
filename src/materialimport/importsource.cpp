/*
 * Turns a price list, either fixed-width text or an Excel sheet, into ImportRow values handed one
 * at a time to the caller's handler. Both readers fill the same structure: text lines are decoded
 * and split at the configured borders, sheet cells become text in the regional form. Rows are
 * passed on while the source is still being read, so a result of RowsUnread can follow rows the
 * handler has already taken.
 */
#include "importsource.h"

#include "common/datafile.h"
#include "common/datapath.h"
#include "common/excelworkbookreader.h"
#include "common/programstate.h"
#include "common/windows1252.h"
#include "materialimport/importfieldvalues.h"

#include <QFile>

namespace tarvin {
namespace {

// A cell as the import's display shows it: numbers and dates in the regional form,
// which the import then reads back, everything else as the workbook holds it.
QString shownCell(const QString &text, ExcelWorkbookReader::CellKind kind)
{
    switch (kind) {
    case ExcelWorkbookReader::CellKind::Number:
        return ImportNumberText(text.toDouble());
    case ExcelWorkbookReader::CellKind::Date:
        return ImportDateText(QDate::fromString(text, Qt::ISODate));
    default:
        return text;
    }
}

ImportSourceResult failed(ImportSourceFailure failure, const QFile &file)
{
    return {failure, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString())};
}

} // namespace

QString ImportSourcePath(const ProgramState &state, bool fixedWidth, bool additionalFields)
{
    // The fixed-width format wins: additionalFields has no effect on its path.
    if (fixedWidth)
        return state.DataRoot + QStringLiteral("QZ_MATDAT\\ARTLIST.TXT");
    return state.DataRoot
           + (additionalFields ? QStringLiteral("QZ_matdat\\artlist_long.xls") : QStringLiteral("QZ_matdat\\artlist.xls"));
}

ImportSourceResult ReadFixedWidthRows(const QString &dataPath, const CalcConfig &config, const ImportRowHandler &handler)
{
    QFile file(DataPath::toNative(dataPath));
    if (!file.open(QIODevice::ReadOnly))
        return failed(ImportSourceFailure::Unreadable, file);
    // One row object serves the whole file and is overwritten for each line, so a handler that
    // keeps a row must copy it.
    ImportRow row;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        // Lines end with CR LF; a last line may end without.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // Blank lines are counted and handed over too, which keeps the number equal to the line's
        // place in the file.
        ++row.number;
        row.compared = Windows1252::decode(bytes);
        row.fields = SplitFixedWidthLine(row.compared, config);
        if (!handler(row))
            break;
    }
    if (file.error() != QFileDevice::NoError)
        return failed(ImportSourceFailure::RowsUnread, file);
    return {};
}

int CountFixedWidthLines(const QString &dataPath)
{
    QFile file(DataPath::toNative(dataPath));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int lines = 0;
    // Steps through the file with the same readLine() calls as ReadFixedWidthRows, so the count
    // equals the number of the last row of a full read.
    while (!file.atEnd()) {
        file.readLine();
        ++lines;
    }
    return lines;
}

ImportSourceResult ReadExcelRows(const QString &dataPath, bool additionalFields, const ImportRowHandler &handler,
                                 QStringList &sheetNames)
{
    ExcelWorkbookReader reader(dataPath);
    if (const QString error = reader.readSheetNames(); !error.isEmpty())
        return {ImportSourceFailure::Unreadable, error};
    sheetNames = reader.sheetNames();
    if (sheetNames.isEmpty())
        return {ImportSourceFailure::NoWorksheet, DataFile::fullPath(dataPath) + QStringLiteral(": the workbook has no worksheet")};
    // Sheet rows arrive counted from 0: in the long list row 0 is skipped as headings and row 1 is
    // reported as number 2.
    const int firstDataRow = additionalFields ? 1 : 0;
    const int columns = additionalFields ? kImportColumnsLong : kImportFields;
    ImportRow row;
    const QString error = reader.forEachTypedRow([&](int sheetRow, const QStringList &cells,
                                                     const QList<ExcelWorkbookReader::CellKind> &kinds) {
        if (sheetRow < firstDataRow)
            return true;
        row.fields.clear();
        // A row with fewer cells than expected is filled up with empty strings, so handlers can
        // index every field up to the column count.
        for (int column = 0; column < columns; ++column)
            row.fields << (column < cells.size() ? shownCell(cells[column], kinds[column]) : QString());
        if (row.fields.first().trimmed().isEmpty())
            return false;
        row.number = sheetRow + 1;
        row.compared = row.fields.first();
        return handler(row);
    });
    if (!error.isEmpty())
        return {ImportSourceFailure::RowsUnread, error};
    return {};
}

} // namespace tarvin
