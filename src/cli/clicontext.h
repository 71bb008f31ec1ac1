#pragma once

#include "common/fileproblem.h"
#include "common/prompter.h"
#include "session/session.h"

#include <QJsonValue>
#include <QStringList>

namespace tarvin {

// What a command of the command line tool works with: the session opened on the
// data root and firm folder of the options, the Prompter, and the words after
// the command. Results go to stdout as one JSON value; problems to stderr.
class CliContext
{
public:
    CliContext(Session &session, Prompter &prompter, QStringList arguments)
        : session(session), prompter(prompter), arguments(std::move(arguments)) {}

    Session &session;
    Prompter &prompter;
    QStringList arguments;

    // Each returns the exit status to end the command with.
    int printJson(const QJsonValue &value) const;
    int fail(const QString &message) const;  // 1
    int usage(const QString &message) const; // 2
    // Reports what a reader could not read, one line each, and goes on.
    void warn(const ReadProblems &problems) const;
    // Reads as at login: the texts of the language first (the messages of the reader
    // and the default field texts), then the six files of the firm folder. False,
    // with the failure reported, when the reading ended at a missing file as answered.
    bool readCalcConfig();
};

struct CliCommand
{
    QString group;
    QString action;
    QString synopsis; // the arguments after group and action, for the usage text
    int (*run)(CliContext &context);
    // Works on an installed data tree: refused before anything is read when the
    // data root or its QZ_INIT is missing.
    bool needsDataTree = true;
};

QList<CliCommand> settingsCommands();
QList<CliCommand> configCommands();
QList<CliCommand> dataTreeCommands();
QList<CliCommand> masterDataCommands();
QList<CliCommand> machineRateCommands();
QList<CliCommand> importCommands();
QList<CliCommand> databaseCommands();

} // namespace tarvin
