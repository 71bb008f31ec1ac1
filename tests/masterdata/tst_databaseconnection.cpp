/*
 * Opens real SQLite files through DatabaseConnection and checks what it accepts, what it refuses
 * and what it leaves on disk. Each test has its own TestDataRoot, puts a file there where it needs
 * one and then constructs the connection, which opens the file at once; isOpen() tells the outcome
 * and error() the reason. Inner blocks end a connection before a test looks at the file or at Qt's
 * list of connections. createDatabase() and execute() return an error text that is empty on
 * success.
 */
#include "masterdata/databaseconnection.h"
#include "masterdata/sqlscript.h"

#include "testdataroot.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// The primary key makes a second row with the same k fail, which transactionRollsBackOnFailure()
// relies on.
const QString kSimpleTable = QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY)");

// The first 32 bytes of an Access file: a page header, then the format's name.
QByteArray accessHeader(const char *signature)
{
    // The length is given because the literal begins with a zero byte, which would otherwise end
    // it at once. The signature thus starts at byte 4; with "Standard Jet DB" the result has 4 +
    // 15 + 1 + 2048 = 2068 bytes.
    QByteArray bytes("\x00\x01\x00\x00", 4);
    bytes += signature;
    bytes += QByteArray(1, '\0');
    bytes += QByteArray(2048, '\x5a');
    return bytes;
}

QVariant pragmaValue(const DatabaseConnection &connection, const QString &pragma)
{
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA ") + pragma) || !query.next())
        return {};
    return query.value(0);
}

} // namespace

class TestDatabaseConnection : public QObject
{
    Q_OBJECT

private slots:
    void opensAnExistingDatabase();
    void connectionSettings_data();
    void connectionSettings();
    void connectionIsRemovedWhenClosed();
    void eachConnectionHasItsOwnName();
    void missingFileIsReportedAndNotCreated_data();
    void missingFileIsReportedAndNotCreated();
    void accessFileIsRefusedAndUnchanged_data();
    void accessFileIsRefusedAndUnchanged();
    void otherShortFilesAreNoAccessFiles_data();
    void otherShortFilesAreNoAccessFiles();
    void pathInTheSuitesForm();
    void pathWithCharactersOfAddresses_data();
    void pathWithCharactersOfAddresses();
    void newFileIsCreated();
    void newFileRefusesAnExistingFile();
    void transactionRollsBackOnFailure();
};

void TestDatabaseConnection::opensAnExistingDatabase()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB"));
    QDir().mkpath(QFileInfo(path).path());
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable + QStringLiteral("; INSERT INTO t VALUES ('a')")}),
             QString());

    const DatabaseConnection connection(path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    QCOMPARE(connection.error(), QString());
    QCOMPARE(connection.nativePath(), QDir::toNativeSeparators(path));
    // Declared after the connection, the query is destroyed before it. Qt warns when a connection
    // is removed while a query still uses it.
    QSqlQuery query(connection.database());
    QVERIFY(query.exec(QStringLiteral("SELECT k FROM t")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("a"));
}

void TestDatabaseConnection::connectionSettings_data()
{
    QTest::addColumn<QString>("pragma");
    QTest::addColumn<int>("value");
    // Both settings belong to a connection and are not stored in the file, so they have to be read
    // through the connection under test.
    QTest::newRow("foreign keys on") << QStringLiteral("foreign_keys") << 1;
    QTest::newRow("busy timeout") << QStringLiteral("busy_timeout")
                                  << DatabaseConnection::kBusyTimeoutMilliseconds;
}

void TestDatabaseConnection::connectionSettings()
{
    QFETCH(QString, pragma);
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("settings.MDB"));
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());
    const DatabaseConnection connection(path);
    QVERIFY(connection.isOpen());
    QTEST(pragmaValue(connection, pragma).toInt(), "value");
}

void TestDatabaseConnection::connectionIsRemovedWhenClosed()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("closed.MDB"));
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());
    // The list is compared with its earlier state and not with an empty one, so connections held
    // elsewhere in the process do not matter.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        const DatabaseConnection connection(path);
        QVERIFY(connection.isOpen());
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestDatabaseConnection::eachConnectionHasItsOwnName()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("twice.MDB"));
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());
    const DatabaseConnection first(path);
    const DatabaseConnection second(path);
    QVERIFY(first.isOpen() && second.isOpen());
    // Under a shared name Qt would replace the first connection with the second and leave the
    // first object without a working database.
    QVERIFY(first.database().connectionName() != second.database().connectionName());

    QSqlQuery insert(first.database());
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO t VALUES ('x')")));
    QSqlQuery count(second.database());
    // The insert ran outside a transaction and was committed at once, so the second connection
    // finds the row in the file.
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

void TestDatabaseConnection::missingFileIsReportedAndNotCreated_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("file") << QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB");
    QTest::newRow("folder") << QStringLiteral("QZ_FIRM09/BRESOLFT_FIRM09.MDB");
    // This path exists but is no file, as the test creates the folder for every row. It has to
    // give the same error as a missing file.
    QTest::newRow("a folder in the file's place") << QStringLiteral("QZ_FIRM01");
}

void TestDatabaseConnection::missingFileIsReportedAndNotCreated()
{
    QFETCH(QString, relativePath);
    TestDataRoot root;
    QDir().mkpath(root.path(QStringLiteral("QZ_FIRM01")));
    const QString path = root.path(relativePath);
    const QStringList before = QSqlDatabase::connectionNames();
    {
        // SQLite normally creates a missing file on opening, so the connection has to look for the
        // file first; otherwise a wrong path would leave an empty database behind.
        const DatabaseConnection connection(path);
        QVERIFY(!connection.isOpen());
        QCOMPARE(connection.error(), QStringLiteral("the database file does not exist"));
        QCOMPARE(connection.nativePath(), QDir::toNativeSeparators(path));
    }
    // isFile() is used and not exists(), because in the last row the folder is still there.
    QCOMPARE(QFileInfo(path).isFile(), false);
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestDatabaseConnection::accessFileIsRefusedAndUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Jet") << accessHeader("Standard Jet DB");
    QTest::newRow("ACE") << accessHeader("Standard ACE DB");
}

void TestDatabaseConnection::accessFileIsRefusedAndUnchanged()
{
    QFETCH(QByteArray, bytes);
    TestDataRoot root;
    const QString relative = QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB");
    root.writeBytes(relative, bytes);
    // Read after the file is written and compared once the connection is gone, so a write on
    // opening or closing would show. The journal check covers the file SQLite puts beside a
    // database while changing it.
    const QDateTime modified = QFileInfo(root.path(relative)).lastModified();
    {
        const DatabaseConnection connection(root.path(relative));
        QVERIFY(!connection.isOpen());
        QVERIFY2(connection.error().contains(QStringLiteral("Access database")), qPrintable(connection.error()));
        QVERIFY(connection.error().contains(QStringLiteral("migrated")));
    }
    QCOMPARE(root.readBytes(relative), bytes);
    QCOMPARE(QFileInfo(root.path(relative)).lastModified(), modified);
    QVERIFY(!QFileInfo::exists(root.path(relative + QStringLiteral("-journal"))));
}

void TestDatabaseConnection::otherShortFilesAreNoAccessFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // These 4 + 12 = 16 bytes end inside the name; a full match needs 4 + 15 = 19.
    QTest::newRow("shorter than the signature") << QByteArray("\x00\x01\x00\x00Standard Jet", 16);
    // At 20 bytes the file is long enough, but the name starts at byte 0 instead of byte 4.
    QTest::newRow("signature at byte 0") << QByteArray("Standard Jet DB\0\0\0\0\0", 20);
    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0", 16);
}

void TestDatabaseConnection::otherShortFilesAreNoAccessFiles()
{
    QFETCH(QByteArray, bytes);
    TestDataRoot root;
    root.writeBytes(QStringLiteral("file.MDB"), bytes);
    QVERIFY(!DatabaseConnection::isAccessFile(root.path(QStringLiteral("file.MDB"))));
}

void TestDatabaseConnection::pathInTheSuitesForm()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB"));
    QDir().mkpath(QFileInfo(path).path());
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());

    // The suite writes the folder in other cases than the installation holds it.
    const DatabaseConnection connection(root.dataRoot() + QStringLiteral("qz_firm01\\bresolft_firm01.mdb"));
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    // The reported path is the one found on disk: backslash and lower case are resolved to the
    // real names. The path above is joined without a separator, so dataRoot() has to end with one.
    QCOMPARE(connection.nativePath(), QDir::toNativeSeparators(path));
}

void TestDatabaseConnection::pathWithCharactersOfAddresses_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("blank") << QStringLiteral("Werk Süd");
    QTest::newRow("hash and percent") << QStringLiteral("Firma #1 100%");
    // Read as a URI, this would name a file "a" to be opened read-only, with the rest taken as
    // options. The hash and percent signs of the row above have a meaning there as well.
    QTest::newRow("question mark and equals") << QStringLiteral("a?mode=ro&b");
    QTest::newRow("colon and tilde") << QStringLiteral("a:b~c");
}

void TestDatabaseConnection::pathWithCharactersOfAddresses()
{
    QFETCH(QString, folder);
    TestDataRoot root;
    const QString path = root.path(folder + QStringLiteral("/BRESOLFT_FIRM01.MDB"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());

    const DatabaseConnection connection(path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    QSqlQuery insert(connection.database());
    // Opening alone would not reveal a read-only connection, so a row is written.
    QVERIFY2(insert.exec(QStringLiteral("INSERT INTO t VALUES ('written')")), qPrintable(insert.lastError().text()));
    // The database must be the only file in its folder, so no journal may remain after the insert.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QStringLiteral("BRESOLFT_FIRM01.MDB")});
}

void TestDatabaseConnection::newFileIsCreated()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("new.MDB"));
    {
        const DatabaseConnection connection(path, DatabaseConnection::Mode::NewFile);
        QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
        QSqlQuery query(connection.database());
        // SQLite may put off creating the file until something is stored, so a table is made
        // before the test looks for the file.
        QVERIFY(query.exec(kSimpleTable));
    }
    QVERIFY(QFileInfo(path).isFile());
}

void TestDatabaseConnection::newFileRefusesAnExistingFile()
{
    TestDataRoot root;
    const QByteArray bytes("not to be touched");
    // These bytes are no database, yet the error has to name the existing file and not its
    // content.
    root.writeBytes(QStringLiteral("old.MDB"), bytes);
    {
        const DatabaseConnection connection(root.path(QStringLiteral("old.MDB")),
                                            DatabaseConnection::Mode::NewFile);
        QVERIFY(!connection.isOpen());
        QCOMPARE(connection.error(), QStringLiteral("the file exists already"));
    }
    QCOMPARE(root.readBytes(QStringLiteral("old.MDB")), bytes);
}

void TestDatabaseConnection::transactionRollsBackOnFailure()
{
    TestDataRoot root;
    const QString path = root.path(QStringLiteral("transaction.MDB"));
    QCOMPARE(SqlScript::createDatabase(path, {kSimpleTable}), QString());
    const DatabaseConnection connection(path);
    // The function reports its outcome by the text it returns. The first insert gives an empty
    // one; the second repeats the key "a" and gives SQLite's UNIQUE message, on which
    // inTransaction() rolls back and passes the text on.
    const QString reason = connection.inTransaction([&] {
        // The query is local to the function, so its statement is finished before the rollback
        // begins.
        QSqlQuery query(connection.database());
        const QString first = connection.execute(query, QStringLiteral("INSERT INTO t VALUES (?)"),
                                                 {QStringLiteral("a")});
        return first.isEmpty() ? connection.execute(query, QStringLiteral("INSERT INTO t VALUES (?)"),
                                                    {QStringLiteral("a")})
                               : first;
    });
    QVERIFY2(reason.contains(QStringLiteral("UNIQUE")), qPrintable(reason));
    QSqlQuery count(connection.database());
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
    // The first insert succeeded on its own, so a count of 1 would mean that it was not undone
    // with the second.
    QCOMPARE(count.value(0).toInt(), 0);
}

// No widgets are used, so a QCoreApplication is enough; Qt needs it to find the SQL driver plugin.
QTEST_GUILESS_MAIN(TestDatabaseConnection)
#include "tst_databaseconnection.moc"
