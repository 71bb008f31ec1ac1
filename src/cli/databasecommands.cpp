// Where the firm's databases are kept.

#include "clicontext.h"

#include "masterdata/databaseconnection.h"
#include "masterdata/databasecopy.h"
#include "masterdata/databasesettings.h"
#include "masterdata/serverschema.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvin {
namespace {

// db show: the backend and the connection of the firm's databases, no secret.
int showDatabases(CliContext &context)
{
    if (!context.arguments.isEmpty())
        return context.usage(QStringLiteral("db show takes no arguments"));
    const ProgramState &state = context.session.state;
    // Of several problems only the first is reported, and stdout stays empty.
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    if (!read.ok())
        return context.fail(read.problems.first().text());
    const DatabaseSettings &settings = read.settings;
    // Both backends print the same seven keys, so a script can read any of them without asking for
    // the backend first. For SQLite, master and project are file paths and the four connection
    // keys are null.
    if (settings.Backend == DatabaseBackend::Sqlite) {
        return context.printJson(QJsonObject{{"backend", "sqlite"},
                                             {"master", DatabaseConnection::nativePath(state.MasterDatabase)},
                                             {"project", DatabaseConnection::nativePath(state.ProjectDatabase)},
                                             {"host", QJsonValue()},
                                             {"port", QJsonValue()},
                                             {"database", QJsonValue()},
                                             {"user", QJsonValue()}});
    }
    // On the server, master and project hold schema names instead of paths. A script has to look
    // at backend before it uses them as one or the other.
    return context.printJson(QJsonObject{{"backend", "postgresql"},
                                         {"master", settings.MasterSchema},
                                         {"project", settings.ProjectSchema},
                                         {"host", settings.Host},
                                         {"port", settings.Port},
                                         {"database", settings.Database},
                                         {"user", settings.User}});
}

// db create-server-schema: the firm's schemas and tables on the server of its
// database.cfg.
int createServerSchema(CliContext &context)
{
    if (!context.arguments.isEmpty())
        return context.usage(QStringLiteral("db create-server-schema takes no arguments"));
    // Works from the program state alone; the server settings are not read or checked in this
    // function, so errors from them arrive in result.error as well.
    const ServerSchemaResult result = CreateServerSchemas(context.session.state);
    if (!result.ok())
        return context.fail(result.error);
    // Reached on success only. Each of the two schemas is printed with its name and the names of
    // its tables as an array of strings.
    return context.printJson(QJsonObject{
        {"master", QJsonObject{{"schema", result.masterSchema}, {"tables", QJsonArray::fromStringList(result.masterTables)}}},
        {"project", QJsonObject{{"schema", result.projectSchema}, {"tables", QJsonArray::fromStringList(result.projectTables)}}}});
}

// db copy-to-server: the firm's SQLite databases into its server's schemas, then the
// switch to the server.
int copyToServer(CliContext &context)
{
    if (!context.arguments.isEmpty())
        return context.usage(QStringLiteral("db copy-to-server takes no arguments"));
    // The result is kept whole instead of being tested at once, because its databases are printed
    // even when the copy failed.
    const ServerCopyResult result = CopyFirmToServer(context.session.state);
    QJsonArray databases;
    for (const DatabaseCopy &database : result.databases) {
        QJsonArray tables;
        // The read and written counts stand side by side for each table, so that a difference
        // between them can be seen in the output.
        for (const TableCopy &table : database.tables)
            tables << QJsonObject{{"name", table.name}, {"read", table.read}, {"written", table.written}};
        databases << QJsonObject{{"source", database.source}, {"target", database.target}, {"tables", tables},
                                 {"extra", QJsonArray()}};
    }
    // Printed before the error is looked at: a failed copy gives the JSON on stdout, the error on
    // stderr and status 1. A script must therefore go by the exit status and not by the presence
    // of output. The status of printJson() is dropped for the same reason.
    context.printJson(QJsonObject{{"databases", databases}});
    return result.ok() ? 0 : context.fail(result.error);
}

} // namespace

QList<CliCommand> databaseCommands()
{
    return {{"db", "show", "", showDatabases},
            {"db", "create-server-schema", "", createServerSchema},
            {"db", "copy-to-server", "", copyToServer}};
}

} // namespace tarvin
