/*
 * Feeds hand-made inputs to CalculateHourlyRates and compares the results with figures worked out
 * by hand, with no database involved. Each case starts from exampleMachine, overwrites just the
 * inputs it is about and calculates again, so the cases share no state. The bool argument decides
 * whether maintenance is an amount per hour or a percentage of the base price per year. Amounts
 * are mostly compared as RateText strings of three decimals, so binary noise behind the third
 * decimal does not matter.
 */
#include "machinerates/hourlyrate.h"

#include <QtTest>

using namespace tarvin;

// The hourly-rate calculation of a machine cost record, on the figures of a
// machine the suite's own examples use.
class TestHourlyRate : public QObject
{
    Q_OBJECT

private slots:
    void fixedCostsOfTheFiveShiftModels();
    void variableCostsAndFullRate_data();
    void variableCostsAndFullRate();
    void noDepreciationPeriodOrHours();
    void investmentAndRatesKeepSinglePrecision();
};

namespace {

// Inputs not set here keep their defaults. The first case relies on that: with no variable cost
// set, it expects variable costs of 0.000.
MachineCostInputs exampleMachine()
{
    MachineCostInputs machine;
    machine.Grundpreis = 100000;
    machine.Zinsen = 8.5f;
    machine.Flaeche = 20;
    machine.Miete = 3.5f;
    const float years[] = {12, 8, 6, 4, 2};
    const float hours[] = {1700, 3400, 5100, 6000, 7000};
    // The shift models count from 1 in the inputs and from 0 in the local arrays, hence j - 1.
    for (int j = 1; j <= kShiftModels; ++j) {
        machine.Abschreibungsjahre[j] = years[j - 1];
        machine.Stunden[j] = hours[j - 1];
    }
    return machine;
}

QString threeDecimals(double value) { return RateText(value); }

} // namespace

void TestHourlyRate::fixedCostsOfTheFiveShiftModels()
{
    const HourlyRates rates = CalculateHourlyRates(exampleMachine(), false);
    QCOMPARE(rates.Investment, 100000.0f);
    // Interest is charged on half the investment: 100000 / 2 at 8.5 % gives 4250. Rent is monthly:
    // 20 * 3.5 * 12 = 840.
    QCOMPARE(threeDecimals(rates.InterestPerYear), QStringLiteral("4250.000"));
    QCOMPARE(threeDecimals(rates.RentPerYear), QStringLiteral("840.000"));
    // The rate is 100 divided by the years, 100 / 12 = 8.3 %, and the amount is the investment
    // divided by the years.
    const QStringList rate{"8.3", "12.5", "16.7", "25.0", "50.0"};
    const QStringList depreciation{"8333.333", "12500.000", "16666.667", "25000.000", "50000.000"};
    for (int j = 1; j <= kShiftModels; ++j) {
        QCOMPARE(QString::number(rates.DepreciationRate[j], 'f', 1), rate[j - 1]);
        QCOMPARE(threeDecimals(rates.DepreciationPerYear[j]), depreciation[j - 1]);
    }
    // 8333.333 depreciation + 4250 interest + 840 rent = 13423.333 a year, over 1700 hours 7.896.
    QCOMPARE(threeDecimals(rates.FixedPerYear[1]), QStringLiteral("13423.333"));
    QCOMPARE(threeDecimals(rates.FixedPerHour[1]), QStringLiteral("7.896"));
    // Without variable costs the full rate is the fixed costs per hour.
    QCOMPARE(rates.fullText(1), QStringLiteral("7.896"));
    QCOMPARE(rates.variableText(1), QStringLiteral("0.000"));
}

void TestHourlyRate::variableCostsAndFullRate_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<float>("wartung");
    QTest::addColumn<QString>("maintenance1");
    QTest::addColumn<QString>("maintenance5");
    QTest::newRow("maintenance per hour") << false << 3.4f << "3.400" << "3.400";
    // 3.4 % a year of the base price (not of the investment) over the hours.
    QTest::newRow("maintenance in percent") << true << 3.4f << "2.000" << "0.486";
}

void TestHourlyRate::variableCostsAndFullRate()
{
    QFETCH(bool, percent);
    QFETCH(float, wartung);
    MachineCostInputs machine = exampleMachine();
    machine.Zusatzkosten[1] = 20000; // in the investment, not in the maintenance
    machine.Stromanschlusswert = 100;
    machine.Stromanteil = 60;
    machine.Strompreis = 0.09f;
    machine.WasserMenge = 0.5f;
    machine.WasserPreis = 1.2f;
    machine.Wartung = wartung;
    machine.VarZusatzkosten[1] = 0.25f;
    machine.VarZusatzkosten[2] = 0.05f;
    const HourlyRates rates = CalculateHourlyRates(machine, percent);
    QCOMPARE(threeDecimals(rates.PowerPerHour), QStringLiteral("5.400"));
    QCOMPARE(threeDecimals(rates.WaterPerHour), QStringLiteral("0.600"));
    QTEST(threeDecimals(rates.MaintenancePerHour[1]), "maintenance1");
    QTEST(threeDecimals(rates.MaintenancePerHour[5]), "maintenance5");
    for (int j = 1; j <= kShiftModels; ++j) {
        // Power is 100 * 60 % * 0.09 = 5.4, water 0.5 * 1.2 = 0.6, and the two additional costs
        // add up to 0.3.
        const double variable = 5.4 + 0.6 + rates.MaintenancePerHour[j] + 0.3;
        QCOMPARE(rates.variableText(j), threeDecimals(variable));
        // The sum is narrowed to float before it becomes text, because a rate held in single
        // precision can round to another third decimal than the double.
        QCOMPARE(rates.fullText(j), threeDecimals(float(rates.FixedPerYear[j] / machine.Stunden[j] + variable)));
    }
}

void TestHourlyRate::noDepreciationPeriodOrHours()
{
    MachineCostInputs machine = exampleMachine();
    machine.Abschreibungsjahre[2] = 0;
    machine.Stunden[3] = 0;
    machine.Wartung = 3.4f;
    // This reference has no maintenance costs, so only its fixed costs can be compared with those
    // of the changed machine.
    const HourlyRates with = CalculateHourlyRates(exampleMachine(), true);
    const HourlyRates rates = CalculateHourlyRates(machine, true);
    // A zero divisor has to give exactly 0, not infinity or NaN, and must not spoil the sums of
    // its shift model.
    QCOMPARE(rates.DepreciationRate[2], 0.0);
    QCOMPARE(rates.DepreciationPerYear[2], 0.0);
    QCOMPARE(rates.FixedPerHour[3], 0.0);
    QCOMPARE(rates.FullRate[3], 0.0f);
    QCOMPARE(rates.MaintenancePerHour[3], 0.0);
    QCOMPARE(rates.fullText(3), QStringLiteral("0.000"));
    // The other shift models are as they were, but for the maintenance now set.
    QCOMPARE(rates.FixedPerYear[1], with.FixedPerYear[1]);
    QCOMPARE(rates.FixedPerHour[4], with.FixedPerHour[4]);
}

void TestHourlyRate::investmentAndRatesKeepSinglePrecision()
{
    MachineCostInputs machine = exampleMachine();
    machine.Grundpreis = 123456.7f;
    machine.Zusatzkosten[2] = 0.1f;
    const HourlyRates rates = CalculateHourlyRates(machine, false);
    // The terms are added as doubles and rounded to float once. Near 123456.7 neighbouring floats
    // lie about 0.008 apart, so the 0.1 is not lost.
    QCOMPARE(rates.Investment, float(double(123456.7f) + double(0.1f)));
    QCOMPARE(RateText(0.5), QStringLiteral("0.500"));
    QCOMPARE(RateText(13.2), QStringLiteral("13.200"));
}

QTEST_GUILESS_MAIN(TestHourlyRate)
#include "tst_hourlyrate.moc"
