/*
 * Feeds calculated hourly rates to the chart widget and checks the Qt Charts objects and the
 * pixels that result. Input starts in machine(), where a test may change a field, passes through
 * ratesOf() and goes into showRates(); barSets(), valueAxis() and pixelsOf() then read the outcome
 * back from the widget. The widget is rebuilt and labelled before each test function and data row,
 * so no test sees another's rates. Rates are indexed from shift model 1 and bars from 0, so model
 * j is bar j - 1.
 */
#include "machinerates/hourlyrate.h"
#include "machinerates/ui/hourlyratechart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtTest>

using namespace tarvin;

// The chart of a machine cost record's hourly rates, read back from what it draws.
class TestHourlyRateChart : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void barsStackFixedBelowVariableUpToTheFullRate();
    void shiftModelWithoutHoursShowsNoBar();
    void secondRecordReplacesTheFirst();
    void labelsAndLegend();
    void valueAxisFitsTheLargestBar_data();
    void valueAxisFitsTheLargestBar();
    void drawsTheBarsHeadless();
    void screenshotWhenAsked();

private:
    QChart *chart() const { return m_chart->findChild<QChartView *>()->chart(); }
    QList<QBarSet *> barSets() const;
    QValueAxis *valueAxis() const;
    int pixelsOf(const QColor &colour) const;

    std::unique_ptr<HourlyRateChart> m_chart;
};

namespace {

// A machine with fixed and variable costs in every shift model.
MachineCostInputs machine(float basePrice)
{
    MachineCostInputs inputs;
    inputs.Grundpreis = basePrice;
    inputs.Zinsen = 8.5f;
    inputs.Flaeche = 20;
    inputs.Miete = 3.5f;
    inputs.Stromanschlusswert = 100;
    inputs.Stromanteil = 60;
    inputs.Strompreis = 0.09f;
    inputs.Wartung = 3.4f;
    const float years[] = {12, 8, 6, 4, 2};
    const float hours[] = {1700, 3400, 5100, 6000, 7000};
    // The inputs are filled from index 1 while the two arrays start at 0, so model 3 takes 6 years
    // and 5100 hours. Both arrays hold five values, which kShiftModels must not exceed.
    for (int j = 1; j <= kShiftModels; ++j) {
        inputs.Abschreibungsjahre[j] = years[j - 1];
        inputs.Stunden[j] = hours[j - 1];
    }
    return inputs;
}

HourlyRates ratesOf(const MachineCostInputs &inputs) { return CalculateHourlyRates(inputs, false); }

QStringList shiftModelTexts()
{
    QStringList texts;
    for (int j = 1; j <= kShiftModels; ++j)
        texts << QStringLiteral("%1 Schicht").arg(j);
    return texts;
}

} // namespace

void TestHourlyRateChart::init()
{
    // Rendering without a display must not complain.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // The pattern above matches any message of at least one character and lasts for one test
    // function only. It is therefore set in init(), and before the widget is built, so that
    // warnings from the constructor count too.
    m_chart = std::make_unique<HourlyRateChart>();
    m_chart->setLabels(QStringLiteral("Maschinenstundensatz (Vollkosten)"), QStringLiteral("Fixe Kosten"),
                       QStringLiteral("Variable Kosten"), shiftModelTexts());
    m_chart->resize(800, 500);
}

// Gives an empty list unless the chart holds exactly one series and that is a stacked one, so a
// size check in a test also fails on a second or a wrong series. The sets stack in list order:
// fixed costs at index 0 are at the bottom.
QList<QBarSet *> TestHourlyRateChart::barSets() const
{
    const QList<QAbstractSeries *> series = chart()->series();
    if (series.size() != 1 || !qobject_cast<QStackedBarSeries *>(series.first()))
        return {};
    return static_cast<QStackedBarSeries *>(series.first())->barSets();
}

QValueAxis *TestHourlyRateChart::valueAxis() const
{
    const QList<QAbstractAxis *> axes = chart()->axes(Qt::Vertical);
    // Null stands for a missing axis, a second one or one of another type.
    return axes.size() == 1 ? qobject_cast<QValueAxis *>(axes.first()) : nullptr;
}

// Renders the widget without showing it and counts exact colour matches, so blended pixels at
// smoothed edges are left out. The counts are fit for comparing with each other, not as exact
// areas.
int TestHourlyRateChart::pixelsOf(const QColor &colour) const
{
    const QImage image = m_chart->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

void TestHourlyRateChart::barsStackFixedBelowVariableUpToTheFullRate()
{
    const HourlyRates rates = ratesOf(machine(100000));
    m_chart->showRates(rates);
    const QList<QBarSet *> sets = barSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets[0]->label(), QStringLiteral("Fixe Kosten"));
    QCOMPARE(sets[1]->label(), QStringLiteral("Variable Kosten"));
    for (int j = 1; j <= kShiftModels; ++j) {
        QCOMPARE(sets[0]->count(), kShiftModels);
        QCOMPARE(sets[0]->at(j - 1), rates.FixedPerHour[j]);
        // The segment is not compared with VariablePerHour: it has to fill the gap between the
        // fixed costs and the full rate. Qt Test allows doubles a relative difference of about
        // 1e-12, so the sum below must meet the full rate itself.
        QVERIFY(sets[1]->at(j - 1) > 0);
        // The bar's top is the full rate.
        QCOMPARE(sets[0]->at(j - 1) + sets[1]->at(j - 1), double(rates.FullRate[j]));
    }
}

void TestHourlyRateChart::shiftModelWithoutHoursShowsNoBar()
{
    MachineCostInputs inputs = machine(100000);
    // Shift model 3 is bar 2. Its variable costs per hour stay above zero, so they would still
    // draw a segment if the chart did not hide a model without hours. Bar 1 is checked as well, to
    // show that the neighbour keeps its height.
    inputs.Stunden[3] = 0;
    const HourlyRates rates = ratesOf(inputs);
    QVERIFY(rates.VariablePerHour[3] > 0); // costs per hour that need no hours
    m_chart->showRates(rates);
    const QList<QBarSet *> sets = barSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets[0]->at(2), 0.0);
    QCOMPARE(sets[1]->at(2), 0.0);
    QCOMPARE(sets[0]->at(1), rates.FixedPerHour[2]);
    QCOMPARE(sets[0]->at(1) + sets[1]->at(1), double(rates.FullRate[2]));
}

void TestHourlyRateChart::secondRecordReplacesTheFirst()
{
    m_chart->showRates(ratesOf(machine(100000)));
    const QList<QBarSet *> first = barSets();
    const HourlyRates second = ratesOf(machine(250000));
    m_chart->showRates(second);
    const QList<QBarSet *> sets = barSets();
    // The lists hold pointers, so this demands the very same QBarSet objects: new values go into
    // the existing sets.
    QCOMPARE(sets, first);
    for (int j = 1; j <= kShiftModels; ++j) {
        // Appending instead of replacing would leave twice kShiftModels values here, with the
        // first record's still in front.
        QCOMPARE(sets[0]->count(), kShiftModels);
        QCOMPARE(sets[1]->count(), kShiftModels);
        QCOMPARE(sets[0]->at(j - 1), second.FixedPerHour[j]);
        QCOMPARE(sets[0]->at(j - 1) + sets[1]->at(j - 1), double(second.FullRate[j]));
    }
}

void TestHourlyRateChart::labelsAndLegend()
{
    QCOMPARE(chart()->title(), QStringLiteral("Maschinenstundensatz (Vollkosten)"));
    const QList<QAbstractAxis *> categories = chart()->axes(Qt::Horizontal);
    QCOMPARE(categories.size(), 1);
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(categories.first())->categories(), shiftModelTexts());
    QVERIFY(chart()->legend()->isVisible());
    QCOMPARE(chart()->legend()->alignment(), Qt::AlignBottom);
    // With an animation, the grab in pixelsOf() could catch bars that are still growing.
    QCOMPARE(chart()->animationOptions(), QChart::NoAnimation);
    // Labels set again replace the old ones.
    const QStringList shortTexts{"1S", "2S", "3S", "4S", "5S"};
    m_chart->setLabels(QStringLiteral("Rate"), QStringLiteral("Fixed"), QStringLiteral("Variable"), shortTexts);
    // The axis pointer dates from before the second setLabels(), so the axis must be kept and its
    // categories replaced.
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(categories.first())->categories(), shortTexts);
    QCOMPARE(barSets().value(1)->label(), QStringLiteral("Variable"));
}

void TestHourlyRateChart::valueAxisFitsTheLargestBar_data()
{
    QTest::addColumn<float>("basePrice");
    QTest::addColumn<float>("power");
    QTest::newRow("small machine") << 2000.0f << 1.0f;
    QTest::newRow("usual machine") << 100000.0f << 100.0f;
    QTest::newRow("large machine") << 5000000.0f << 2000.0f;
}

void TestHourlyRateChart::valueAxisFitsTheLargestBar()
{
    QFETCH(float, basePrice);
    QFETCH(float, power);
    MachineCostInputs inputs = machine(basePrice);
    inputs.Stromanschlusswert = power;
    const HourlyRates rates = ratesOf(inputs);
    m_chart->showRates(rates);
    const double largest = *std::max_element(rates.FullRate.begin(), rates.FullRate.end());
    QValueAxis *axis = valueAxis();
    QVERIFY(axis);
    QCOMPARE(axis->min(), 0.0);
    // The axis leaves room above the tallest bar, but at most a fifth of its height. For a largest
    // rate of 87, an axis up to 100 passes (87 < 100 <= 104.4) and one up to 120 does not.
    QVERIFY2(axis->max() > largest && axis->max() <= 1.2 * largest,
             qPrintable(QStringLiteral("%1 for %2").arg(axis->max()).arg(largest)));
    // Between three and ten labelled steps, with the decimals a step needs.
    const double steps = axis->max() / axis->tickInterval();
    QVERIFY2(steps >= 3 && steps <= 10, qPrintable(QString::number(steps)));
    // One step is printed with the axis's own format. For a step of 2.5, one decimal gives 2.5 and
    // passes, no decimals lose the half and fail the comparison, and two give 2.50 and fail on the
    // trailing zero. A step of 20 printed as 20 passes, as it has no decimal point.
    const QString label = QString::asprintf(qPrintable(axis->labelFormat()), axis->tickInterval());
    QCOMPARE(label.toDouble(), axis->tickInterval());
    QVERIFY2(!label.endsWith(QLatin1Char('0')) || !label.contains(QLatin1Char('.')), qPrintable(label));
}

void TestHourlyRateChart::drawsTheBarsHeadless()
{
    const QColor fixed = barSets().value(0)->color();
    const QColor variable = barSets().value(1)->color();
    // These rates draw no bars, which gives the count that real bars have to exceed tenfold.
    m_chart->showRates(HourlyRates{});
    const int legendOnly = pixelsOf(fixed); // its marker in the legend
    QVERIFY(legendOnly > 0);
    m_chart->showRates(ratesOf(machine(100000)));
    QVERIFY(pixelsOf(fixed) > 10 * legendOnly);
    QVERIFY(pixelsOf(variable) > 10 * legendOnly);
}

// With TARVIN_SCREENSHOT_DIR set, the chart of a usual machine with a shift model
// without hours is saved there as hourlyratechart.png.
void TestHourlyRateChart::screenshotWhenAsked()
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TARVIN_SCREENSHOT_DIR is not set");
    MachineCostInputs inputs = machine(100000);
    inputs.Stunden[5] = 0;
    m_chart->showRates(ratesOf(inputs));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_chart->grab().save(QDir(folder).filePath(QStringLiteral("hourlyratechart.png"))));
}

// The class with Q_OBJECT stands in this source file, so moc's output is included after it.
// QTEST_MAIN supplies the QApplication that widgets need.
QTEST_MAIN(TestHourlyRateChart)
#include "tst_hourlyratechart.moc"
