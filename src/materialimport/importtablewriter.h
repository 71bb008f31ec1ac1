#pragma once

#include "masterdata/openedtable.h"
#include "masterdata/preparedstatement.h"
#include "materialimport/importfieldvalues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvin {

class DatabaseConnection;

// Writes the rows of a price list into one target table, inside the transaction the
// caller holds on the shared connection: the record of a key is found through the
// key's index, a new key adds a record. The statements are prepared once per table,
// and the database itself tells whether a found record already holds the values
// (asking for the whole record costs more than the write).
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
    // the stored ones. A row writes with one statement, which the database undoes
    // alone when it fails, so a failed row leaves its table as it was.
    RowResult write(const QString &key, const QList<ImportFieldValue> &values);

private:
    struct Row
    {
        QVariantList values; // as the fields take them (none where kept where held)
        QVariantList bound;  // the values bound, then the key
        bool found = false;
        bool unchanged = false;   // found, holding every value already
        QList<double> oldPrices;  // of a found record
    };

    QString prepare(const QList<ImportFieldValue> &values);
    std::optional<QString> constantSql(const QString &field, const QString &text) const;
    QString resolve(const QString &key, const QList<ImportFieldValue> &values, Row &row) const;
    QString find(Row &row);
    QString store(const Row &row);
    QList<PriceAlert> alerts(const QString &key, const Row &row) const;

    ImportTarget m_target;
    OpenedTable m_table;
    ImportNumberReader m_numbers;
    QStringList m_preparedFields;
    QList<bool> m_numberFields;
    QList<bool> m_keptWhereHeld;
    QList<qsizetype> m_priceFields; // positions among the prepared fields
    // Each field's value in the statements: a placeholder, or the literal of a value
    // kept where held, the same for every row.
    QStringList m_valueSql;
    int m_boundValues = 0; // placeholders before the key's
    PreparedStatement m_select;
    PreparedStatement m_insert;
    PreparedStatement m_update;
    bool m_savepointPerRow = false;
};

} // namespace tarvin
