#pragma once

#include "masterdata/openedtable.h"
#include "materialimport/importfieldvalues.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvin {

class DatabaseConnection;

// Writes the rows of a price list into one target table, inside the transaction the
// caller holds on the shared connection: the record of a key is found through the
// key's index, a new key adds a record. The statements are prepared once per table.
class ImportTableWriter
{
public:
    enum class Outcome { Added, Updated, Unchanged, Abandoned };

    struct RowResult
    {
        Outcome outcome = Outcome::Abandoned;
        QString reason;           // why the row was abandoned
        QList<PriceAlert> alerts; // prices that change by more than 20 %
    };

    ImportTableWriter(std::shared_ptr<DatabaseConnection> connection, ImportTarget target);

    // Why the table cannot take rows; empty when it can.
    const QString &error() const { return m_table.error; }

    // Adds or updates the record of key with the values, or leaves it when they are
    // the stored ones. A row that fails leaves its table as it was.
    RowResult write(const QString &key, const QList<ImportFieldValue> &values);

    // The database ended the caller's transaction (a failure SQLite rolls back
    // everything for, such as a full disk): the run cannot go on.
    bool transactionLost() const { return m_transactionLost; }

private:
    struct Row
    {
        QStringList fields; // the schema's spelling
        QVariantList values;
        QVariantList stored; // empty for a new key
    };

    QString prepare(const QList<ImportFieldValue> &values);
    QString resolve(const QList<ImportFieldValue> &values, Row &row) const;
    QString readStored(const QString &key, const QList<ImportFieldValue> &values, Row &row);
    QString store(const QString &key, const Row &row);
    QList<PriceAlert> alerts(const QString &key, const Row &row) const;

    ImportTarget m_target;
    OpenedTable m_table;
    QStringList m_preparedFields;
    QSqlQuery m_select;
    QSqlQuery m_insert;
    QSqlQuery m_update;
    QSqlQuery m_savepoint;
    QSqlQuery m_release;
    QSqlQuery m_rollbackToSavepoint;
    bool m_transactionLost = false;
};

} // namespace tarvin
