/*
 * Hands records to TransferRates and checks both the returned result and what the tables hold
 * afterwards. Records with TransferFlag go to SpritzgiessMaschinen1 in database 1, the others to
 * Fertigung_Maschinen in database 12. The last argument turns the call into a dry run, which fills
 * the result but leaves the tables alone. Every test function gets databases of its own from init,
 * and cleanup drops them again.
 */
#include "machinerates/ratetransfer.h"

#include "bothbackends.h"
#include "firmdatabases.h"

#include <QtTest>

using namespace tarvin;
using tarvin::test::FirmDatabases;

// The transfer of hourly rates into the machine tables of the firm's databases.
class TestRateTransfer : public QObject
{
    Q_OBJECT

public:
    explicit TestRateTransfer(DatabaseBackend backend) : m_backend(backend) {}

private slots:
    void init();
    void cleanup();

    void addsEveryMachineToItsTable();
    void updatesAndKeepsAClampingForce();
    void machineWithoutNumberIsSkipped();
    void dryRunWritesNothing();

private:
    static MachineCostRecord machine(const QString &number, bool flagged, float force, float basePrice);

    const DatabaseBackend m_backend;
    std::unique_ptr<FirmDatabases> m_databases;
};

void TestRateTransfer::init()
{
    m_databases = std::make_unique<FirmDatabases>(m_backend);
    // A failure here makes Qt Test leave out the test function, so no test runs on databases that
    // were not set up.
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
}

void TestRateTransfer::cleanup() { m_databases.reset(); }

// Builds a record whose shift models all have years and hours above 0: 12, 10, 8, 6 and 4 years,
// 1700 to 8500 hours. No rate is therefore 0 for lack of a divisor. Taken per hour, the
// maintenance of 1.234 is the whole of the variable costs.
MachineCostRecord TestRateTransfer::machine(const QString &number, bool flagged, float force, float basePrice)
{
    MachineCostRecord record;
    record.Masch_Nr = number;
    record.Bezeichnung = QStringLiteral("Maschine ") + number;
    record.TransferFlag = flagged;
    record.S_Kraft_KN = force;
    record.inputs.Grundpreis = basePrice;
    record.inputs.Zinsen = 8.5f;
    record.inputs.Wartung = 1.234f;
    for (int j = 1; j <= kShiftModels; ++j) {
        record.inputs.Abschreibungsjahre[j] = float(14 - 2 * j);
        record.inputs.Stunden[j] = float(1700 * j);
    }
    return record;
}

void TestRateTransfer::addsEveryMachineToItsTable()
{
    // The kinds alternate, so the split has to go by the flag of each record and not by its
    // position.
    const QList<MachineCostRecord> records{machine("S1", true, 500, 100000), machine("F1", false, 0, 20000),
                                           machine("S2", true, 800, 300000)};
    const RateTransferResult result = TransferRates(m_databases->state(), records, false, false);
    QVERIFY2(result.ok(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.spritzgiessmaschinen1, 2);
    QCOMPARE(result.ftMaschine, 1);
    QCOMPARE(m_databases->keys(1), (QStringList{"S1", "S2"}));
    QCOMPARE(m_databases->keys(12), QStringList{"F1"});
    QCOMPARE(m_databases->column(1, "S_Kraft_KN"), (QStringList{"500", "800"}));
    // A new row gets 0 in fields for which the record has no value.
    QCOMPARE(m_databases->column(1, "GK_Spritzen"), (QStringList{"0", "0"}));
    QCOMPARE(m_databases->column(1, "E_Hoehe"), (QStringList{"0", "0"}));
    QCOMPARE(m_databases->column(12, "Bezeichnung"), QStringList{"Maschine F1"});
    // The rates as the sheet shows them, three decimals.
    const HourlyRates s2 = CalculateHourlyRates(records[2].inputs, false);
    // The column is read in key order, so last() is S2, the same machine as records[2].
    QCOMPARE(QString::number(m_databases->column(1, "K_VOLL_S3").last().toDouble(), 'f', 3), s2.fullText(3));
    QCOMPARE(QString::number(m_databases->column(1, "K_VAR_S5").last().toDouble(), 'f', 3), s2.variableText(5));
    // Compared without formatting, to show that the rounded rate is what is stored: 1.234 in
    // single precision, widened to double, would read 1.23399997.
    QCOMPARE(m_databases->column(1, "K_VAR_S5").last(), QString::number(s2.variableText(5).toDouble()));
    const HourlyRates f1 = CalculateHourlyRates(records[1].inputs, false);
    QCOMPARE(QString::number(m_databases->column(12, "FT_Maschine_Voll_S1").first().toDouble(), 'f', 3), f1.fullText(1));
    // An added machine has no old rates. The optional stays empty instead of holding zeros, which
    // would look like stored rates.
    QVERIFY(result.changes.first().added);
    QVERIFY(!result.changes.first().oldFull);
}

void TestRateTransfer::updatesAndKeepsAClampingForce()
{
    // S1 already has a clamping force, S2 has 0, which counts as not set.
    QCOMPARE(m_databases->executeEach(1, "INSERT INTO \"SpritzgiessMaschinen1\" (\"Masch_NR\", \"S_Kraft_KN\", \"K_VOLL_S1\", \"E_Hoehe\") VALUES (?, ?, ?, ?)",
                                      {{"S1", 250.0, 99.0, 7.0}, {"S2", 0.0, 1.0, 7.0}}),
             QString());
    const RateTransferResult result =
        TransferRates(m_databases->state(), {machine("S1", true, 500, 100000), machine("S2", true, 800, 100000)}, true, false);
    QVERIFY2(result.ok(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.spritzgiessmaschinen1, 2);
    // S1 keeps its 250 although the record says 500; S2 takes the 800.
    QCOMPARE(m_databases->column(1, "S_Kraft_KN"), (QStringList{"250", "800"}));
    // Fields of the machine that the transfer does not write stay.
    QCOMPARE(m_databases->column(1, "E_Hoehe"), (QStringList{"7", "7"}));
    const RateChange &first = result.changes.first();
    QVERIFY(!first.added);
    QCOMPARE((*first.oldFull)[1], 99.0);
    // The reported new rate is exactly the stored one, so a preview built from the changes shows
    // what will be written.
    QCOMPARE(m_databases->column(1, "K_VOLL_S1").first().toDouble(), first.newFull[1]);
}

void TestRateTransfer::machineWithoutNumberIsSkipped()
{
    // A number of one blank counts as no number, just like an empty one. Skipped records are
    // counted, but they are no failure: ok() stays true and the remaining machine is transferred.
    const RateTransferResult result = TransferRates(
        m_databases->state(), {machine(" ", true, 1, 1000), machine(QString(), true, 1, 1000), machine("S3", true, 1, 1000)},
        false, false);
    QVERIFY2(result.ok(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.skipped, 2);
    QCOMPARE(result.spritzgiessmaschinen1, 1);
    QCOMPARE(m_databases->keys(1), QStringList{"S3"});
}

void TestRateTransfer::dryRunWritesNothing()
{
    QCOMPARE(m_databases->executeEach(12, "INSERT INTO \"Fertigung_Maschinen\" (\"FT_MASCHINE_ID\", \"FT_Maschine_Var_S2\") VALUES (?, ?)",
                                      {{"F1", 3.5}}),
             QString());
    const RateTransferResult result =
        TransferRates(m_databases->state(), {machine("F1", false, 0, 5000), machine("S9", true, 1, 1000)}, false, true);
    QVERIFY2(result.ok(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.changes.size(), 2);
    // In a dry run the counters say what would be written.
    QCOMPARE(result.ftMaschine, 1);
    QCOMPARE(m_databases->keys(1), QStringList());
    QCOMPARE(m_databases->column(12, "FT_Maschine_Var_S2"), QStringList{"3.5"});
    // The changes are grouped by table, injection machines first: F1 was handed over first but
    // comes last.
    const RateChange &kept = result.changes.last();
    QCOMPARE(kept.table, QStringLiteral("Fertigung_Maschinen"));
    // The old rates are read in a dry run too. Index 2 is the shift model of FT_Maschine_Var_S2.
    QCOMPARE((*kept.oldVariable)[2], 3.5);
}

TARVIN_TEST_ON_BOTH_BACKENDS(TestRateTransfer)
#include "tst_ratetransfer.moc"
