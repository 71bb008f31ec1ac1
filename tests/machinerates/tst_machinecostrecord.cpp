/*
 * Inserts rows into Maschinenkosten of a test database, reads them with ReadMachineCostRecords and
 * compares the records field by field. Each test builds its own FirmDatabases for the backend
 * handed to the constructor, so rows of one test cannot reach another. The reader gets the
 * databases' state and answers with records or an error text; ok() has to be checked before the
 * records are used.
 */
#include "machinerates/machinecostrecord.h"

#include "bothbackends.h"
#include "firmdatabases.h"

#include <QtTest>

using namespace tarvin;
using tarvin::test::FirmDatabases;

// The machine cost records read from the firm's Maschinenkosten, each field into its
// place of the rate calculation.
class TestMachineCostRecord : public QObject
{
    Q_OBJECT

public:
    explicit TestMachineCostRecord(DatabaseBackend backend) : m_backend(backend) {}

private slots:
    void everyFieldReachesItsInput();
    void recordsInListOrder();
    void missingDatabaseIsReported();

private:
    const DatabaseBackend m_backend;
};

void TestMachineCostRecord::everyFieldReachesItsInput()
{
    FirmDatabases databases(m_backend);
    QVERIFY2(databases.error().isEmpty(), qPrintable(databases.error()));
    // Each number field gets a value of its own, so that a field read into the wrong
    // input shows.
    const QStringList fields{"S_Kraft_KN", "Grundpreis", "Zusatz_01_Kosten", "Zusatz_02_Kosten", "Zusatz_03_Kosten",
                             "Zusatz_04_Kosten", "Zinsen", "Flaeche", "Miete_/_FE", "Fix_Zusatzkosten1",
                             "Fix_Zusatzkosten2", "Stunden_1S", "Stunden_2S", "Stunden_3S", "Stunden_4S", "Stunden_5S",
                             "Kalk_Abschr_1S_J", "Kalk_Abschr_2S_J", "Kalk_Abschr_3S_J", "Kalk_Abschr_4S_J",
                             "Kalk_Abschr_5S_J", "Strom_/_KWh", "Stromanschlusswert_KW", "Stromanteil_%",
                             "Wasser_m3", "Wasser_K/E", "Wartung", "Var_Zusatzkosten1", "Var_Zusatzkosten2"};
    // The first three values belong to the columns named in the statement itself. The number
    // fields follow with their position in the list, so the expected values below can be counted
    // off: S_Kraft_KN is 1, Grundpreis 2, Var_Zusatzkosten2 29.
    QVariantList values{QStringLiteral("M 01"), QStringLiteral("Engel e-mac"), 1};
    for (int i = 0; i < fields.size(); ++i)
        values << double(i + 1);
    // Names such as Miete_/_FE are valid only in quotes, so the separator of the join closes one
    // quote and opens the next. Both markers are filled by one arg call, which does not search the
    // inserted names for further markers.
    const QString sql = QStringLiteral("INSERT INTO \"Maschinenkosten\" (\"Masch_Nr\", \"Bezeichnung\", "
                                       "\"Spritzgiessmaschine\", \"%1\") VALUES (?, ?, ?%2)")
                            .arg(fields.join(QStringLiteral("\", \"")), QStringLiteral(", ?").repeated(fields.size()));
    // 16 is the number under which FirmDatabases finds the database of Maschinenkosten. An empty
    // return text means success.
    QCOMPARE(databases.executeEach(16, sql, {values}), QString());

    const MachineCostRecords read = ReadMachineCostRecords(databases.state());
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.records.size(), 1);
    const MachineCostRecord &record = read.records.first();
    QCOMPARE(record.Masch_Nr, QStringLiteral("M 01"));
    QCOMPARE(record.Bezeichnung, QStringLiteral("Engel e-mac"));
    QVERIFY(record.TransferFlag);
    // The INSERT gives no ID; the first row of the table comes back as 1.
    QCOMPARE(record.ID.toInt(), 1);
    const MachineCostInputs &in = record.inputs;
    QCOMPARE(record.S_Kraft_KN, 1.0f);
    QCOMPARE(in.Grundpreis, 2.0f);
    // The arrays count from 1. Checking the first and the last element shows a shift by one place:
    // Zusatz_01_Kosten is the third field, Zusatz_04_Kosten the sixth.
    QCOMPARE(in.Zusatzkosten[1], 3.0f);
    QCOMPARE(in.Zusatzkosten[4], 6.0f);
    QCOMPARE(in.Zinsen, 7.0f);
    QCOMPARE(in.Flaeche, 8.0f);
    QCOMPARE(in.Miete, 9.0f);
    QCOMPARE(in.FixZusatzkosten[1], 10.0f);
    QCOMPARE(in.FixZusatzkosten[2], 11.0f);
    QCOMPARE(in.Stunden[1], 12.0f);
    QCOMPARE(in.Stunden[5], 16.0f);
    QCOMPARE(in.Abschreibungsjahre[1], 17.0f);
    QCOMPARE(in.Abschreibungsjahre[5], 21.0f);
    QCOMPARE(in.Strompreis, 22.0f);
    QCOMPARE(in.Stromanschlusswert, 23.0f);
    QCOMPARE(in.Stromanteil, 24.0f);
    QCOMPARE(in.WasserMenge, 25.0f);
    QCOMPARE(in.WasserPreis, 26.0f);
    QCOMPARE(in.Wartung, 27.0f);
    QCOMPARE(in.VarZusatzkosten[1], 28.0f);
    QCOMPARE(in.VarZusatzkosten[2], 29.0f);
}

void TestMachineCostRecord::recordsInListOrder()
{
    FirmDatabases databases(m_backend);
    // The keys go in unsorted and one is empty, so the order found below comes from the read and
    // not from the inserts.
    QVERIFY(databases.addKeys(16, {"300", QString(), "100"}));
    const MachineCostRecords read = ReadMachineCostRecords(databases.state());
    QVERIFY2(read.ok(), qPrintable(read.error));
    QStringList numbers;
    for (const MachineCostRecord &record : read.records)
        numbers << (record.Masch_Nr.isEmpty() ? QStringLiteral("-") : record.Masch_Nr);
    // The record without a number comes first, then the numbers ascending.
    QCOMPARE(numbers, (QStringList{"-", "100", "300"}));
    // A row that holds nothing but its key is still read, with the flag off.
    QVERIFY(!read.records.first().TransferFlag);
}

void TestMachineCostRecord::missingDatabaseIsReported()
{
    if (m_backend == DatabaseBackend::Postgresql)
        QSKIP("a case of database files");
    FirmDatabases databases(m_backend);
    // The file goes after the databases were set up, so the state still points to it and the
    // failure arises in the read.
    QVERIFY(QFile::remove(databases.nativePath(16)));
    const MachineCostRecords read = ReadMachineCostRecords(databases.state());
    QVERIFY(!read.ok());
    // Only the start is compared: path and table tell the user where to look, while the reason
    // after the colon is left open.
    QVERIFY2(read.error.startsWith(databases.nativePath(16) + QStringLiteral(", table Maschinenkosten: ")),
             qPrintable(read.error));
}

TARVIN_TEST_ON_BOTH_BACKENDS(TestMachineCostRecord)
#include "tst_machinecostrecord.moc"
