/*
 * Turns the result of an import run into English text and stores it in log files.
 * ImportSummaryLines only formats an ImportResult as the run left it and touches no file.
 * AppendImportLog takes such lines, heads them with time and source and adds them to the file that
 * ImportLogPath names. WriteExcelReaderLog is independent of that summary and records a workbook's
 * sheets and the reader's error. Both collect their lines in a LineFileWriter, pass its bytes on
 * in one call and hand a FileFailure back to the caller.
 */
#include "importlog.h"

#include "common/datafile.h"
#include "common/linefilewriter.h"
#include "common/programstate.h"
#include "materialimport/importrun.h"

namespace tarvin {
namespace {

QString stamp(const QDateTime &time)
{
    // With its offset from UTC, so that runs either side of a change of summer time
    // keep their order.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString price(double value)
{
    // At most 15 significant digits hide binary rounding, and no zeros are padded: 12.5 stays
    // 12.5, and the sum of 0.1 and 0.2 reads 0.3.
    return QString::number(value, 'g', 15);
}

} // namespace

QStringList ImportSummaryLines(const ImportResult &result, ImportMode mode)
{
    QStringList lines;
    lines << (mode == ImportMode::Plan ? QStringLiteral("Test run: nothing is written.")
                                       : QStringLiteral("Import run."));
    if (!result.error.isEmpty())
        lines << QStringLiteral("Nothing was written: %1").arg(result.error);
    lines << QStringLiteral("Rows read: %1; without a matching prefix: %2; abandoned: %3")
                 .arg(result.rows).arg(result.skipped).arg(result.abandoned.size());
    for (ImportTarget target : kImportTargets) {
        const ImportTableCounts &counts = result.countsOf(target);
        lines << QStringLiteral("%1: new %2, changed %3, unchanged %4")
                     .arg(ImportTableName(target)).arg(counts.added).arg(counts.updated).arg(counts.unchanged);
    }
    for (const AbandonedImportRow &row : result.abandoned)
        lines << QStringLiteral("Row %1 abandoned: %2").arg(row.row).arg(row.reason);
    // The five texts go in through one arg call, so a key that contains a percent sign and a digit
    // is not taken for a placeholder.
    for (const PriceAlert &alert : result.priceAlerts)
        lines << QStringLiteral("Price change above %1 %: %2 %3 %4: %5 -> %6")
                     .arg(kPriceAlertPercent)
                     .arg(ImportTableName(alert.target), alert.key, alert.field, price(alert.oldPrice), price(alert.newPrice));
    if (!result.backupPath.isEmpty())
        lines << QStringLiteral("Backup of the master database: %1").arg(result.backupPath);
    for (const QString &warning : result.warnings)
        lines << warning;
    return lines;
}

QString ImportLogPath(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_MATDAT\\import.log");
}

std::optional<FileFailure> AppendImportLog(const ProgramState &state, const QStringList &summary,
                                           const QString &sourcePath, const QDateTime &time)
{
    LineFileWriter lines;
    lines.text(QStringLiteral("%1 %2").arg(stamp(time), DataFile::fullPath(sourcePath)));
    // The indent sets the summary off from the head line, so the start of each run can be found in
    // the growing log.
    for (const QString &line : summary)
        lines.text(QStringLiteral("  ") + line);
    return DataFile::append(ImportLogPath(state), lines.bytes());
}

std::optional<FileFailure> WriteExcelReaderLog(const QString &workbookPath, const QStringList &sheetNames,
                                               const QString &error, const QDateTime &time)
{
    LineFileWriter lines;
    lines.text(QStringLiteral("%1 %2").arg(stamp(time), DataFile::fullPath(workbookPath)));
    for (int i = 0; i < sheetNames.size(); ++i)
        lines.text(QStringLiteral("Worksheet %1: %2").arg(i + 1).arg(sheetNames[i]));
    lines.text(error.isEmpty() ? QStringLiteral("Read.") : error);
    return DataFile::write(QStringLiteral("QZ_matdat\\artlist_excel_log.TXT"), lines.bytes());
}

} // namespace tarvin
