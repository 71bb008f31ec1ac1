/*
 * Prepares one query and executes it again with new values for each record; the SQL text must
 * carry the names that placeholder() makes, because run() binds by them.
 */
#include "preparedstatement.h"

#include <QSqlError>
#include <QStringList>

namespace tarvin {

QString PreparedStatement::prepare(const QSqlDatabase &database, const QString &sql)
{
    m_query = QSqlQuery(database);
    m_query.setForwardOnly(true);
    return m_query.prepare(sql) ? QString() : m_query.lastError().text();
}

QString PreparedStatement::run(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(placeholder(i), values[i]);
    return m_query.exec() ? QString() : m_query.lastError().text();
}

QString PreparedStatement::placeholder(int index)
{
    // Built on the first call, so the first 64 names are not formatted anew for every record;
    // index 64 falls past the list and is formatted on the spot.
    static const QStringList names = [] {
        QStringList made;
        for (int i = 0; i < 64; ++i)
            made << QStringLiteral(":p%1").arg(i);
        return made;
    }();
    return index < names.size() ? names[index] : QStringLiteral(":p%1").arg(index);
}

QString PreparedStatement::placeholders(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << placeholder(i);
    return list.join(QStringLiteral(", "));
}

} // namespace tarvin
