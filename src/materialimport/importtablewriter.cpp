/*
 * Writes price list rows into one table by way of three prepared statements: a SELECT that
 * compares, an INSERT and an UPDATE. The first row fixes the field list and prepares them; each
 * row is then converted to bound values, looked up by key, and written only if it is new or
 * differs. All three statements take the same bound list, the values in field order and the key
 * last, so the order built in prepare() and the one in resolve() must stay in step. Rows after the
 * first must bring the same fields in the same order.
 */
#include "importtablewriter.h"

#include "machinerates/ratechangepercent.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/sqldialect.h"
#include "masterdata/tablecatalogue.h"

#include <QSqlDriver>
#include <QSqlField>

namespace tarvin {
namespace {


} // namespace

// The catalogue entry is dereferenced at once, so each target's table number must be in the
// catalogue. A table that fails to open is reported through m_table.error.
ImportTableWriter::ImportTableWriter(std::shared_ptr<DatabaseConnection> connection, ImportTarget target)
    : m_target(target)
    , m_table(OpenedTable::open(std::move(connection), *TableCatalogue::entry(ImportTableNumber(target))))
{
}

ImportTableWriter::RowResult ImportTableWriter::write(const QString &key, const QList<ImportFieldValue> &values)
{
    RowResult result;
    // An error of the table is lasting: once opening or preparing has failed, every further row is
    // abandoned with the same reason.
    if (!m_table.error.isEmpty()) {
        result.reason = QStringLiteral("table %1: %2").arg(m_table.table, m_table.error);
        return result;
    }
    if (m_preparedFields.isEmpty()) {
        if (const QString error = prepare(values); !error.isEmpty()) {
            m_table.error = error;
            result.reason = QStringLiteral("table %1: %2").arg(m_table.table, error);
            return result;
        }
    }
    // The outcome stays Abandoned until the row is known to be unchanged or has been stored, so
    // the early returns need only a reason.
    Row row;
    result.reason = resolve(key, values, row);
    if (result.reason.isEmpty())
        result.reason = find(row);
    if (!result.reason.isEmpty())
        return result;
    if (row.unchanged) {
        result.outcome = Outcome::Unchanged;
        return result;
    }
    result.reason = store(row);
    if (!result.reason.isEmpty())
        return result;
    result.outcome = row.found ? Outcome::Updated : Outcome::Added;
    result.alerts = alerts(key, row);
    return result;
}

// Builds the parallel lists, one entry per field, that resolve(), find() and alerts() index by
// position, then the SQL from them.
QString ImportTableWriter::prepare(const QList<ImportFieldValue> &values)
{
    QStringList quoted;
    QStringList assignments;
    QStringList sameValues;
    for (const ImportFieldValue &value : values) {
        const QString field = m_table.schema.fieldName(value.field);
        if (field.isEmpty())
            return TableSchema::missingField(value.field);
        const QString name = m_table.quotedField(field);
        m_preparedFields << field;
        m_numberFields << m_table.schema.isNumber(field);
        m_keptWhereHeld << value.onlyWhenNull;
        quoted << name;
        if (value.onlyWhenNull) {
            // The same for every row: written into the statement, not bound anew.
            const std::optional<QString> literal = constantSql(field, value.text);
            if (!literal)
                return QStringLiteral("field %1: %2").arg(field, TableSchema::notANumber(value.text));
            m_valueSql << *literal;
            // COALESCE leaves a stored value alone and fills in only a NULL. Name and literal go
            // into one arg() call, so a "%1" within the literal is not replaced.
            assignments << QStringLiteral("%1 = COALESCE(%1, %2)").arg(name, *literal);
            // A field that already holds something would not be changed by the update, so it
            // counts as the same whatever its value.
            sameValues << QStringLiteral("%1 IS NOT NULL").arg(name);
        } else {
            // Only bound fields use up a placeholder number. With three fields, the second kept
            // where held, the first gets 0, the third 1 and the key 2.
            m_valueSql << PreparedStatement::placeholder(m_boundValues++);
            assignments << QStringLiteral("%1 = %2").arg(name, m_valueSql.last());
            // Unlike "=", this comparison gives true for two NULLs and false for NULL against a
            // value, so the joined condition is never NULL itself.
            sameValues << QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(name, m_valueSql.last());
        }
    }
    const QString keyValue = PreparedStatement::placeholder(m_boundValues);
    QStringList prices;
    for (const QString &price : ImportPriceFields(m_target)) {
        // A price that is not among the imported fields is passed over, so it is neither selected
        // nor checked for an alert.
        if (const qsizetype i = m_preparedFields.indexOf(m_table.schema.fieldName(price)); i >= 0) {
            m_priceFields << i;
            prices << quoted[i];
        }
    }
    const QString table = m_table.quotedTable();
    const QString key = m_table.quotedField(m_table.keyField);
    const QSqlDatabase database = m_table.connection->database();
    // The comparison is column 0 and the prices follow from column 1, in the order of
    // m_priceFields; find() reads them by these positions.
    const QStringList selected = QStringList{QStringLiteral("(%1)").arg(sameValues.join(QStringLiteral(" AND ")))} + prices;
    const QString statements[] = {
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(selected.join(QStringLiteral(", ")), table, key, keyValue),
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5)")
            .arg(table, quoted.join(QStringLiteral(", ")), key, m_valueSql.join(QStringLiteral(", ")), keyValue),
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4").arg(table, assignments.join(QStringLiteral(", ")), key, keyValue),
    };
    m_savepointPerRow = FailedStatementEndsTransaction(DialectOf(database));
    PreparedStatement *queries[] = {&m_select, &m_insert, &m_update};
    for (size_t i = 0; i < std::size(queries); ++i) {
        if (const QString error = queries[i]->prepare(database, statements[i]); !error.isEmpty()) {
            // The lists were filled by appending, so they are emptied together with the
            // placeholder count; entries left behind would shift the positions of a later
            // prepare().
            m_preparedFields.clear();
            m_numberFields.clear();
            m_keptWhereHeld.clear();
            m_valueSql.clear();
            m_priceFields.clear();
            m_boundValues = 0;
            return error;
        }
    }
    return {};
}

std::optional<QString> ImportTableWriter::constantSql(const QString &field, const QString &text) const
{
    const bool number = m_table.schema.isNumber(field);
    QSqlField constant(field, QMetaType(number ? QMetaType::Double : QMetaType::QString));
    if (!number) {
        constant.setValue(text);
    } else if (const std::optional<double> value = m_numbers.read(text)) {
        constant.setValue(*value);
    } else {
        return std::nullopt;
    }
    // The driver writes the literal, so quoting and escaping follow the rules of the connected
    // database.
    return m_table.connection->database().driver()->formatValue(constant);
}

QString ImportTableWriter::resolve(const QString &key, const QList<ImportFieldValue> &values, Row &row) const
{
    for (int i = 0; i < values.size(); ++i) {
        if (m_keptWhereHeld.value(i)) {
            // The empty entry keeps row.values aligned with the prepared fields, while row.bound
            // gets nothing because the statement already contains the literal. With the second of
            // three fields kept, values has three entries and bound has two before the key.
            row.values << QVariant();
            continue;
        }
        if (!m_numberFields.value(i)) {
            row.values << values[i].text;
        } else if (const std::optional<double> number = m_numbers.read(values[i].text)) {
            row.values << *number;
        } else {
            return QStringLiteral("field %1: %2").arg(m_preparedFields[i], TableSchema::notANumber(values[i].text));
        }
        row.bound << row.values.last();
    }
    row.bound << key;
    return {};
}

QString ImportTableWriter::find(Row &row)
{
    if (const QString error = m_select.run(row.bound); !error.isEmpty())
        return error;
    QSqlQuery &query = m_select.query();
    row.found = query.next();
    if (row.found) {
        // For a new key neither this flag nor the old prices are set, which sends the row to the
        // INSERT and yields no alerts.
        row.unchanged = query.value(0).toBool();
        for (int i = 0; i < m_priceFields.size(); ++i)
            row.oldPrices << query.value(i + 1).toDouble();
    }
    // Releases the result before the same connection is used to write.
    query.finish();
    return {};
}

// Where a failed statement ends the transaction (the server), a savepoint before
// each row lets a refused row be undone alone; SQLite undoes the statement itself.
QString ImportTableWriter::store(const Row &row)
{
    PreparedStatement &statement = row.found ? m_update : m_insert;
    if (!m_savepointPerRow)
        return statement.run(row.bound);
    const DatabaseConnection &connection = *m_table.connection;
    if (const QString error = connection.command(QStringLiteral("SAVEPOINT import_row")); !error.isEmpty())
        return error;
    const QString error = statement.run(row.bound);
    if (!error.isEmpty())
        connection.command(QStringLiteral("ROLLBACK TO SAVEPOINT import_row"));
    // Needed after a rollback as well: ROLLBACK TO undoes the work but keeps the savepoint, and
    // without the release one would pile up for each refused row.
    connection.command(QStringLiteral("RELEASE SAVEPOINT import_row"));
    return error;
}

QList<PriceAlert> ImportTableWriter::alerts(const QString &key, const Row &row) const
{
    QList<PriceAlert> alerts;
    // oldPrices is filled only for a found record, so row.found must be tested before it is
    // indexed. Its index is p, the place among the prices, whereas i is the place among all
    // fields.
    for (int p = 0; row.found && p < m_priceFields.size(); ++p) {
        const qsizetype i = m_priceFields[p];
        const double oldPrice = row.oldPrices[p];
        const double newPrice = row.values[i].toDouble();
        if (oldPrice != newPrice && IsMarkedRateChange(oldPrice, newPrice, kPriceAlertPercent))
            alerts.append({m_target, key, m_preparedFields[i], oldPrice, newPrice});
    }
    return alerts;
}

} // namespace tarvin
