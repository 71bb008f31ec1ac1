#pragma once

#include "common/filefailure.h"
#include "common/prompter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvin {

struct ImportResult;
struct ProgramState;
enum class ImportMode;

// The summary of a run as the import screen shows it and the import log keeps it:
// rows read, per table what was added, updated and left, rows skipped for want of a
// prefix, every abandoned row with its line and reason, every price alert, the
// backup, and why nothing was written where that is so.
QStringList ImportSummaryLines(const ImportResult &result, ImportMode mode);

// Whether an import that the test run planned shall write: its counts, abandoned
// rows and price alerts, and the backup to come. Unattended, the answer is No.
PromptMessage ImportRunQuestion(const ImportResult &plan);

// QZ_MATDAT\import.log below DataRoot.
QString ImportLogPath(const ProgramState &state);

// Appends the summary of a run, headed by its time and source, to the import log.
std::optional<FileFailure> AppendImportLog(const ProgramState &state, const QStringList &summary,
                                           const QString &sourcePath, const QDateTime &time);

// The log of the Excel reader, QZ_matdat\artlist_excel_log.TXT relative to the
// program's current directory: the workbook, its worksheets, and what failed.
std::optional<FileFailure> WriteExcelReaderLog(const QString &workbookPath, const QStringList &sheetNames,
                                               const QString &error, const QDateTime &time);

} // namespace tarvin
