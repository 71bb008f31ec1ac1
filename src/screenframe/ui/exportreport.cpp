/*
 * Builds the paths of the firm's export folder and reports a finished export: first the log entry,
 * then one message put together from dialog texts. A log that cannot be written leaves only a
 * warning in the program's debug output, and the message still follows.
 */
#include "exportreport.h"

#include "common/programstate.h"
#include "common/prompter.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "masterdata/tableexport.h"

namespace tarvin {
namespace {

const QString kExportTitle = QStringLiteral("BRESOL-Hinweis");
// The line break of the export's messages: LF, then CR.
const QString kExportBreak = QStringLiteral("\n\r");

QString exportFolder(const ProgramState &state)
{
    // The firm folder path is expected without a closing backslash, since one is added here; the
    // base name "list" then gives "\export\list.xls" below it.
    return state.FirmFolderPath + QStringLiteral("\\export\\");
}

} // namespace

QString ExportFilePath(const ProgramState &state, const QString &baseName)
{
    return exportFolder(state) + baseName + QStringLiteral(".xls");
}

void ReportExport(Prompter &prompter, const DialogTextCatalogue &texts, const ProgramState &state,
                  const QString &file, const TableExportResult &result)
{
    if (const auto failure = AppendExportLog(exportFolder(state) + QStringLiteral("excel.log"), file, result))
        qWarning("the export log cannot be written: %s", qUtf8Printable(failure->text()));
    const QString logShown = texts.text(u"A01", 49) + QStringLiteral(": ") + exportFolder(state)
                             + QStringLiteral("EXCEL.LOG");
    // Success shows three lines, the last one naming the log; a failure shows text 50, the log and
    // the error.
    const QString text = result.ok() ? texts.text(u"A01", 47) + kExportBreak + texts.text(u"A01", 48)
                                           + QStringLiteral(": ") + file + kExportBreak + logShown
                                     : texts.text(u"A01", 50) + kExportBreak + logShown + kExportBreak + result.error;
    prompter.ask({kExportTitle, text, PromptButtons::Ok, PromptIcon::Information});
}

} // namespace tarvin
