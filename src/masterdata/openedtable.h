#pragma once

#include "masterdata/tableschema.h"

#include <QSqlDriver>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlQuery;

namespace tarvin {

class DatabaseConnection;
struct CatalogueEntry;
struct DatabaseLocation;

// A table of the catalogue opened in its database file: the connection, the table's
// own schema and the schema's spelling of the catalogue's key and identity fields.
// Table and field names go into SQL only quoted, and only from here.
struct OpenedTable
{
    std::shared_ptr<DatabaseConnection> connection; // shared by the tables of one transaction
    TableSchema schema;
    QString table;
    QString keyField;
    QString identityField;
    QString error; // why the table cannot be used

    // Opens the table in its database, a file or a schema on the firm's server.
    static OpenedTable open(const DatabaseLocation &location, const CatalogueEntry &entry);
    // The table in a database already open, so that several tables share its transactions.
    static OpenedTable open(std::shared_ptr<DatabaseConnection> connection, const CatalogueEntry &entry);

    OpenedTable();
    OpenedTable(OpenedTable &&) noexcept;
    OpenedTable &operator=(OpenedTable &&) noexcept;
    ~OpenedTable();

    // The order of the screens' lists: by the key, and where the key does not tell
    // one record from another, then by the identity.
    QString listOrder() const;
    QString quotedTable() const;
    QString quotedField(const QString &field) const;
    QString execute(QSqlQuery &query, const QString &sql, const QVariantList &values = {}) const;

private:
    QString quoted(const QString &name, QSqlDriver::IdentifierType type) const;
};

} // namespace tarvin
