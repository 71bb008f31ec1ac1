/*
 * Checks how the backend settings of a firm folder are parsed from text, read from disk and
 * written to disk. The parsing rows hand their lines straight to ParseDatabaseSettings and need no
 * folder, while the other two tests go through a ProgramState whose DataRoot is set before
 * SelectFirmFolder is called. A read returns settings together with a list of problems, and the
 * tests check both halves: a faulty text gives one problem and default settings.
 */
#include "common/foldertable.h"
#include "common/programstate.h"
#include "masterdata/databasesettings.h"

#include "testdataroot.h"

#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;
using tarvin::test::windowsLines;

// A firm folder's database.cfg: which backend keeps its databases, and where.
class TestDatabaseSettings : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void missingFileMeansTheFiles();
    void writtenAndReadBack();
};

void TestDatabaseSettings::parses_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("faultyKey"); // empty: read

    // The rows below cut this list by position, so its order matters: mid(0, 2) keeps Backend and
    // Host, and adding mid(3) leaves out just Port at index 2. A line inserted here shifts what
    // those rows drop.
    const QStringList server{"Backend=postgresql", "Host=db.example", "Port=5433", "Database=tarvin",
                             "User=admin",         "MasterSchema=firm01_master", "ProjectSchema=firm01_projects"};
    QTest::newRow("server") << server << "";
    QTest::newRow("files") << QStringList{"Backend=sqlite"} << "";
    QTest::newRow("no backend: the files") << QStringList{"Host=db.example"} << "";
    QTest::newRow("server without a port: 5432") << QStringList(server.mid(0, 2) + server.mid(3)) << "";
    QTest::newRow("unknown backend") << QStringList{"Backend=mysql"} << "Backend";
    QTest::newRow("backend in capitals") << QStringList{"Backend=PostgreSQL"} << "Backend";
    // Database, User and both schemas are absent here too, yet Port is the one expected complaint:
    // a bad port is reported ahead of missing keys.
    QTest::newRow("port not a number") << (server.mid(0, 2) + QStringList{"Port=54x"}) << "Port";
    QTest::newRow("port out of range") << (server.mid(0, 2) + QStringList{"Port=70000"}) << "Port";
    QTest::newRow("server without its user") << QStringList(server.mid(0, 4) + server.mid(5)) << "User";
    QTest::newRow("server without a schema") << QStringList(server.mid(0, 6)) << "ProjectSchema";
    QTest::newRow("schema that is no name") << (server.mid(0, 5) + QStringList{"MasterSchema=a;drop", server.last()})
                                            << "MasterSchema";
    QTest::newRow("a password") << (server + QStringList{"Password=secret"}) << "Password";
}

void TestDatabaseSettings::parses()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, faultyKey);
    const DatabaseSettingsReadResult read = ParseDatabaseSettings(windowsLines(lines), QStringLiteral("/x/database.cfg"));
    if (faultyKey.isEmpty()) {
        // value(0) gives a default problem for an empty list, so the message can be built even
        // when the read succeeded.
        QVERIFY2(read.ok(), qPrintable(read.problems.value(0).text()));
        const bool server = lines.contains(QStringLiteral("Backend=postgresql"));
        QCOMPARE(read.settings.Backend, server ? DatabaseBackend::Postgresql : DatabaseBackend::Sqlite);
        if (server) {
            QCOMPARE(read.settings.Port, lines.contains(QStringLiteral("Port=5433")) ? 5433 : 5432);
            QCOMPARE(read.settings.MasterSchema, QStringLiteral("firm01_master"));
        }
        return;
    }
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems.first().text().startsWith(QStringLiteral("/x/database.cfg: ") + faultyKey + ':'),
             qPrintable(read.problems.first().text()));
    QVERIFY(!read.problems.first().text().contains(QStringLiteral("secret")));
    // A fault discards the good lines as well: with Port=70000, the Backend and Host that precede
    // it must not survive in the result.
    QCOMPARE(read.settings, DatabaseSettings());
}

void TestDatabaseSettings::missingFileMeansTheFiles()
{
    TestDataRoot root;
    ProgramState state;
    state.DataRoot = root.dataRoot();
    SelectFirmFolder(state);
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    QVERIFY(read.ok());
    QCOMPARE(read.settings.Backend, DatabaseBackend::Sqlite);
}

void TestDatabaseSettings::writtenAndReadBack()
{
    TestDataRoot root;
    ProgramState state;
    state.DataRoot = root.dataRoot();
    SelectFirmFolder(state);
    QDir().mkpath(root.path(QStringLiteral("QZ_FIRM01")));
    DatabaseSettings settings;
    settings.Backend = DatabaseBackend::Postgresql;
    settings.Host = QStringLiteral("127.0.0.1");
    settings.Port = 6543;
    settings.Database = QStringLiteral("tarvin");
    settings.User = QStringLiteral("Müller");
    settings.MasterSchema = QStringLiteral("firm01_master");
    settings.ProjectSchema = QStringLiteral("firm01_projects");
    const auto failed = WriteDatabaseSettings(state, settings);
    QVERIFY2(!failed, qPrintable(FailureText(failed)));
    // The file holds one byte per character: ü is FC, where UTF-8 would give C3 BC. The line
    // breaks on both sides tie the match to a whole line.
    QVERIFY(root.readBytes(QStringLiteral("QZ_FIRM01/database.cfg")).contains("\r\nUser=M\xFCller\r\n"));
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).text()));
    QCOMPARE(read.settings, settings);
}

QTEST_GUILESS_MAIN(TestDatabaseSettings)
#include "tst_databasesettings.moc"
