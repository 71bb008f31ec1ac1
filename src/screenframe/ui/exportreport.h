#pragma once

#include <QString>

namespace tarvin {

class DialogTextCatalogue;
class Prompter;
struct ProgramState;
struct TableExportResult;

// Where an Excel export of the active firm goes: its export folder, the base name
// and ".xls".
QString ExportFilePath(const ProgramState &state, const QString &baseName);

// What every Excel export of a screen does after writing: one line in the firm's
// export log, then a message that names the workbook and the log, or the reason the
// export failed.
void ReportExport(Prompter &prompter, const DialogTextCatalogue &texts, const ProgramState &state,
                  const QString &file, const TableExportResult &result);

} // namespace tarvin
