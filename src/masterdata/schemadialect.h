#pragma once

#include <QString>
#include <QStringList>

namespace tarvin {

// The SQL languages of the two database backends.
enum class SqlDialect { Sqlite, Postgresql };

struct SchemaStatements
{
    QStringList statements;
    QStringList tables; // the tables the statements create (PostgreSQL)
    QString error;      // the statement that has no form in the dialect
    bool ok() const { return error.isEmpty(); }
};

// The installation's schema scripts are written once, for SQLite; this is the one
// place that knows what PostgreSQL needs instead. For PostgreSQL every table and
// field name is quoted (the program quotes them in every statement, and PostgreSQL
// folds unquoted names to lower case), the table goes into the given schema, REAL
// becomes DOUBLE PRECISION, an INTEGER PRIMARY KEY AUTOINCREMENT an identity column,
// and STRICT (which PostgreSQL's types do anyway) is left out. A statement other
// than CREATE TABLE is refused, so that a new kind of statement in a schema script
// is noticed rather than half translated.
SchemaStatements TranslateSchema(const QString &script, SqlDialect dialect, const QString &schema = {});

} // namespace tarvin
