/*
 * Runs the installation's schema scripts, translated to PostgreSQL, on a test server and compares
 * the resulting tables with those of the SQLite files. initTestCase starts the server connection,
 * prepares the files and fills two schemas with unique names, which the tests then share and
 * cleanupTestCase drops. Statements whose rows nobody reads go through run(), which gives an empty
 * string on success and the error text otherwise.
 */
#include "masterdata/databaseconnection.h"
#include "masterdata/sqldialect.h"
#include "masterdata/tablecatalogue.h"

#include "firmdatabases.h"
#include "testserver.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace tarvin;
using tarvin::test::FirmDatabases;
using tarvin::test::TestServer;

// The schemas' PostgreSQL form on a real server: every table of the catalogue with
// the fields, in the order, that the SQLite database of the same scripts has.
class TestServerSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTableWithItsFields_data();
    void everyTableWithItsFields();
    void valuesKeepTheirTypes();

private:
    QString run(const QString &sql, const QVariantList &values = {});

    // Both stay null until initTestCase creates them, and may stay so when it fails early;
    // cleanupTestCase therefore tests the server before using it.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<FirmDatabases> m_files;
    // Names of the two schemas on the server, empty until initTestCase sets them. An empty name
    // tells the cleanup that there is nothing to drop.
    QString m_master;
    QString m_projects;
};

// A statement without values is executed directly; one with values is prepared, and the values are
// bound to its ? marks in list order. The query is local, so result rows are lost on return and a
// SELECT needs a query of its own.
QString TestServerSchema::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_server->database());
    // QPSQL prepares through PREPARE, which takes no statement that defines tables.
    if (values.isEmpty())
        return query.exec(sql) ? QString() : query.lastError().text();
    if (!query.prepare(sql))
        return query.lastError().text();
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() ? QString() : query.lastError().text();
}

void TestServerSchema::initTestCase()
{
    m_server = std::make_unique<TestServer>(QStringLiteral("serverschema"));
    QVERIFY2(m_server->error().isEmpty(), qPrintable(m_server->error()));
    m_files = std::make_unique<FirmDatabases>();
    QVERIFY2(m_files->error().isEmpty(), qPrintable(m_files->error()));
    // Both names are set before either schema is created. If the first script fails, the cleanup
    // still knows both, and its IF EXISTS covers the one never created.
    m_master = TestServer::uniqueSchema(QStringLiteral("master"));
    m_projects = TestServer::uniqueSchema(QStringLiteral("projects"));
    for (const auto &[script, schema] : {std::pair{QStringLiteral("master"), m_master},
                                         std::pair{QStringLiteral("projects"), m_projects}}) {
        QFile file(QStringLiteral(":/install/schema/%1.sql").arg(script));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SchemaStatements statements = TranslateSchema(QString::fromUtf8(file.readAll()), SqlDialect::Postgresql, schema);
        QVERIFY2(statements.ok(), qPrintable(statements.error));
        // The schema has to exist before the translated statements run, since they create their
        // tables in it. The statements keep the order of the script, and the first that fails ends
        // the set-up with its error text.
        QCOMPARE(run(QStringLiteral("CREATE SCHEMA \"%1\"").arg(schema)), QString());
        for (const QString &statement : statements.statements)
            QCOMPARE(run(statement), QString());
    }
}

// Copes with a set-up that stopped half-way: no server, or a server with an error, means no SQL.
// The schemas are dropped before m_server is reset because run() needs its database. CASCADE is
// needed because PostgreSQL does not drop a schema that still holds tables.
void TestServerSchema::cleanupTestCase()
{
    if (m_server && m_server->error().isEmpty()) {
        for (const QString &schema : {m_master, m_projects}) {
            if (!schema.isEmpty())
                run(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(schema));
        }
    }
    m_server.reset();
    m_files.reset();
}

void TestServerSchema::everyTableWithItsFields_data()
{
    QTest::addColumn<int>("number");
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        if (entry.isTable())
            QTest::newRow(qPrintable(entry.Table)) << entry.TabellenNr;
    }
}

// The expected names come from the SQLite file's own record, not from a list kept here, so a
// column added to the script needs no change in this test.
void TestServerSchema::everyTableWithItsFields()
{
    QFETCH(int, number);
    const CatalogueEntry &entry = *TableCatalogue::entry(number);
    const DatabaseConnection file(m_files->nativePath(number));
    const QSqlRecord fileFields = file.database().record(entry.Table);
    QStringList expected;
    for (int i = 0; i < fileFields.count(); ++i)
        expected << fileFields.fieldName(i);
    // A table unknown to the file gives an empty record. Without this check, a table absent on
    // both sides would compare as two equal empty lists.
    QVERIFY(!expected.isEmpty());

    QSqlQuery query(m_server->database());
    // The table name is compared with its case, so only a table created under a quoted name is
    // found. ORDER BY is essential: without it the server may return the columns in any order, and
    // the comparison is one of order.
    QVERIFY(query.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                         "WHERE table_schema = ? AND table_name = ? ORDER BY ordinal_position")));
    query.addBindValue(entry.Database == DatabaseKind::Master ? m_master : m_projects);
    query.addBindValue(entry.Table);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QStringList onServer;
    while (query.next())
        onServer << query.value(0).toString();
    QCOMPARE(onServer, expected);
}

void TestServerSchema::valuesKeepTheirTypes()
{
    // The quotes keep the capitals; PostgreSQL would fold an unquoted Maschinenkosten to lower
    // case and not find the table.
    const QString table = QStringLiteral("\"%1\".\"Maschinenkosten\"").arg(m_master);
    QCOMPARE(run(QStringLiteral("INSERT INTO %1 (\"Masch_Nr\", \"Grundpreis\", \"Spritzgiessmaschine\") VALUES (?, ?, ?)")
                     .arg(table),
                 {QStringLiteral("Müller 1"), 95000.25, 1}),
             QString());
    // A text where a number belongs is refused, as SQLite's STRICT tables do.
    QVERIFY(!run(QStringLiteral("INSERT INTO %1 (\"Masch_Nr\", \"Grundpreis\") VALUES (?, ?)").arg(table),
                 {QStringLiteral("2"), QStringLiteral("viel")})
                 .isEmpty());
    QSqlQuery query(m_server->database());
    QVERIFY(query.exec(QStringLiteral("SELECT \"ID\", \"Masch_Nr\", \"Grundpreis\", \"Spritzgiessmaschine\" FROM %1").arg(table)));
    QVERIFY(query.next());
    // The INSERT gives no ID, so a value of at least 1 shows that the server numbers the records
    // itself.
    QVERIFY(query.value(0).toLongLong() >= 1);
    QCOMPARE(query.value(1).toString(), QStringLiteral("Müller 1"));
    QCOMPARE(query.value(2).toDouble(), 95000.25);
    QCOMPARE(query.value(3).toInt(), 1);
    // One row only: the refused INSERT left nothing behind. This also means that no other test may
    // leave records in this table.
    QVERIFY(!query.next());
}

QTEST_GUILESS_MAIN(TestServerSchema)
#include "tst_serverschema.moc"
