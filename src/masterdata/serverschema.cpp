/*
 * Reads the database settings, connects to the PostgreSQL server they name and creates the master
 * and project schemas with their tables. Failures before the transaction return early, each with
 * its own text. Inside it, createSchema() hands back the first refusal, which stops the remaining
 * work and reaches the caller with the server's name in front.
 */
#include "serverschema.h"

#include "masterdata/databaseconnection.h"
#include "masterdata/databaselocation.h"
#include "masterdata/sqldialect.h"
#include "masterdata/sqlscript.h"

#include <QSqlDriver>

namespace tarvin {
namespace {

QString createSchema(const DatabaseConnection &connection, const QString &schema, const QString &script,
                     QStringList &tables)
{
    // The whole script is translated before the first command, so a statement without a PostgreSQL
    // form is reported before anything is sent.
    const SchemaStatements statements = TranslateSchema(SqlScript::installedSchema(script), SqlDialect::Postgresql, schema);
    if (!statements.ok())
        return statements.error;
    const QSqlDatabase database = connection.database();
    // The schema has to exist before the tables placed in it; its name comes from the settings and
    // is therefore escaped as an identifier.
    QString error = connection.command(
        QStringLiteral("CREATE SCHEMA %1").arg(database.driver()->escapeIdentifier(schema, QSqlDriver::TableName)));
    for (int i = 0; error.isEmpty() && i < statements.statements.size(); ++i)
        error = connection.command(statements.statements[i]);
    if (!error.isEmpty())
        return error;
    tables = statements.tables;
    return {};
}

} // namespace

ServerSchemaResult CreateServerSchemas(const ProgramState &state)
{
    ServerSchemaResult result;
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    if (!read.ok()) {
        result.error = read.problems.first().text();
        return result;
    }
    DatabaseLocation server;
    server.Backend = DatabaseBackend::Postgresql;
    server.Server = read.settings;
    server.Schema = read.settings.MasterSchema;
    if (const QString key = MissingServerKey(read.settings); !key.isEmpty()) {
        result.error = QStringLiteral("%1: %2: the PostgreSQL server needs it").arg(DatabaseSettingsPath(state), key);
        return result;
    }
    const DatabaseConnection connection(server);
    if (!connection.isOpen()) {
        result.error = QStringLiteral("%1: %2").arg(server.text(), connection.error());
        return result;
    }
    result.masterSchema = read.settings.MasterSchema;
    result.projectSchema = read.settings.ProjectSchema;
    const QString failed = connection.inTransaction([&] {
        const QString master = createSchema(connection, result.masterSchema, QStringLiteral("master"), result.masterTables);
        // The project schema is tried only when the master schema returned no error, so the reason
        // reported is the first one.
        return master.isEmpty()
                   ? createSchema(connection, result.projectSchema, QStringLiteral("projects"), result.projectTables)
                   : master;
    });
    if (!failed.isEmpty()) {
        // The names, and perhaps the master tables, are filled in by now; clearing them keeps a
        // failed result from listing tables that were not kept.
        result = {};
        result.error = QStringLiteral("PostgreSQL %1:%2, database %3: %4")
                           .arg(read.settings.Host).arg(read.settings.Port).arg(read.settings.Database, failed);
    }
    return result;
}

} // namespace tarvin
