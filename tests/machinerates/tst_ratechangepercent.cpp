/*
 * Runs RateChangePercent and IsMarkedRateChange over one table of old and new rates. The
 * percentage is relative to the old rate and exists only if that is not 0. A change is marked
 * beyond 10 % in either direction, and also where there is nothing to measure it against, except
 * for 0 staying 0.
 */
#include "machinerates/ratechangepercent.h"

#include <QtTest>

using namespace tarvin;

// The change of a rate in percent and which changes are pointed out before the
// transfer writes them.
class TestRateChangePercent : public QObject
{
    Q_OBJECT

private slots:
    void percentAndMark_data();
    void percentAndMark();
};

void TestRateChangePercent::percentAndMark_data()
{
    QTest::addColumn<bool>("hasOld");
    QTest::addColumn<double>("oldRate");
    QTest::addColumn<double>("newRate");
    QTest::addColumn<bool>("hasPercent");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("marked");

    QTest::newRow("+5 %") << true << 12.0 << 12.6 << true << 5.0 << false;
    QTest::newRow("exactly +10 %") << true << 10.0 << 11.0 << true << 10.0 << false;
    // Held in binary a trace above 10 %.
    QTest::newRow("exactly +10 % of 13.200") << true << 13.2 << 14.52 << true << 10.0 << false;
    QTest::newRow("exactly -10 %") << true << 12.0 << 10.8 << true << -10.0 << false;
    QTest::newRow("+10.1 %") << true << 10.0 << 11.01 << true << 10.1 << true;
    // (11.0 - 12.5) / 12.5 = -12 %: the sign stays in the percentage, the mark goes by the size.
    QTest::newRow("-12 %") << true << 12.5 << 11.0 << true << -12.0 << true;
    QTest::newRow("unchanged") << true << 7.896 << 7.896 << true << 0.0 << false;
    QTest::newRow("old 0, new 0") << true << 0.0 << 0.0 << false << 0.0 << false;
    QTest::newRow("old 0, new 5") << true << 0.0 << 5.0 << false << 0.0 << true;
    // A missing old rate is not the same as an old rate of 0: here even a new rate of 0 is marked.
    QTest::newRow("no old value") << false << 0.0 << 5.0 << false << 0.0 << true;
    QTest::newRow("no old value, new 0") << false << 0.0 << 0.0 << false << 0.0 << true;
}

void TestRateChangePercent::percentAndMark()
{
    QFETCH(bool, hasOld);
    QFETCH(double, oldRate);
    QFETCH(double, newRate);
    QFETCH(bool, hasPercent);
    QFETCH(double, percent);
    QFETCH(bool, marked);

    const std::optional<double> old = hasOld ? std::optional<double>(oldRate) : std::nullopt;
    if (hasOld) {
        // RateChangePercent takes plain numbers, so it is asked only where an old rate exists. The
        // mark takes the optional and covers both cases.
        const std::optional<double> change = RateChangePercent(oldRate, newRate);
        QCOMPARE(change.has_value(), hasPercent);
        // An absolute tolerance also works for an expected 0, where a relative one would demand
        // equality.
        if (hasPercent)
            QVERIFY2(std::abs(*change - percent) < 1e-9, qPrintable(QString::number(*change, 'g', 17)));
    }
    QCOMPARE(IsMarkedRateChange(old, newRate), marked);
}

QTEST_GUILESS_MAIN(TestRateChangePercent)
#include "tst_ratechangepercent.moc"
