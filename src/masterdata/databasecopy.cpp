/*
 * Moves a firm's records from its SQLite files into PostgreSQL schemas and then points its
 * settings at the server. CopyFirmToServer pairs file and schema for the master database and then
 * the project database, opens both ends and hands them to CopyCatalogueTables, which goes table by
 * table inside a transaction on the target. Reasons for failure travel upwards as text, empty
 * meaning success, and gain the table's and then the database's name on the way. The settings are
 * written last, so an earlier failure leaves the firm on its files.
 */
#include "databasecopy.h"

#include "masterdata/databaseconnection.h"
#include "masterdata/databaselocation.h"
#include "masterdata/openedtable.h"
#include "masterdata/preparedstatement.h"
#include "masterdata/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tarvin {
namespace {

// count becomes -1 when the query yields no row. Both uses then fail, since -1 is neither the 0
// that copyTable asks of a target nor a possible number of records read.
QString countOf(const OpenedTable &table, int &count)
{
    QSqlQuery query(table.connection->database());
    const QString error = table.execute(query, QStringLiteral("SELECT count(*) FROM %1").arg(table.quotedTable()));
    if (!error.isEmpty())
        return error;
    count = query.next() ? query.value(0).toInt() : -1;
    return {};
}

// The server hands out identities from a sequence of its own, which the copied
// values do not move on.
QString continueIdentity(const OpenedTable &target)
{
    if (DialectOf(target.connection->database()) != SqlDialect::Postgresql || target.identityField == target.keyField)
        return {};
    QSqlQuery query(target.connection->database());
    // With false as its third argument setval makes the given number the next one handed out: a
    // highest value of 41 sets 42, and the next record gets 42. On an empty table max is null,
    // COALESCE turns it into 0 and numbering starts at 1.
    const QString sql = QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE(max(%1), 0) + 1, false) FROM %2")
                            .arg(target.quotedField(target.identityField), target.quotedTable());
    // pg_get_serial_sequence parses its first argument as an identifier, so the table goes in
    // quoted; it takes the second literally, so the column goes in bare.
    return target.execute(query, sql, {target.quotedTable(), target.identityField});
}

QString copyTable(const OpenedTable &source, const OpenedTable &target, TableCopy &copy)
{
    // The later check compares the target's whole count with the records read, so it only works
    // from an empty table: 5 held before and 10 copied would give 15 against 10.
    int held = 0;
    if (const QString error = countOf(target, held); !error.isEmpty())
        return error;
    if (held != 0)
        return QStringLiteral("the target's table holds %1 records already").arg(held);
    const QStringList fields = target.schema.fieldNames();
    QStringList quoted;
    for (const QString &field : fields)
        quoted << target.quotedField(field);
    PreparedStatement insert;
    QString error = insert.prepare(target.connection->database(),
                                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(target.quotedTable(), quoted.join(QStringLiteral(", ")),
                                            PreparedStatement::placeholders(int(fields.size()))));
    QSqlQuery rows(source.connection->database());
    rows.setForwardOnly(true);
    if (error.isEmpty())
        error = source.execute(rows, QStringLiteral("SELECT * FROM %1").arg(source.quotedTable()));
    // Positions in the source's row, in the order of the target's fields and so of the INSERT's
    // markers. A field the source lacks gets -1 and is written as null.
    QList<int> columns;
    for (const QString &field : fields)
        columns << rows.record().indexOf(source.schema.fieldName(field));
    while (error.isEmpty() && rows.next()) {
        // Counted before the insert, so when the third record is refused the copy shows 3 read and
        // 2 written.
        ++copy.read;
        QVariantList values;
        for (const int column : std::as_const(columns))
            values << (column < 0 ? QVariant() : rows.value(column));
        error = insert.run(values);
        copy.written += error.isEmpty() ? 1 : 0;
    }
    return error.isEmpty() ? continueIdentity(target) : error;
}

} // namespace

DatabaseCopy CopyCatalogueTables(const std::shared_ptr<DatabaseConnection> &source,
                                 const std::shared_ptr<DatabaseConnection> &target, DatabaseKind kind)
{
    DatabaseCopy result{source->nativePath(), target->nativePath(), {}, {}};
    result.error = target->inTransaction([&] {
        for (const CatalogueEntry &entry : TableCatalogue::entries()) {
            if (!entry.isTable() || entry.Database != kind)
                continue;
            const OpenedTable from = OpenedTable::open(source, entry);
            const OpenedTable to = OpenedTable::open(target, entry);
            TableCopy copy{entry.Table};
            QString error = !from.error.isEmpty() ? from.error : to.error;
            if (error.isEmpty())
                error = copyTable(from, to, copy);
            // The count runs inside the transaction, so a mismatch still rolls back this table and
            // the ones before it.
            int counted = -1;
            if (error.isEmpty())
                error = countOf(to, counted);
            if (error.isEmpty() && counted != copy.read)
                error = QStringLiteral("%1 records read, %2 in the target").arg(copy.read).arg(counted);
            // Added before the error is looked at, so a failed table stands last in the list with
            // the counts it reached.
            result.tables << copy;
            if (!error.isEmpty())
                return QStringLiteral("table %1: %2").arg(entry.Table, error);
        }
        return QString();
    });
    return result;
}

ServerCopyResult CopyFirmToServer(const ProgramState &state)
{
    ServerCopyResult result;
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    if (!read.ok()) {
        result.error = read.problems.first().text();
        return result;
    }
    if (read.settings.Backend != DatabaseBackend::Sqlite) {
        result.error = QStringLiteral("%1: the firm works on its server already").arg(DatabaseSettingsPath(state));
        return result;
    }
    // Each database commits on its own: when the project copy fails, the master copy already
    // stands on the server while the settings still name the files.
    for (const DatabaseKind kind : {DatabaseKind::Master, DatabaseKind::Project}) {
        const DatabaseLocation file = LocateDatabase(state, kind);
        DatabaseLocation server = file;
        server.Backend = DatabaseBackend::Postgresql;
        server.Server = read.settings;
        server.Schema = kind == DatabaseKind::Master ? read.settings.MasterSchema : read.settings.ProjectSchema;
        const auto source = std::make_shared<DatabaseConnection>(file);
        const auto target = std::make_shared<DatabaseConnection>(server);
        // Both ends must be open before the first record of this database is written.
        for (const auto &connection : {source, target}) {
            if (!connection->isOpen()) {
                result.error = QStringLiteral("%1: %2").arg(connection->nativePath(), connection->error());
                return result;
            }
        }
        result.databases << CopyCatalogueTables(source, target, kind);
        if (!result.databases.last().ok()) {
            result.error = QStringLiteral("%1: %2").arg(target->nativePath(), result.databases.last().error);
            return result;
        }
    }
    DatabaseSettings switched = read.settings;
    switched.Backend = DatabaseBackend::Postgresql;
    result.error = FailureText(WriteDatabaseSettings(state, switched));
    return result;
}

} // namespace tarvin
