// Commands on the settings files of QZ_INIT: the firm folder table, the
// configuration program's own settings, the user list and the password table.

#include "clicontext.h"
#include "clijson.h"
#include "common/datafile.h"
#include "common/foldertable.h"
#include "common/numberform.h"
#include "settings/configmodulesettings.h"
#include "settings/installationsettings.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvin {
namespace {

// What a command needs of the file it reads: show prints what the program would
// hold after reading, the initial values of a missing file included (the reader
// names the file among its problems); a rewrite must not make a file out of
// nothing. A file that is there but cannot be read fails both.
enum class FileNeed { ExistingFile, FileOrInitialValues };

// Reads the file only to judge it: the data is dropped, and the callers start their own reader
// afterwards. When it returns false the problem has already been reported through context.fail, so
// a caller just returns 1 without a message of its own.
bool fileUsable(const CliContext &context, const QString &dataPath, FileNeed need)
{
    const DataFile::ReadResult data = DataFile::read(dataPath);
    if (data.ok() || (data.missing() && need == FileNeed::FileOrInitialValues))
        return true;
    context.fail(data.problem().text());
    return false;
}

// Ends the rewrite commands. The write itself has run by the time this is entered, since callers
// pass its outcome as the argument: a filled failure means it went wrong, an empty one that it
// succeeded. The file is then read once more, only to get its path in native form for the output.
int rewritten(const CliContext &context, const std::optional<FileFailure> &failure, const QString &dataPath)
{
    if (failure)
        return context.fail(failure->text());
    return context.printJson(QJsonObject{{"written", DataFile::read(dataPath).nativePath}});
}

bool readFolderTable(CliContext &context, FileNeed need)
{
    // The check has to come before the reader. After it, a rewrite could no longer be kept from
    // writing initial values to a file that was missing.
    if (!fileUsable(context, FolderTablePath(context.session.state), need))
        return false;
    // Problems found while reading are warnings only: the command goes on with what the state then
    // holds, for show and rewrite alike.
    context.warn(ReadFolderTable(context.session.state));
    return true;
}

int showFolders(CliContext &context)
{
    if (!readFolderTable(context, FileNeed::FileOrInitialValues))
        return 1;
    const ProgramState &state = context.session.state;
    return context.printJson(QJsonObject{
        {"LanguageSuffix", state.LanguageSuffix},
        {"FolderDescription", CliJson::array(state.FolderDescription)},
        {"FolderActive", CliJson::array(state.FolderActive, [](qint16 flag) { return QJsonValue(flag); })},
    });
}

int rewriteFolders(CliContext &context)
{
    if (!readFolderTable(context, FileNeed::ExistingFile))
        return 1;
    // Nothing changes the state between reading and writing, so the file gets back what the reader
    // made of it.
    const ProgramState &state = context.session.state;
    return rewritten(context, WriteFolderTable(state), FolderTablePath(state));
}

bool readModuleSettings(CliContext &context, FileNeed need)
{
    // Same order as in readFolderTable: judge the file first, then fill session.moduleSettings,
    // which both settings commands use afterwards.
    if (!fileUsable(context, ConfigModuleSettingsPath(context.session.state), need))
        return false;
    context.warn(ReadConfigModuleSettings(context.session.state, context.session.moduleSettings));
    return true;
}

// Passed to CliJson::array as the converter for one layout; the inner lambda does the same for the
// columns, which gives an array of objects inside each layout object.
QJsonObject tableLayoutJson(const ConfigModuleSettings::TableLayout &layout)
{
    const auto column = [](const ConfigModuleSettings::TableColumn &column) {
        return QJsonValue(QJsonObject{{"Width", column.Width}, {"Position", column.Position}});
    };
    return {{"Number", layout.Number}, {"Columns", CliJson::array(layout.Columns, column)}};
}

int showModuleSettings(CliContext &context)
{
    if (!readModuleSettings(context, FileNeed::FileOrInitialValues))
        return 1;
    const ConfigModuleSettings &settings = context.session.moduleSettings;
    return context.printJson(QJsonObject{
        {"GridFontSize", settings.GridFontSize},
        {"EditMode", settings.EditMode},
        {"BackgroundFlag", settings.BackgroundFlag},
        {"WindowArrangement", settings.WindowArrangement},
        {"PdfProgramPath", settings.PdfProgramPath},
        {"TabellenLayout", CliJson::array(settings.TabellenLayout, tableLayoutJson)},
        {"Autowerte", CliJson::array(settings.Autowerte, NumberForm::shortestDecimal)},
    });
}

int rewriteModuleSettings(CliContext &context)
{
    if (!readModuleSettings(context, FileNeed::ExistingFile))
        return 1;
    const ProgramState &state = context.session.state;
    return rewritten(context, WriteConfigModuleSettings(state, context.session.moduleSettings),
                     ConfigModuleSettingsPath(state));
}

// The protected files need the installation's alphabets; without them nothing is read.
std::optional<TextScrambler> loadScrambler(CliContext &context)
{
    // Runs before any user or password file is touched. An empty result means the problems have
    // been reported, one to a line, and the caller only has to return 1.
    const auto installation = ReadInstallationSettings(context.session.state.DataRoot);
    if (!installation.ok()) {
        context.fail(ProblemTexts(installation.problems).join(QLatin1Char('\n')));
        return std::nullopt;
    }
    // Kept in the session because ReadPasswordTable and NewPasswordProblem take the installation
    // settings from there later in the same command.
    context.session.installation = installation.settings;
    return TextScrambler(installation.settings);
}

// Fills session.users. The problems are shown as warnings in either case, before programMustEnd
// decides whether the command may go on; a false result therefore brings no further message.
bool readUsers(CliContext &context, const TextScrambler &scrambler)
{
    const auto result = ReadUserFiles(context.session.state, scrambler, context.session.users, context.prompter);
    context.warn(result.problems);
    return !result.programMustEnd;
}

// Keeps the stored type visible in the output: a qint16 of 7 prints as 7, the text 7 as "7". A
// value that is neither prints as null.
QJsonValue variantJson(const VariantValue &value)
{
    if (const auto *number = std::get_if<qint16>(&value))
        return *number;
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    return QJsonValue::Null;
}

QJsonObject userJson(const User &user)
{
    return {{"UserField1", user.UserField1},
            {"UserField2", user.UserField2},
            {"UserName", user.UserName},
            {"UserRights", CliJson::array(user.UserRights, variantJson)}};
}

int showUsers(CliContext &context)
{
    const auto scrambler = loadScrambler(context);
    // The scrambler is tested first, so it is dereferenced only when it was loaded.
    if (!scrambler || !readUsers(context, *scrambler))
        return 1;
    const UserList &list = context.session.users;
    QJsonArray users;
    // Users are numbered from 1. The loop stops at the smaller of the two counts: with a UserCount
    // of 12 and 10 stored users, ten are printed, while the UserCount field below still shows 12.
    // A count of zero gives an empty array.
    for (int i = 1; i <= qMin(int(list.UserCount), list.storedUsers()); ++i)
        users.append(userJson(list.user(i)));
    const auto number = [](qint16 value) { return QJsonValue(value); };
    return context.printJson(QJsonObject{
        {"UserCount", list.UserCount},
        {"Users", users},
        {"UserListText", list.UserListText},
        {"UserOption", CliJson::array(list.UserOption, number)},
        {"MultiUserMode", variantJson(list.MultiUserMode)},
        {"SurchargeSwitch", CliJson::array(list.SurchargeSwitch, number)},
    });
}

int rewriteUsers(CliContext &context)
{
    const auto scrambler = loadScrambler(context);
    if (!scrambler || !readUsers(context, *scrambler))
        return 1;
    // The list is written with the scrambler it was read with, so both directions use the same
    // alphabets.
    const ProgramState &state = context.session.state;
    return rewritten(context, WriteUserFile(state, *scrambler, context.session.users),
                     UserFilePath(state));
}

// Fills session.passwords and hands the scrambler back, because setPassword needs it again for
// writing; checkPassword only looks at whether there is one. Problems in the table itself are
// warnings and don't empty the result.
std::optional<TextScrambler> readPasswords(CliContext &context)
{
    auto scrambler = loadScrambler(context);
    if (!scrambler)
        return std::nullopt;
    const Session &session = context.session;
    context.warn(ReadPasswordTable(session.state, session.installation, *scrambler, context.session.passwords));
    return scrambler;
}

int checkPassword(CliContext &context)
{
    if (context.arguments.size() != 1)
        return context.usage(QStringLiteral("passwords check takes one password"));
    if (!readPasswords(context))
        return 1;
    const bool opens = PasswordOpensProgram(context.session.passwords, context.arguments.first());
    // The answer is printed for both outcomes and repeated in the exit code. A code of 1 also
    // comes from settings that could not be read, so only the printed object tells a wrong
    // password from a failed command.
    context.printJson(QJsonObject{{"opens", opens}});
    return opens ? 0 : 1;
}

int setPassword(CliContext &context)
{
    // The number of arguments is checked before any file is read.
    if (context.arguments.size() != 1)
        return context.usage(QStringLiteral("passwords set takes one password"));
    // Must precede the test of the new password, which uses the installation settings loaded here,
    // and the change below, which needs the other entries in place.
    const auto scrambler = readPasswords(context);
    if (!scrambler)
        return 1;
    const QString password = context.arguments.first();
    // An empty text means the password is accepted. A refused one leaves both the table in memory
    // and the file as they were.
    if (const QString problem = NewPasswordProblem(context.session.installation, password); !problem.isEmpty())
        return context.fail(problem);
    Session &session = context.session;
    // Only this entry is replaced; the whole table is then written, so the other entries go back
    // as they were read.
    session.passwords.Entry[70] = password;
    return rewritten(context, WritePasswordTable(session.state, *scrambler, session.passwords),
                     PasswordTablePath(session.state));
}

} // namespace

QList<CliCommand> settingsCommands()
{
    // The show and rewrite handlers don't look at context.arguments; the two password handlers
    // count theirs themselves.
    return {
        {"folders", "show", "", showFolders},
        {"folders", "rewrite", "", rewriteFolders},
        {"settings", "show", "", showModuleSettings},
        {"settings", "rewrite", "", rewriteModuleSettings},
        {"users", "show", "", showUsers},
        {"users", "rewrite", "", rewriteUsers},
        {"passwords", "check", "TEXT", checkPassword},
        {"passwords", "set", "TEXT", setPassword},
    };
}

} // namespace tarvin
