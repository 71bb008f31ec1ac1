/*
 * Opens a named connection to the test run's PostgreSQL server and removes it again on
 * destruction. Each failed step leaves its reason in m_error.
 */
#include "testserver.h"

#include <QRandomGenerator>
#include <QSqlError>

namespace tarvin::test {

TestServer::TestServer(const QString &connectionName)
    : m_name(connectionName)
{
    if (qEnvironmentVariableIsEmpty("PGHOST")) {
        m_error = QStringLiteral("no PostgreSQL server for the test: run scripts/test.sh, or start "
                                 "scripts/pgserver.sh and source its env file");
        return;
    }
    // Host, port, user and password file come from the PG* variables, as for psql.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    if (!database.isValid()) {
        m_error = QStringLiteral("Qt's QPSQL driver is missing (libqt6sql6-psql)");
        return;
    }
    if (!database.open())
        m_error = database.lastError().text();
}

TestServer::~TestServer()
{
    // False keeps Qt from opening a closed connection just to close it; the temporary handle is
    // gone before removeDatabase runs.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QString TestServer::uniqueSchema(const QString &prefix)
{
    // Eight hexadecimal digits, zero-padded: 48879 with prefix "master" gives "master_0000beef".
    return QStringLiteral("%1_%2").arg(prefix).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace tarvin::test
