#include "openedtable.h"

#include "databaseconnection.h"
#include "tablecatalogue.h"

#include <QSqlQuery>

namespace tarvin {

OpenedTable::OpenedTable() = default;
OpenedTable::OpenedTable(OpenedTable &&) noexcept = default;
OpenedTable &OpenedTable::operator=(OpenedTable &&) noexcept = default;
OpenedTable::~OpenedTable() = default;

OpenedTable OpenedTable::open(const DatabaseLocation &location, const CatalogueEntry &entry)
{
    return open(std::make_shared<DatabaseConnection>(location), entry);
}

OpenedTable OpenedTable::open(std::shared_ptr<DatabaseConnection> connection, const CatalogueEntry &entry)
{
    OpenedTable opened;
    opened.table = entry.Table;
    opened.connection = std::move(connection);
    if (!opened.connection->isOpen()) {
        opened.error = opened.connection->error();
        return opened;
    }
    // The database's own reason when the table cannot be read (no such table, no
    // database file at all).
    QSqlQuery probe(opened.connection->database());
    opened.error = opened.execute(probe, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(opened.quotedTable()));
    if (!opened.error.isEmpty())
        return opened;
    // By its quoted name, which the server's driver would otherwise fold to lower case.
    opened.schema = TableSchema(opened.connection->database().record(opened.quotedTable()));
    opened.keyField = opened.schema.fieldName(entry.KeyField);
    opened.identityField = opened.schema.fieldName(entry.IdentityField);
    for (const QString &field : {entry.KeyField, entry.IdentityField}) {
        if (opened.schema.fieldName(field).isEmpty())
            opened.error = TableSchema::missingField(field);
    }
    return opened;
}

QString OpenedTable::listOrder() const
{
    // Records without a key come first on both backends (PostgreSQL puts nulls last).
    const QString key = quotedField(keyField) + QStringLiteral(" NULLS FIRST");
    return keyField == identityField ? key : key + QStringLiteral(", ") + quotedField(identityField);
}

QString OpenedTable::quotedTable() const { return quoted(table, QSqlDriver::TableName); }

QString OpenedTable::quotedField(const QString &field) const { return quoted(field, QSqlDriver::FieldName); }

QString OpenedTable::quoted(const QString &name, QSqlDriver::IdentifierType type) const
{
    return connection->database().driver()->escapeIdentifier(name, type);
}

QString OpenedTable::execute(QSqlQuery &query, const QString &sql, const QVariantList &values) const
{
    return connection->execute(query, sql, values);
}

} // namespace tarvin
