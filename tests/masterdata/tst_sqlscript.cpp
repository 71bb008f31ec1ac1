/*
 * Tests how an SQL script is cut into statements and how a database file is made from a list of
 * scripts. The splitting tests compare plain text and need no database. The others give
 * createDatabase a path in a fresh TestDataRoot and check both its result, empty on success and an
 * error text otherwise, and what is on disk afterwards.
 */
#include "masterdata/databaseconnection.h"
#include "masterdata/sqlscript.h"

#include "testdataroot.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

class TestSqlScript : public QObject
{
    Q_OBJECT

private slots:
    void statements_data();
    void statements();
    void createDatabaseRunsEveryScript();
    void createDatabaseRefusesAnExistingFile();
    void failingStatementLeavesNoFile_data();
    void failingStatementLeavesNoFile();
};

// The expected statements have no closing semicolon and no blanks around them. Most rows put a
// semicolon or a comment mark where it must not count, so that a plain split at every semicolon
// would fail.
void TestSqlScript::statements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("two") << QStringLiteral("SELECT 1;\nSELECT 2;\n")
                         << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
    QTest::newRow("last without semicolon") << QStringLiteral("SELECT 1; SELECT 2")
                                            << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
    QTest::newRow("semicolon in a text") << QStringLiteral("INSERT INTO t VALUES ('a;b'); SELECT 2")
                                         << QStringList{QStringLiteral("INSERT INTO t VALUES ('a;b')"),
                                                        QStringLiteral("SELECT 2")};
    // The doubled quote stands for one quote inside the text. If it were taken for the end of the
    // text, the semicolon after "it''s" would cut the statement in two.
    QTest::newRow("doubled quote in a text") << QStringLiteral("SELECT 'it''s; fine'; SELECT 2")
                                             << QStringList{QStringLiteral("SELECT 'it''s; fine'"),
                                                            QStringLiteral("SELECT 2")};
    QTest::newRow("semicolon in a quoted name") << QStringLiteral("SELECT \"a;b\" FROM t;")
                                                << QStringList{QStringLiteral("SELECT \"a;b\" FROM t")};
    // The first comment holds a semicolon and the last one follows the final statement; neither
    // may give a statement of its own.
    QTest::newRow("line comment") << QStringLiteral("-- first; not a statement\nSELECT 1; -- end;\n")
                                  << QStringList{QStringLiteral("SELECT 1")};
    QTest::newRow("block comment") << QStringLiteral("/* a; b */ SELECT /* ; */ 1;")
                                   << QStringList{QStringLiteral("SELECT   1")};
    QTest::newRow("comment marks in a text") << QStringLiteral("SELECT '-- /* x'; SELECT 2")
                                             << QStringList{QStringLiteral("SELECT '-- /* x'"),
                                                            QStringLiteral("SELECT 2")};
    QTest::newRow("a single minus") << QStringLiteral("SELECT 3 - 1;")
                                    << QStringList{QStringLiteral("SELECT 3 - 1")};
    // Blanks, lone semicolons and comments give no entry at all, not empty strings, so a caller
    // never has to run an empty statement.
    QTest::newRow("only empties and comments") << QStringLiteral("  ;\n ; -- nothing\n/* */")
                                               << QStringList{};
}

void TestSqlScript::statements()
{
    QFETCH(QString, script);
    QTEST(SqlScript::statements(script), "statements");
}

// The second script inserts into the table that the first creates, so this passes only if the
// scripts run in list order on the same file. The value 'a;1' takes the splitting through to the
// stored row. The rows are read over a new connection after createDatabase has returned.
void TestSqlScript::createDatabaseRunsEveryScript()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("created.MDB"));
    QCOMPARE(SqlScript::createDatabase(path, {QStringLiteral("CREATE TABLE t (k TEXT);"),
                                              QStringLiteral("INSERT INTO t VALUES ('a;1'); INSERT INTO t VALUES ('b');")}),
             QString());
    const DatabaseConnection connection(path);
    QSqlQuery query(connection.database());
    QVERIFY(query.exec(QStringLiteral("SELECT k FROM t ORDER BY k")));
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    QCOMPARE(keys, (QStringList{QStringLiteral("a;1"), QStringLiteral("b")}));
}

// The file in the way is not even a database. The call must report it by its path in native
// separators and leave its bytes unchanged, so the refusal has to come before anything is written.
void TestSqlScript::createDatabaseRefusesAnExistingFile()
{
    TestDataRoot root;
    const QByteArray bytes("someone else's file");
    root.writeBytes(QStringLiteral("there.MDB"), bytes);
    const QString error = SqlScript::createDatabase(root.path(QStringLiteral("there.MDB")),
                                                    {QStringLiteral("CREATE TABLE t (k TEXT)")});
    QVERIFY(error.startsWith(QDir::toNativeSeparators(root.path(QStringLiteral("there.MDB")))));
    QVERIFY(error.contains(QStringLiteral("exists already")));
    QCOMPARE(root.readBytes(QStringLiteral("there.MDB")), bytes);
}

// The second column is the statement expected in the error text, without its semicolon. In the
// first row the same table is created twice, so the second CREATE fails.
void TestSqlScript::failingStatementLeavesNoFile_data()
{
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QString>("failing");
    QTest::newRow("first script") << QStringList{QStringLiteral("CREATE TABLE t (k TEXT); CREATE TABLE t (k TEXT);")}
                                  << QStringLiteral("CREATE TABLE t (k TEXT)");
    // STRICT makes this row fail: an ordinary SQLite table would store the text in the REAL column
    // without an error. The failure comes after the first script has succeeded, so there is
    // already a table to be undone.
    QTest::newRow("second script") << QStringList{QStringLiteral("CREATE TABLE t (k REAL) STRICT;"),
                                                  QStringLiteral("INSERT INTO t VALUES ('no number');")}
                                   << QStringLiteral("INSERT INTO t VALUES ('no number')");
}

// Checks the form of the message, the native path followed by a colon and then the failing
// statement somewhere after it, and that no file remains. A half-made file would also make the
// next attempt fail, as createDatabase refuses a path that exists.
void TestSqlScript::failingStatementLeavesNoFile()
{
    QFETCH(QStringList, scripts);
    QFETCH(QString, failing);
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("failed.MDB"));
    const QString error = SqlScript::createDatabase(path, scripts);
    QVERIFY(error.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")));
    QVERIFY2(error.contains(failing), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestSqlScript)
#include "tst_sqlscript.moc"
