#pragma once

#include <QSqlDatabase>
#include <QString>

namespace tarvin::test {

// A connection to the private PostgreSQL server of the test run (scripts/pgserver.sh,
// started by scripts/test.sh), through Qt's QPSQL driver and the PG* variables of its
// env file. The test run has a server or fails: error says why there is none.
class TestServer
{
public:
    explicit TestServer(const QString &connectionName);
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    const QString &error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name); }
    // A schema name of its own for this test, so that runs side by side do not meet.
    static QString uniqueSchema(const QString &prefix);

private:
    QString m_name;
    QString m_error;
};

} // namespace tarvin::test
