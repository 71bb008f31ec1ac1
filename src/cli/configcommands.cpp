// Commands on the calculation configuration of a firm folder and on the dialog
// text catalogue of a language.

#include "calcconfigjson.h"
#include "clicontext.h"
#include "dialogtextsjson.h"

#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfigmembers.h"
#include "common/datafile.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"

#include <QJsonObject>

namespace tarvin {
namespace {

// Common end of set and rewrite. It writes session.config as it stands, so readCalcConfig() must
// have filled it before; otherwise initial values would go to the firm folder.
int writeConfig(CliContext &context)
{
    Session &session = context.session;
    if (const auto failure = WriteCalcConfig(session.state, session.config))
        return context.fail(failure->text());
    // The path is joined with a backslash, as the suite writes paths; DataFile turns it into the
    // native form for the output.
    const QString firmdata = session.state.FirmFolderPath + QStringLiteral("\\firmdata");
    return context.printJson(QJsonObject{{"written", DataFile::read(firmdata).nativePath}});
}

int showConfig(CliContext &context)
{
    if (!context.readCalcConfig())
        return 1;
    return context.printJson(CalcConfigJson(context.session.config));
}

// The assignments change session.config in memory, one after the other. If the third of three is
// wrong, the first two are already in memory, but the command returns before writeConfig() and the
// files stay as they were.
int setConfig(CliContext &context)
{
    if (context.arguments.isEmpty())
        return context.usage(QStringLiteral("config set takes NAME=VALUE ..."));
    if (!context.readCalcConfig())
        return 1;
    // Every assignment is checked before anything is written.
    for (const QString &assignment : context.arguments) {
        const auto result = AssignCalcConfigValue(context.session.config, assignment);
        // The two kinds of error differ in the exit status: 2 for a usage error, 1 for a value
        // that is refused.
        if (result.status == AssignmentStatus::UsageError)
            return context.usage(result.message);
        if (result.status == AssignmentStatus::ValueError)
            return context.fail(result.message);
    }
    return writeConfig(context);
}

// Reads the configuration and writes it back with no assignment in between, so the files come out
// in the writer's form.
int rewriteConfig(CliContext &context)
{
    if (!context.readCalcConfig())
        return 1;
    return writeConfig(context);
}

int showDialogTexts(CliContext &context)
{
    QString block;
    if (!context.arguments.isEmpty()) {
        if (context.arguments.size() != 2 || context.arguments.first() != QLatin1String("--block"))
            return context.usage(QStringLiteral("dialogtexts show takes [--block KEY]"));
        block = context.arguments.at(1);
        // These two names are members that DialogTextsJson adds beside the catalogue's blocks, so
        // they are accepted by name.
        if (!DialogTextCatalogue::hasBlock(block) && block != QLatin1String("fttable")
            && block != QLatin1String("SearchTexts"))
            return context.usage(QStringLiteral("unknown block %1").arg(block));
    }
    Session &session = context.session;
    // The six configuration files are not read here: config is passed on as LoadDialogTexts leaves
    // it. Problems only warn, and the texts are still printed with status 0.
    context.warn(LoadDialogTexts(session.state, session.texts, session.config));
    return context.printJson(DialogTextsJson(session.texts, session.config, block));
}

} // namespace

QList<CliCommand> configCommands()
{
    return {
        {"config", "show", "", showConfig},
        {"config", "set", "NAME=VALUE ...", setConfig},
        {"config", "rewrite", "", rewriteConfig},
        {"dialogtexts", "show", "[--block KEY]", showDialogTexts},
    };
}

} // namespace tarvin
