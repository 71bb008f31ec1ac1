#include "importtablewriter.h"

#include "machinerates/ratechangepercent.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/tablecatalogue.h"

#include <QSqlError>

namespace tarvin {
namespace {

bool sameValue(const QVariant &stored, const QVariant &value)
{
    if (stored.isNull() || value.isNull())
        return stored.isNull() && value.isNull();
    if (value.typeId() == QMetaType::Double)
        return stored.toDouble() == value.toDouble();
    return stored.toString() == value.toString();
}

QString prepared(QSqlQuery &query, const QSqlDatabase &database, const QString &sql)
{
    query = QSqlQuery(database);
    return query.prepare(sql) ? QString() : query.lastError().text();
}

QString executed(QSqlQuery &query)
{
    return query.exec() ? QString() : query.lastError().text();
}

} // namespace

ImportTableWriter::ImportTableWriter(std::shared_ptr<DatabaseConnection> connection, ImportTarget target)
    : m_target(target)
    , m_table(OpenedTable::open(std::move(connection), *TableCatalogue::entry(ImportTableNumber(target))))
{
}

ImportTableWriter::RowResult ImportTableWriter::write(const QString &key, const QList<ImportFieldValue> &values)
{
    RowResult result;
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
    Row row;
    result.reason = resolve(values, row);
    if (result.reason.isEmpty())
        result.reason = readStored(key, values, row);
    if (!result.reason.isEmpty())
        return result;
    const bool found = !row.stored.isEmpty();
    bool changed = !found;
    for (int i = 0; found && i < row.values.size(); ++i)
        changed = changed || !sameValue(row.stored[i], row.values[i]);
    if (!changed) {
        result.outcome = Outcome::Unchanged;
        return result;
    }
    result.reason = store(key, row);
    if (!result.reason.isEmpty())
        return result;
    result.outcome = found ? Outcome::Updated : Outcome::Added;
    result.alerts = alerts(key, row);
    return result;
}

QString ImportTableWriter::prepare(const QList<ImportFieldValue> &values)
{
    QStringList quoted;
    for (const ImportFieldValue &value : values) {
        const QString field = m_table.schema.fieldName(value.field);
        if (field.isEmpty())
            return TableSchema::missingField(value.field);
        m_preparedFields << field;
        quoted << m_table.quotedField(field);
    }
    const QString table = m_table.quotedTable();
    const QString key = m_table.quotedField(m_table.keyField);
    const QSqlDatabase database = m_table.connection->database();
    const QString markers = QStringList(quoted.size() + 1, QStringLiteral("?")).join(QStringLiteral(", "));
    const QString statements[] = {
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(quoted.join(QStringLiteral(", ")), table, key),
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)").arg(table, key, quoted.join(QStringLiteral(", ")), markers),
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, quoted.join(QStringLiteral(" = ?, ")), key),
        QStringLiteral("SAVEPOINT import_row"),
        QStringLiteral("RELEASE import_row"),
        QStringLiteral("ROLLBACK TO import_row"),
    };
    QSqlQuery *queries[] = {&m_select, &m_insert, &m_update, &m_savepoint, &m_release, &m_rollbackToSavepoint};
    for (size_t i = 0; i < std::size(queries); ++i) {
        if (const QString error = prepared(*queries[i], database, statements[i]); !error.isEmpty()) {
            m_preparedFields.clear();
            return error;
        }
    }
    m_select.setForwardOnly(true);
    return {};
}

QString ImportTableWriter::resolve(const QList<ImportFieldValue> &values, Row &row) const
{
    for (int i = 0; i < values.size(); ++i) {
        const QString &field = m_preparedFields.value(i);
        if (!m_table.schema.isNumber(field)) {
            row.values << values[i].text;
            continue;
        }
        const std::optional<double> number = ImportNumber(values[i].text);
        if (!number)
            return QStringLiteral("field %1: %2").arg(field, TableSchema::notANumber(values[i].text));
        row.values << *number;
    }
    return {};
}

QString ImportTableWriter::readStored(const QString &key, const QList<ImportFieldValue> &values, Row &row)
{
    m_select.bindValue(0, key);
    if (const QString error = executed(m_select); !error.isEmpty())
        return error;
    if (m_select.next()) {
        for (int i = 0; i < row.values.size(); ++i) {
            row.stored << m_select.value(i);
            // A field the record holds a value in keeps it.
            if (values[i].onlyWhenNull && !row.stored[i].isNull())
                row.values[i] = row.stored[i];
        }
    }
    m_select.finish();
    return {};
}

QString ImportTableWriter::store(const QString &key, const Row &row)
{
    QSqlQuery &query = row.stored.isEmpty() ? m_insert : m_update;
    QVariantList bound = row.values;
    if (row.stored.isEmpty())
        bound.prepend(key);
    else
        bound.append(key);
    for (int i = 0; i < bound.size(); ++i)
        query.bindValue(i, bound[i]);
    // A savepoint keeps a failed row from leaving anything behind, whatever the
    // statement got done before it failed.
    if (const QString error = executed(m_savepoint); !error.isEmpty())
        return error;
    const QString error = executed(query);
    // Where the savepoint is gone, so is the transaction that held it.
    if ((!error.isEmpty() && !m_rollbackToSavepoint.exec()) || !m_release.exec())
        m_transactionLost = true;
    return error;
}

QList<PriceAlert> ImportTableWriter::alerts(const QString &key, const Row &row) const
{
    QList<PriceAlert> alerts;
    if (row.stored.isEmpty())
        return alerts;
    for (const QString &price : ImportPriceFields(m_target)) {
        const qsizetype i = m_preparedFields.indexOf(m_table.schema.fieldName(price));
        if (i < 0)
            continue;
        const double oldPrice = row.stored[i].toDouble();
        const double newPrice = row.values[i].toDouble();
        if (oldPrice != newPrice && IsMarkedRateChange(oldPrice, newPrice, kPriceAlertPercent))
            alerts.append({m_target, key, m_preparedFields[i], oldPrice, newPrice});
    }
    return alerts;
}

} // namespace tarvin
