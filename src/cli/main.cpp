// tarvin-cfg: the configuration program's files and databases for administrators
// and scripts, without a window.

#include "clicontext.h"
#include "cliprompter.h"
#include "common/datapath.h"
#include "common/foldertable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace tarvin;

namespace {

// What the words in front of the command set. Root and answer are optional values, so that "not
// given" differs from every possible value; for the language the empty string means not given.
struct GlobalOptions
{
    // When unset, the data root is looked up from the current folder.
    std::optional<QString> root;
    qint16 firm = 2;
    QString language;
    // When unset, each message is answered with its own answer for unattended runs.
    std::optional<PromptAnswer> answer;
};

const char kUsage[] =
    "usage: tarvin-cfg [--root DIR] [--firm N] [--lang GER|ENG] [--answer yes|no] COMMAND ...\n"
    "commands:\n";

// The order is that of the usage text and of the search in main, where the first match runs.
QList<CliCommand> allCommands()
{
    return settingsCommands() + configCommands() + dataTreeCommands() + masterDataCommands() + machineRateCommands()
           + importCommands() + databaseCommands();
}

// Returns 2 whatever the text, the same status as a usage error inside a command. An empty problem
// prints the usage alone.
int printUsage(const QString &problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "tarvin-cfg: %s\n", qUtf8Printable(problem));
    std::fputs(kUsage, stderr);
    for (const CliCommand &command : allCommands())
        std::fprintf(stderr, "  %s %s %s\n", qUtf8Printable(command.group),
                     qUtf8Printable(command.action), qUtf8Printable(command.synopsis));
    return 2;
}

// Takes the options in front of the command off arguments; empty text on success.
QString takeOptions(QStringList &arguments, GlobalOptions &options)
{
    // Stops at the first word without leading dashes, so options behind the command stay with it:
    // "--firm 3 import run --long" leaves "import run --long".
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        // Every global option has a value, so it is taken before the name is compared. An unknown
        // option as the last word is therefore reported as lacking a value.
        if (arguments.isEmpty())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--root")) {
            options.root = value;
        } else if (option == QLatin1String("--firm")) {
            bool ok = false;
            options.firm = qint16(value.toInt(&ok));
            if (!ok || options.firm < 1 || options.firm > 11)
                return QStringLiteral("--firm takes a folder number from 1 (QZ_SAMPLES) to 11");
        } else if (option == QLatin1String("--lang")) {
            // The comparison is exact, so "ger" is refused. openSession() puts a dot in front: ENG
            // becomes the suffix .ENG.
            if (value != QLatin1String("GER") && value != QLatin1String("ENG"))
                return QStringLiteral("--lang takes GER or ENG");
            options.language = value;
        } else if (option == QLatin1String("--answer")) {
            if (value != QLatin1String("yes") && value != QLatin1String("no"))
                return QStringLiteral("--answer takes yes or no");
            options.answer = value == QLatin1String("yes") ? PromptAnswer::Yes : PromptAnswer::No;
        } else {
            return QStringLiteral("unknown option %1").arg(option);
        }
    }
    return {};
}

// The data root in the suite's form: it ends with a separator.
QString dataRootFrom(const GlobalOptions &options)
{
    if (!options.root)
        return ReadDataRoot(QDir::currentPath());
    QString root = *options.root;
    // Names are appended to the root directly: without the separator, "D:\data" and "QZ_INIT"
    // would join to "D:\dataQZ_INIT". A root ending in either kind of slash is left alone.
    if (!root.endsWith(QLatin1Char('\\')) && !root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('\\');
    return root;
}

// Without an installed tree every reader would fall back to its initial values,
// ask questions without words and write a tree the administrator did not mean.
QString missingDataTree(const QString &dataRoot)
{
    // An empty data root stands for the current folder. native is used for the test, while folder
    // is the cleaned absolute path, so the message shows where a relative root leads.
    const QString native = dataRoot.isEmpty() ? QDir::currentPath() : DataPath::toNative(dataRoot);
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(QDir(native).absolutePath()));
    // The root is tested before the folder inside it, so the message names the outermost thing
    // that is absent.
    if (!QFileInfo(native).isDir())
        return QStringLiteral("%1: the data root does not exist").arg(folder);
    if (!QFileInfo(DataPath::toNative(dataRoot + QStringLiteral("QZ_INIT"))).isDir())
        return QStringLiteral("%1: the data root holds no QZ_INIT folder").arg(folder);
    return {};
}

// The order counts: the data root is set before the folder table is read, the language is settled
// after it because the table can set the suffix, and the firm index is set before the folder is
// selected by it.
void openSession(Session &session, const GlobalOptions &options)
{
    ProgramState &state = session.state;
    state.DataRoot = dataRootFrom(options);
    ReadFolderTable(state); // for the dialog language; the folders commands report problems
    // An explicit language wins over the folder table. Without one, the English suffix from the
    // table is kept and every other value, an empty one included, becomes German.
    if (!options.language.isEmpty())
        state.LanguageSuffix = QLatin1Char('.') + options.language;
    else if (state.LanguageSuffix != kEnglishSuffix)
        state.LanguageSuffix = kGermanSuffix;
    state.FirmFolderIndex = options.firm;
    SelectFirmFolder(state);
}

} // namespace

// Takes the global options, finds the command by its first words, checks and opens the data tree
// if the command needs it, and ends with the command's own status.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help"))
        return printUsage(QString());

    GlobalOptions options;
    if (const QString problem = takeOptions(arguments, options); !problem.isEmpty())
        return printUsage(problem);
    if (arguments.isEmpty())
        return printUsage(QStringLiteral("no command given"));

    const QString group = arguments.takeFirst();
    // value(0) gives an empty string when no word follows, so a group without an action falls
    // through to the unknown command message.
    const QString action = arguments.value(0);
    for (const CliCommand &command : allCommands()) {
        // A command without an action takes every word after its name as arguments.
        if (command.group != group || (!command.action.isEmpty() && command.action != action))
            continue;
        // Afterwards arguments holds just the command's own words, which is what the commands
        // count and compare.
        if (!command.action.isEmpty())
            arguments.removeFirst();
        // The context keeps references to session and prompter, so both are created before it and
        // live until the command has returned.
        Session session;
        CliPrompter prompter(options.answer);
        CliContext context(session, prompter, arguments);
        if (command.needsDataTree) {
            // Checked before openSession(), which already reads from the tree. A command that
            // needs no tree gets a session with its initial state.
            if (const QString missing = missingDataTree(dataRootFrom(options)); !missing.isEmpty())
                return context.fail(missing);
            openSession(session, options);
        }
        return command.run(context);
    }
    // trimmed() removes the space left behind the group when there is no action.
    return printUsage(QStringLiteral("unknown command %1 %2").arg(group, action).trimmed());
}
