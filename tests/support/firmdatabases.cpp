/*
 * Builds two empty databases, master and projects, from the installed SQL scripts, and gives tests
 * short ways to fill, change and list them. The constructor selects the firm folder, then either
 * creates SQLite files or leaves the work to createOnServer, which creates schemas and writes the
 * settings that name them. Helpers that take a table number find the database through
 * TableCatalogue and report failure as a text, a marker entry or false. The destructor drops the
 * schemas recorded in m_serverSchemas.
 */
#include "firmdatabases.h"

#include "common/foldertable.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/sqldialect.h"
#include "masterdata/sqlscript.h"
#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace tarvin::test {
namespace {

// An unreadable script ends the process through qFatal, so callers get the file's text without an
// error to check.
QString readInstallFile(const QString &relativePath)
{
    QFile file(QStringLiteral(TARVIN_INSTALL_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Null is tested before the conversion because toString() would turn it into an empty text, the
// same as a stored empty string.
QString listed(const QVariant &value) { return value.isNull() ? FirmDatabases::kNull : value.toString(); }

FirmDatabases::FirmDatabases(DatabaseBackend backend)
{
    m_state.DataRoot = m_root.dataRoot();
    SelectFirmFolder(m_state);
    // SQLite creates a missing database file but not a missing folder.
    QDir().mkpath(m_root.path(QStringLiteral("QZ_FIRM01")));
    if (backend == DatabaseBackend::Postgresql) {
        m_error = createOnServer();
        return;
    }
    const QList<std::pair<QString, QString>> databases{{m_state.MasterDatabase, QStringLiteral("master")},
                                                       {m_state.ProjectDatabase, QStringLiteral("projects")}};
    for (const auto &[path, schema] : databases) {
        const QString error = SqlScript::createDatabase(
            DatabaseConnection::filePath(path), {readInstallFile(QStringLiteral("schema/%1.sql").arg(schema))});
        // The first error is kept; the second database is still tried, but its failure does not
        // replace the first.
        if (!error.isEmpty() && m_error.isEmpty())
            m_error = error;
    }
}

FirmDatabases::~FirmDatabases()
{
    // Empty on SQLite, and also when createOnServer failed before its first schema; no server
    // connection is opened then.
    if (m_serverSchemas.isEmpty())
        return;
    const TestServer server(QStringLiteral("firmdatabases-drop"));
    // Declared after the server so that it is destroyed first: Qt wants no query left on a
    // connection when removeDatabase runs.
    QSqlQuery query(server.database());
    for (const QString &schema : std::as_const(m_serverSchemas))
        query.exec(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(schema));
}

// Schemas of their own on the test server, named in the firm folder's database.cfg
// with the server that the test run's PG variables name.
QString FirmDatabases::createOnServer()
{
    const TestServer server(QStringLiteral("firmdatabases-create"));
    if (!server.error().isEmpty())
        return server.error();
    QSqlQuery query(server.database());
    DatabaseSettings settings;
    settings.Backend = DatabaseBackend::Postgresql;
    settings.Host = qEnvironmentVariable("PGHOST");
    settings.Port = qEnvironmentVariableIntValue("PGPORT");
    settings.Database = qEnvironmentVariable("PGDATABASE");
    settings.User = qEnvironmentVariable("PGUSER");
    settings.MasterSchema = TestServer::uniqueSchema(QStringLiteral("master"));
    settings.ProjectSchema = TestServer::uniqueSchema(QStringLiteral("projects"));
    for (const auto &[script, schema] : {std::pair{QStringLiteral("master"), settings.MasterSchema},
                                         std::pair{QStringLiteral("projects"), settings.ProjectSchema}}) {
        const SchemaStatements statements = TranslateSchema(
            readInstallFile(QStringLiteral("schema/%1.sql").arg(script)), SqlDialect::Postgresql, schema);
        if (!statements.ok())
            return statements.error;
        // Definitions run unprepared: the server's driver prepares through PREPARE,
        // which takes none.
        if (!query.exec(QStringLiteral("CREATE SCHEMA \"%1\"").arg(schema)))
            return query.lastError().text();
        // Recorded before the tables are created, so that the destructor also drops a schema whose
        // statements failed halfway.
        m_serverSchemas << schema;
        for (const QString &statement : statements.statements) {
            if (!query.exec(statement))
                return query.lastError().text();
        }
    }
    // Reached once both schemas are complete; an earlier failure returns without writing settings.
    return FailureText(WriteDatabaseSettings(m_state, settings));
}

// The catalogue entry is dereferenced untested here and in the other helpers, so number must be
// one the catalogue has.
QString FirmDatabases::nativePath(int number) const
{
    return DatabaseConnection::nativePath(TableCatalogue::databasePath(m_state, TableCatalogue::entry(number)->Database));
}

DatabaseLocation FirmDatabases::location(int number) const
{
    return LocateDatabase(m_state, TableCatalogue::entry(number)->Database);
}

QStringList FirmDatabases::column(int number, const QString &field) const
{
    // Names as the table spells them: the server compares quoted names by case.
    const OpenedTable table = OpenedTable::open(location(number), *TableCatalogue::entry(number));
    const QString name = table.schema.fieldName(field);
    // One marker entry instead of an empty list, so that a failed open or an unknown field is not
    // mistaken for a table without records.
    if (!table.error.isEmpty() || name.isEmpty())
        return {QStringLiteral("<failed>")};
    QSqlQuery query(table.connection->database());
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(table.quotedField(name), table.quotedTable(), table.quotedField(table.identityField));
    if (!table.execute(query, sql).isEmpty())
        return {QStringLiteral("<failed>")};
    QStringList values;
    while (query.next())
        values << listed(query.value(0));
    return values;
}

QStringList FirmDatabases::keys(int number) const { return column(number, TableCatalogue::entry(number)->KeyField); }

bool FirmDatabases::addKeys(int number, const QStringList &keys) const
{
    for (const QString &key : keys) {
        // In Qt 6 a QVariant holding a null QString is not itself null, so a null key is passed as
        // an empty QVariant. Keys added before a failing one are not taken back here.
        const TableResult added =
            table(number).AddRecord({{TableCatalogue::entry(number)->KeyField, key.isNull() ? QVariant() : QVariant(key)}});
        if (!added.ok()) {
            qWarning("%s", qPrintable(added.error));
            return false;
        }
    }
    return true;
}

QString FirmDatabases::define(int number, const QString &sql) const
{
    const DatabaseConnection connection(location(number));
    // A connection that did not open answers with its own error, so the caller has one text to
    // check.
    return connection.isOpen() ? connection.command(sql) : connection.error();
}

QString FirmDatabases::executeEach(int number, const QString &sql, const QList<QVariantList> &values) const
{
    const DatabaseConnection connection(location(number));
    return connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        // One query object serves all the lists. The first failure leaves the loop, so later lists
        // are not run; with no lists nothing is executed and the text is empty.
        for (const QVariantList &bound : values) {
            const QString failed = connection.execute(query, sql, bound);
            if (!failed.isEmpty())
                return failed;
        }
        return QString();
    });
}

} // namespace tarvin::test
