/*
 * Prepares the German texts of an import run and writes its logs. An ImportResult goes in:
 * ImportSummaryLines makes the full list of lines from it, while ImportRunQuestion condenses a
 * planned run into one yes/no prompt. The summary is then passed to AppendImportLog, which adds it
 * to the file that ImportLogPath names. WriteExcelReaderLog needs no ImportResult, only the sheet
 * names and an error text. Nothing here changes the result, and file failures are returned for the
 * caller to report.
 */
#include "importreport.h"

#include "common/datafile.h"
#include "common/linefilewriter.h"
#include "common/programstate.h"
#include "materialimport/importrun.h"

namespace tarvin {
namespace {

// A local time in ISO form carries no offset by itself, hence the conversion: 10:00 on a German
// summer day ends in T10:00:00+02:00.
QString stamp(const QDateTime &time)
{
    // With its offset from UTC, so that runs either side of a change of summer time
    // keep their order.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString price(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

QStringList ImportSummaryLines(const ImportResult &result, ImportMode mode)
{
    QStringList lines;
    lines << (mode == ImportMode::Plan ? QStringLiteral("Testlauf: es wird nichts geschrieben.")
                                       : QStringLiteral("Import in die Stammdatenbank."));
    if (!result.error.isEmpty())
        lines << QStringLiteral("Es wurde nichts geschrieben: %1").arg(result.error);
    lines << QStringLiteral("Gelesene Zeilen: %1; ohne passendes Pr\u00E4fix: %2; verworfen: %3")
                 .arg(result.rows).arg(result.skipped).arg(result.abandoned.size());
    // Each table gets its line, even with three zeros. The figures are those the run had reached,
    // so they also appear below a line saying that nothing was written.
    for (ImportTarget target : kImportTargets) {
        const ImportTableCounts &counts = result.countsOf(target);
        lines << QStringLiteral("%1: neu %2, ge\u00E4ndert %3, unver\u00E4ndert %4")
                     .arg(ImportTableName(target)).arg(counts.added).arg(counts.updated).arg(counts.unchanged);
    }
    // The reason is inserted last, so placeholder-like text in it is left as it is.
    for (const AbandonedImportRow &row : result.abandoned)
        lines << QStringLiteral("Zeile %1 verworfen: %2").arg(row.row).arg(row.reason);
    for (const PriceAlert &alert : result.priceAlerts)
        lines << QStringLiteral("Preis\u00E4nderung \u00FCber %1 %: %2 %3 %4: %5 -> %6")
                     .arg(kPriceAlertPercent)
                     .arg(ImportTableName(alert.target), alert.key, alert.field, price(alert.oldPrice), price(alert.newPrice));
    if (!result.backupPath.isEmpty())
        lines << QStringLiteral("Sicherung der Stammdatenbank: %1").arg(result.backupPath);
    for (const QString &warning : result.warnings)
        lines << warning;
    return lines;
}

QString ImportLogPath(const ProgramState &state)
{
    // No separator is added here, so DataRoot has to end with one.
    return state.DataRoot + QStringLiteral("QZ_MATDAT\\import.log");
}

PromptMessage ImportRunQuestion(const ImportResult &plan)
{
    ImportTableCounts sum;
    // The prompt shows totals over the tables: 3 new rows in one and 2 in another read as "Neu:
    // 5". Skipped and abandoned rows and price alerts are already kept for the whole run and need
    // no sum.
    for (const ImportTableCounts &counts : plan.counts) {
        sum.added += counts.added;
        sum.updated += counts.updated;
        sum.unchanged += counts.unchanged;
    }
    PromptMessage question;
    question.title = kNoticeTitle;
    question.text = QStringLiteral("Die Zeilen der Preisliste in die Stammdaten schreiben?\n"
                                   "Neu: %1, ge\u00E4ndert: %2, unver\u00E4ndert: %3, ohne passende Kennung: %4, "
                                   "verworfen: %5, Preiswarnungen: %6.\nDie Stammdatenbank wird vorher gesichert.")
                        .arg(sum.added)
                        .arg(sum.updated)
                        .arg(sum.unchanged)
                        .arg(plan.skipped)
                        .arg(plan.abandoned.size())
                        .arg(plan.priceAlerts.size());
    question.buttons = PromptButtons::YesNo;
    question.icon = PromptIcon::Question;
    // With No as the default too, writing takes a deliberate Yes.
    question.defaultAnswer = PromptAnswer::No;
    question.unattendedAnswer = PromptAnswer::No;
    return question;
}

std::optional<FileFailure> AppendImportLog(const ProgramState &state, const QStringList &summary,
                                           const QString &sourcePath, const QDateTime &time)
{
    LineFileWriter lines;
    lines.text(QStringLiteral("%1 %2").arg(stamp(time), DataFile::fullPath(sourcePath)));
    for (const QString &line : summary)
        lines.text(QStringLiteral("  ") + line);
    return DataFile::append(ImportLogPath(state), lines.bytes());
}

std::optional<FileFailure> WriteExcelReaderLog(const QString &workbookPath, const QStringList &sheetNames,
                                               const QString &error, const QDateTime &time)
{
    LineFileWriter lines;
    lines.text(QStringLiteral("%1 %2").arg(stamp(time), DataFile::fullPath(workbookPath)));
    // Sheets are counted from 1 in the log, so index 0 becomes "Worksheet 1".
    for (int i = 0; i < sheetNames.size(); ++i)
        lines.text(QStringLiteral("Worksheet %1: %2").arg(i + 1).arg(sheetNames[i]));
    lines.text(error.isEmpty() ? QStringLiteral("Read.") : error);
    return DataFile::write(QStringLiteral("QZ_matdat\\artlist_excel_log.TXT"), lines.bytes());
}

} // namespace tarvin
