/*
 * Shared steps of the commands: results leave on stdout and messages on stderr, so a script can
 * parse stdout alone. The int returned by the output methods is the exit status that a command
 * hands back to main.
 */
#include "clicontext.h"

#include "calcconfig/calcconfigfiles.h"
#include "common/datafile.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace tarvin {

int CliContext::printJson(const QJsonValue &value) const
{
    // A JSON document here has an array or an object at its root; another kind of value, such as a
    // number, would print as an empty object, because toObject() gives {} for it.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    const QByteArray json = document.toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

int CliContext::fail(const QString &message) const
{
    std::fprintf(stderr, "tarvin-cfg: %s\n", qUtf8Printable(message));
    return 1;
}

int CliContext::usage(const QString &message) const
{
    std::fprintf(stderr, "tarvin-cfg: %s\n", qUtf8Printable(message));
    return 2;
}

void CliContext::warn(const ReadProblems &problems) const
{
    for (const FileProblem &problem : problems)
        std::fprintf(stderr, "tarvin-cfg: warning: %s\n", qUtf8Printable(problem.text()));
}

bool CliContext::readCalcConfig()
{
    LoadDialogTexts(session.state, session.texts, session.config);
    const auto result = ReadCalcConfig(session.state, session.config, MissingConfigFileQuestion(session.texts), prompter);
    warn(result.problems);
    // Read problems are only warnings; the answer to a missing file alone ends the command. The
    // status of fail() is dropped because callers return 1 themselves on false.
    if (result.fallbackRequested) {
        fail(QStringLiteral("%1: reading ended at the missing file, as answered")
                 .arg(DataFile::read(session.state.FirmFolderPath).nativePath));
        return false;
    }
    return true;
}

} // namespace tarvin
