#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tarvin {

// A statement that a run prepares once and executes for many records. Its values
// are bound by name, :p0, :p1, ... in their order: binding by position makes Qt
// build a name for every value bound.
class PreparedStatement
{
public:
    // The reason when the database refuses the statement, empty otherwise.
    QString prepare(const QSqlDatabase &database, const QString &sql);
    // Binds values to :p0, :p1, ... and executes; the database's reason on failure.
    QString run(const QVariantList &values);
    QSqlQuery &query() { return m_query; }

    // ":p<index>" and the list ":p0, :p1, ..." of count placeholders.
    static QString placeholder(int index);
    static QString placeholders(int count);

private:
    QSqlQuery m_query;
};

} // namespace tarvin
