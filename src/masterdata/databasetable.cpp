/*
 * Reads and changes the records of one catalogue table, whether it lies in an SQLite file or in a
 * schema on the server. The constructors only settle the location and the catalogue entry; each
 * public operation opens the table itself through open() and stops there when that fails. The
 * private insert, update and first build the statements and return a bare reason, empty on
 * success, which the public methods pass through failure() to name the database and table.
 * Operations that read before they write do both in one transaction.
 */
#include "databasetable.h"

#include "common/programstate.h"
#include "databaseconnection.h"
#include "pagedtablemodel.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace tarvin {
namespace {

DatabaseLocation locationOf(const ProgramState &state, int tabellenNr)
{
    // A number the catalogue does not know is treated as having no database, for which
    // LocateDatabase reads no settings.
    const CatalogueEntry *entry = TableCatalogue::entry(tabellenNr);
    return LocateDatabase(state, entry ? entry->Database : DatabaseKind::None);
}

} // namespace

DatabaseTable::DatabaseTable(const DatabaseLocation &location, int tabellenNr)
    : m_location(location)
    , m_tabellenNr(tabellenNr)
    , m_entry(TableCatalogue::entry(tabellenNr))
{
}

// A path always means an SQLite file, whatever the firm's database.cfg says.
DatabaseTable::DatabaseTable(const QString &databasePath, int tabellenNr)
    : DatabaseTable(FileLocation(databasePath), tabellenNr)
{
}

DatabaseTable::DatabaseTable(const ProgramState &state, int tabellenNr)
    : DatabaseTable(locationOf(state, tabellenNr), tabellenNr)
{
}

QString DatabaseTable::location() const
{
    const QString table = m_entry && m_entry->isTable()
                              ? QStringLiteral("table %1").arg(m_entry->Table)
                              : QStringLiteral("table number %1").arg(m_tabellenNr);
    // A reserved number has no database file to name.
    const QString database = m_location.text();
    return database.isEmpty() ? table : QStringLiteral("%1, %2").arg(database, table);
}

QString DatabaseTable::failure(const QString &reason) const
{
    return location() + QStringLiteral(": ") + reason;
}

OpenedTable DatabaseTable::open() const
{
    // m_entry may be null or a reserved number. Both end here with an error, which is why the
    // operations may use m_entry freely once open() has succeeded.
    if (!m_entry || !m_entry->isTable()) {
        OpenedTable none;
        none.error = QStringLiteral("the number names no table of the catalogue");
        return none;
    }
    return OpenedTable::open(m_location, *m_entry);
}

QString DatabaseTable::insert(const OpenedTable &table, const FieldValues &values) const
{
    const TableSchema::Resolved resolved = table.schema.resolve(values);
    if (!resolved.error.isEmpty())
        return resolved.error;
    // The three lists grow together, so the nth marker belongs to the nth field and value: two
    // fields a and b give (a, b) VALUES (?, ?). The values must name at least one field, or the
    // statement would have empty brackets; the callers see to that by naming the key.
    QStringList fields;
    QStringList markers;
    QVariantList bound;
    for (const auto &[field, value] : resolved.fields) {
        fields << table.quotedField(field);
        markers << QStringLiteral("?");
        bound << value;
    }
    QSqlQuery query(table.connection->database());
    const QString reason = table.execute(query,
                                         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(table.quotedTable(), fields.join(QStringLiteral(", ")),
                                                  markers.join(QStringLiteral(", "))),
                                         bound);
    return reason.isEmpty() ? QString()
                            : QStringLiteral("the record cannot be saved: %1").arg(reason);
}

QString DatabaseTable::update(const OpenedTable &table, const QVariant &identity,
                              const FieldValues &values) const
{
    const TableSchema::Resolved resolved = table.schema.resolve(values);
    // Without fields there is nothing to set, and UPDATE with an empty SET would be a syntax
    // error. The empty error returned then means success, so a record can be left as it is.
    if (!resolved.error.isEmpty() || resolved.fields.isEmpty())
        return resolved.error;
    QStringList assignments;
    QVariantList bound;
    for (const auto &[field, value] : resolved.fields) {
        assignments << table.quotedField(field) + QStringLiteral(" = ?");
        bound << value;
    }
    // The identity is bound last because its marker, in the WHERE clause, comes after those of the
    // assignments.
    bound << identity;
    QSqlQuery query(table.connection->database());
    const QString reason = table.execute(
        query,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
            .arg(table.quotedTable(), assignments.join(QStringLiteral(", ")),
                 table.quotedField(table.identityField)),
        bound);
    return reason.isEmpty() ? QString()
                            : QStringLiteral("the record with %1 = \"%2\" cannot be saved: %3")
                                  .arg(table.identityField, identity.toString(), reason);
}

QString DatabaseTable::first(const OpenedTable &table, const QString &field, const QVariant &value,
                             std::optional<QSqlRecord> &record) const
{
    const TableSchema::Resolved criteria = table.schema.resolve({{field, value}});
    if (!criteria.error.isEmpty())
        return criteria.error;
    const auto &[schemaField, storedValue] = criteria.fields.constFirst();
    QSqlQuery query(table.connection->database());
    query.setForwardOnly(true);
    // Several records may match; ordering by identity makes the lowest one the result each time. A
    // null bound here matches nothing, since = is never true for null in SQL.
    const QString reason = table.execute(
        query,
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
            .arg(table.quotedTable(), table.quotedField(schemaField),
                 table.quotedField(table.identityField)),
        {storedValue});
    // record stays unset when nothing matches. That is not a failure: the reason is empty, and the
    // caller decides what a missing record means.
    if (reason.isEmpty() && query.next())
        record = query.record();
    return reason;
}

TableResult DatabaseTable::EnsureOneRecord() const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // Set inside the transaction and returned only on success: 0 when the table held a record
    // already, 1 when the placeholder record was added.
    int added = 0;
    const QString reason = table.connection->inTransaction([&] {
        // One record tells; counting them all would read a large table through.
        QSqlQuery query(table.connection->database());
        query.setForwardOnly(true);
        const QString looked = table.execute(query, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table.quotedTable()));
        if (!looked.isEmpty())
            return looked;
        if (query.next())
            return QString();
        // Ends the read before the same connection writes.
        query.finish();
        added = 1;
        return insert(table, {{table.keyField, m_entry->Placeholder}});
    });
    if (!reason.isEmpty())
        return {failure(reason)};
    return {{}, added};
}

TableResult DatabaseTable::AddRecord(const FieldValues &values) const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // The key is always named, so that the statement has a field even when nothing
    // else is set; without a placeholder it stays empty (null).
    FieldValues record{{table.keyField, m_entry->AddRecordSetsKey ? QVariant(m_entry->Placeholder)
                                                                   : QVariant()}};
    record += values;
    const QString reason = insert(table, record);
    if (!reason.isEmpty())
        return {failure(reason)};
    return {{}, 1};
}

FindResult DatabaseTable::FindRecord(const QString &field, const QVariant &value) const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // With no match the result has neither an error nor a record, so a caller has to check both.
    FindResult result;
    const QString reason = first(table, field, value, result.record);
    if (!reason.isEmpty())
        return {failure(reason)};
    return result;
}

TableResult DatabaseTable::UpdateFields(const QString &field, const QVariant &value,
                                        const FieldValues &values) const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // Finding and updating share a transaction, so the record found is the one changed. Only the
    // first match is updated, by its identity, even when others hold the same value in that field.
    const QString reason = table.connection->inTransaction([&] {
        std::optional<QSqlRecord> record;
        const QString found = first(table, field, value, record);
        if (!found.isEmpty())
            return found;
        if (!record) {
            return QStringLiteral("there is no record with %1 = \"%2\"")
                .arg(table.schema.fieldName(field), value.toString());
        }
        return update(table, record->value(table.identityField), values);
    });
    if (!reason.isEmpty())
        return {failure(reason)};
    return {{}, 1};
}

TableResult DatabaseTable::ForEachRecord(const RecordVisitor &visit) const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // Holds the whole table in memory, so its size matters. It lives outside the lambda because
    // the count is needed after the commit.
    QList<QSqlRecord> records;
    const QString reason = table.connection->inTransaction([&] {
        QSqlQuery query(table.connection->database());
        query.setForwardOnly(true);
        const QString read = table.execute(
            query, QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                       .arg(table.quotedTable(), table.quotedField(table.identityField)));
        if (!read.isEmpty())
            return read;
        // All records are read before the first is changed, so the updates cannot disturb the
        // running SELECT, and visit sees each record as it was when read.
        while (query.next())
            records << query.record();
        query.finish();
        for (const QSqlRecord &record : std::as_const(records)) {
            // visit runs inside the transaction and returns the fields to change; an empty answer,
            // or no visitor at all, leaves the record alone. A failing update rolls back the
            // records changed before it, but not what visit did elsewhere.
            const QString written = update(table, record.value(table.identityField),
                                           visit ? visit(record) : FieldValues());
            if (!written.isEmpty())
                return written;
        }
        return QString();
    });
    if (!reason.isEmpty())
        return {failure(reason)};
    // Counts the records visited, including those left unchanged.
    return {{}, int(records.size())};
}

TableResult DatabaseTable::ReadInListOrder(const std::function<void(const FieldReader &field)> &visit) const
{
    const OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    QSqlQuery query(table.connection->database());
    query.setForwardOnly(true);
    // The rows are handed on as they arrive, without being gathered first as in ForEachRecord.
    const QString read = table.execute(
        query, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table.quotedTable(), table.listOrder()));
    if (!read.isEmpty())
        return {failure(read)};
    // The column of each name asked for, found once.
    const QSqlRecord columns = query.record();
    QHash<QString, int> columnOf;
    const auto column = [&](const QString &field) {
        auto found = columnOf.constFind(field);
        // A name without a column is remembered as -1, so it too is looked up only once over all
        // rows.
        if (found == columnOf.constEnd())
            found = columnOf.insert(field, columns.indexOf(table.schema.fieldName(field)));
        return *found;
    };
    // Reads from the row the query stands on and refers to locals of this method. visit may use it
    // only during its call and must copy out the values it wants to keep.
    const FieldReader field = [&](const QString &name) {
        const int c = column(name);
        return c < 0 ? QVariant() : query.value(c);
    };
    int count = 0;
    // visit must be set, unlike in ForEachRecord: calling an empty std::function throws.
    for (; query.next(); ++count)
        visit(field);
    // next() returns false both at the end and on an error, and only lastError() tells them apart.
    // On a failure visit has already seen the rows before it, so the caller has to discard what it
    // gathered.
    if (query.lastError().isValid())
        return {failure(query.lastError().text())};
    return {{}, count};
}

TableViewResult DatabaseTable::OpenTableView(RowCount rowCount) const
{
    OpenedTable table = open();
    if (!table.error.isEmpty())
        return {failure(table.error)};
    // The model takes over the opened table, which is why table is not const here. It also
    // receives location(), and its reason is passed on below without failure().
    auto model = std::make_unique<PagedTableModel>(std::move(table), location());
    const QString reason = rowCount == RowCount::Now ? model->refresh() : model->refreshCountingLater();
    if (!reason.isEmpty())
        return {reason};
    return {{}, std::move(model)};
}

} // namespace tarvin
