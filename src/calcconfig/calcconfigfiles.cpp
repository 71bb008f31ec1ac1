/*
 * Moves the configuration record between memory and the six files below the active firm folder,
 * and puts the questions and messages that arise on the way to the user. A read goes through
 * StartCalcConfigRead, ParseCalcConfigFile for the files in turn and FinishCalcConfigRead;
 * DataFile supplies the bytes, and the layout that CalcConfigFiles() pairs with a file name gives
 * them their meaning. The record is changed in place, without being cleared first.
 * ReadCalcConfigForFirm wraps this read with the change to QZ_FIRM01, and WriteCalcConfig walks
 * the same file list in the other direction.
 */
#include "calcconfigfiles.h"

#include "calcconfig.h"
#include "calcconfiglayouts.h"
#include "common/datafile.h"
#include "common/datapath.h"
#include "common/foldertable.h"
#include "common/programstate.h"
#include "common/prompter.h"

#include <QDir>

namespace tarvin {
namespace {

QString filePath(const ProgramState &state, const CalcConfigFile &file)
{
    return state.FirmFolderPath + QLatin1String("\\firmdata\\") + file.fileName;
}

// The question names the firm folder; its last line names the file looked for.
PromptMessage missingFileMessage(const ProgramState &state, const MissingFileQuestion &question,
                                 const DataFile::ReadResult &data)
{
    const bool folderMissing = data.status == DataFile::ReadStatus::FolderMissing;
    PromptMessage message;
    message.title = question.title;
    message.text = (folderMissing ? question.folderMissing : question.fileMissing) + QLatin1Char(' ')
                   + QDir::toNativeSeparators(DataPath::toNative(state.FirmFolderPath))
                   + QLatin1Char(' ') + question.goOn + QLatin1Char('\n') + data.nativePath;
    message.buttons = PromptButtons::YesNo;
    message.icon = PromptIcon::Question;
    message.defaultAnswer = PromptAnswer::Yes;
    // With nobody there to answer, the read goes on in the folder it started with; No would send
    // it to QZ_FIRM01.
    message.unattendedAnswer = PromptAnswer::Yes;
    return message;
}

// A file that is there but cannot be opened is no question of going on: its values
// keep what they were, which the administrator must know before saving over it.
void reportUnreadable(Prompter &prompter, const DataFile::ReadResult &data)
{
    prompter.inform(QStringLiteral("Calculation configuration"),
                    QStringLiteral("%1: %2\nThe values of this file keep what they were.")
                        .arg(data.nativePath, data.error),
                    PromptIcon::Warning);
}

// False when the file is missing and the user chose not to go on.
bool readFile(const CalcConfigFile &file, const ProgramState &state, CalcConfig &config,
              const MissingFileQuestion &question, Prompter &prompter, CalcConfigReadResult &result)
{
    const DataFile::ReadResult data = DataFile::read(filePath(state, file));
    if (!data.ok()) {
        result.problems << data.problem();
        if (!data.missing()) {
            reportUnreadable(prompter, data);
        } else if (prompter.ask(missingFileMessage(state, question, data)) == PromptAnswer::No) {
            result.fallbackRequested = true;
            return false;
        }
    }
    // Runs even when nothing could be read, because the layout also sets the values a member has
    // after a read, such as 1 for FertigungskostenFlexibel. What it then reports about absent
    // lines is left out below: data.problem() has already recorded the cause.
    const ReadProblems problems = ParseCalcConfigFile(file, data.bytes, data.nativePath, config);
    if (data.ok())
        result.problems << problems;
    return true;
}

bool isEmptyText(const NumberOrText &value)
{
    // A member that holds a number, even 0, counts as filled; only the text alternative can be
    // empty.
    const auto *text = std::get_if<QString>(&value);
    return text && text->isEmpty();
}

} // namespace

void ApplyCurrencyStartValues(CalcConfig &config)
{
    if (isEmptyText(config.WaehrungsEinheit))
        config.WaehrungsEinheit = QStringLiteral("EUR");
    if (isEmptyText(config.Dezimaltrennung))
        config.Dezimaltrennung = QStringLiteral(",");
    if (config.TausenderTrennung.isEmpty())
        config.TausenderTrennung = QStringLiteral(".");
}

CalcConfigReadResult ReadCalcConfig(const ProgramState &state, CalcConfig &config,
                                    const MissingFileQuestion &question, Prompter &prompter)
{
    CalcConfigReadResult result;
    StartCalcConfigRead(config);
    for (const CalcConfigFile &file : CalcConfigFiles()) {
        // Leaves the loop, not the function, so that FinishCalcConfigRead still follows a refusal.
        if (!readFile(file, state, config, question, prompter, result))
            break;
    }
    FinishCalcConfigRead(config);
    return result;
}

void StartCalcConfigRead(CalcConfig &config)
{
    config.RuestSpritzZusatzwert = 0;
    config.GemeinkostenPersonalanteil = 0;
}

ReadProblems ParseCalcConfigFile(const CalcConfigFile &file, const QByteArray &bytes, const QString &path,
                                 CalcConfig &config)
{
    return file.layout.read(bytes, path, config);
}

void FinishCalcConfigRead(CalcConfig &config)
{
    // File 4 does not hold field tables 15 and 16; their counts are fixed.
    config.IndividualDialogAnzahl[15] = 30;
    config.IndividualDialogAnzahl[16] = 20;
    // The defaults have to come before WaehrungsKuerzel: an empty WaehrungsEinheit first becomes
    // EUR, and the unit label then takes EUR instead of an empty text.
    ApplyCurrencyStartValues(config);
    config.WaehrungsKuerzel = MemberText(&config.WaehrungsEinheit);
}

CalcConfigReadResult ReadCalcConfigForFirm(ProgramState &state, CalcConfig &config,
                                           const MissingFileQuestion &question, Prompter &prompter)
{
    CalcConfigReadResult result = ReadCalcConfig(state, config, question, prompter);
    // A refusal in QZ_FIRM01 itself leaves no further folder to turn to, so the result goes back
    // with fallbackRequested still set.
    if (!result.fallbackRequested || state.FirmFolderIndex == kFirm01FolderIndex)
        return result;
    // filePath takes the folder from state, so the selection has to be complete before the second
    // read starts.
    state.FirmFolderIndex = kFirm01FolderIndex;
    SelectFirmFolder(state);
    CalcConfigReadResult fallback = ReadCalcConfig(state, config, question, prompter);
    fallback.problems = result.problems + fallback.problems;
    return fallback;
}

std::optional<FileFailure> WriteCalcConfig(const ProgramState &state, CalcConfig &config)
{
    for (const CalcConfigFile &file : CalcConfigFiles()) {
        // Building the bytes changes config, so the record already carries the forced values of
        // this file, such as 1 for E101StandardLayout, even when writing it then fails.
        if (auto failure = DataFile::write(filePath(state, file), file.layout.write(config)))
            return failure;
    }
    return std::nullopt;
}

void ReportCalcConfigWriteFailure(Prompter &prompter, const FileFailure &failure)
{
    prompter.inform(QStringLiteral("Calculation configuration"),
                    QStringLiteral("The calculation configuration could not be saved.\n%1\n"
                                   "The files before this one were saved; this file and the files "
                                   "after it keep their previous content.")
                        .arg(failure.text()),
                    PromptIcon::Critical);
}

} // namespace tarvin
