#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tarvin {

// The SQL languages of the two database backends. What differs between them is
// decided here.
enum class SqlDialect { Sqlite, Postgresql };

// The dialect of an open connection.
SqlDialect DialectOf(const QSqlDatabase &database);

// PostgreSQL refuses every further statement of a transaction in which one has
// failed, until a savepoint before it is rolled back to; SQLite undoes the failed
// statement alone and goes on.
bool FailedStatementEndsTransaction(SqlDialect dialect);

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
