/*
 * Checks which field of the machine cost table belongs to which automatic value number, and that
 * writing chosen values reaches every record. Before each test, and before each data row, init()
 * builds new databases with three records of known content, and cleanup() drops them. A test may
 * therefore overwrite values or even delete a database file without disturbing the others.
 */
#include "machinerates/automaticvalues.h"

#include "firmdatabases.h"
#include "machinerates/machinecostrecord.h"

#include <QtTest>

using namespace tarvin;
using tarvin::test::FirmDatabases;

// The automatic values written into every machine cost record.
class TestAutomaticValues : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldOfEveryValue_data();
    void fieldOfEveryValue();
    void chosenValuesGoIntoEveryRecord();
    void nothingChosenCountsTheRecords();
    void missingDatabaseIsNamed();

private:
    std::unique_ptr<FirmDatabases> m_databases;
};

void TestAutomaticValues::init()
{
    m_databases = std::make_unique<FirmDatabases>();
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
    QVERIFY(m_databases->addKeys(kMachineCostTable, {"1", "2", "3"}));
    // The single set of parameters runs the statement once; having no WHERE clause, it gives all
    // three records the same starting values.
    QCOMPARE(m_databases->executeEach(kMachineCostTable, "UPDATE Maschinenkosten SET Zinsen = ?, Stunden_1S = ?",
                                      {{6.5, 1000.0}}),
             QString());
}

void TestAutomaticValues::cleanup() { m_databases.reset(); }

void TestAutomaticValues::fieldOfEveryValue_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("field");
    // Numbers 1 to 5 and 6 to 10 are two runs of five numbered fields, tested at their first and
    // last member; 11 to 15 are separate fields, each with its own row.
    QTest::newRow("1") << 1 << "Kalk_Abschr_1S_J";
    QTest::newRow("5") << 5 << "Kalk_Abschr_5S_J";
    QTest::newRow("6") << 6 << "Stunden_1S";
    QTest::newRow("10") << 10 << "Stunden_5S";
    QTest::newRow("11") << 11 << "Zinsen";
    QTest::newRow("12") << 12 << "Miete_/_FE";
    QTest::newRow("13") << 13 << "Wasser_K/E";
    QTest::newRow("14") << 14 << "Strom_/_KWh";
    QTest::newRow("15") << 15 << "Wartung";
    // 0 and 16 lie just outside the valid range and must give an empty name.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("16") << 16 << "";
}

void TestAutomaticValues::fieldOfEveryValue()
{
    QFETCH(int, number);
    QTEST(AutomaticValueField(number), "field");
}

void TestAutomaticValues::chosenValuesGoIntoEveryRecord()
{
    const TableResult written = WriteAutomaticValues(m_databases->state(), {{11, 7.5}, {2, 9.0}});
    QVERIFY2(written.ok(), qPrintable(written.error));
    // The count is that of the records, not of the values written: two values in three records
    // still give 3.
    QCOMPARE(written.count, 3);
    QCOMPARE(m_databases->column(kMachineCostTable, "Zinsen"), (QStringList{"7.5", "7.5", "7.5"}));
    QCOMPARE(m_databases->column(kMachineCostTable, "Kalk_Abschr_2S_J"), (QStringList{"9", "9", "9"}));
    // What was not chosen stays.
    QCOMPARE(m_databases->column(kMachineCostTable, "Stunden_1S"), (QStringList{"1000", "1000", "1000"}));
}

// An empty choice is no error: the records are still counted, but their values stay as init() set
// them.
void TestAutomaticValues::nothingChosenCountsTheRecords()
{
    const TableResult written = WriteAutomaticValues(m_databases->state(), {});
    QVERIFY2(written.ok(), qPrintable(written.error));
    QCOMPARE(written.count, 3);
    QCOMPARE(m_databases->column(kMachineCostTable, "Zinsen"), (QStringList{"6.5", "6.5", "6.5"}));
}

void TestAutomaticValues::missingDatabaseIsNamed()
{
    // remove() succeeds only if the file existed and could be deleted, so a wrong path cannot make
    // this test pass by accident.
    QVERIFY(QFile::remove(m_databases->nativePath(kMachineCostTable)));
    const TableResult written = WriteAutomaticValues(m_databases->state(), {{11, 7.5}});
    QVERIFY(!written.ok());
    QVERIFY2(written.error.contains(QStringLiteral("Maschinenkosten")), qPrintable(written.error));
}

QTEST_MAIN(TestAutomaticValues)
#include "tst_automaticvalues.moc"
