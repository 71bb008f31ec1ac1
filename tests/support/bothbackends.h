#pragma once

#include "masterdata/databasesettings.h"

#include <QCoreApplication>
#include <QTest>

namespace tarvin::test {

// Runs every case of a database test on both backends: the firm's databases as
// SQLite files, then as schemas on the test run's PostgreSQL server. The test class
// takes the backend in its constructor.
template<typename Test>
int RunOnBothBackends(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (const DatabaseBackend backend : {DatabaseBackend::Sqlite, DatabaseBackend::Postgresql}) {
        Test test(backend);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

} // namespace tarvin::test

#define TARVIN_TEST_ON_BOTH_BACKENDS(TestClass) \
    int main(int argc, char **argv) { return tarvin::test::RunOnBothBackends<TestClass>(argc, argv); }
