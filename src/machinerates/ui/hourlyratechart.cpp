#include "hourlyratechart.h"

#include "machinerates/hourlyrate.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tarvin {
namespace {

// Room above the highest bar, so that its top stays clear of the plot's edge.
constexpr double kHeadroom = 1.1;
// At least this many steps between the value axis' labels.
constexpr int kValueSteps = 4;

// The largest step of 1, 2 or 5 times a power of ten that divides the axis up to top
// into at least kValueSteps (and so fewer than ten).
double labelStep(double top)
{
    const double rough = top / kValueSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {5.0, 2.0}) {
        if (factor * power <= rough)
            return factor * power;
    }
    return power;
}

// Enough decimals to tell the labels apart, and no more.
int labelDecimals(double step)
{
    return std::max(0, int(-std::floor(std::log10(step))));
}

QBarSet *zeroSet(const QColor &colour)
{
    auto *set = new QBarSet(QString());
    for (int j = 1; j <= kShiftModels; ++j)
        set->append(0);
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    return set;
}

} // namespace

HourlyRateChart::HourlyRateChart(QWidget *parent)
    : QWidget(parent)
    , m_chart(new QChart)
    , m_fixed(zeroSet(QColor(70, 110, 180)))
    , m_variable(zeroSet(QColor(255, 176, 96)))
    , m_shiftModels(new QBarCategoryAxis)
    , m_values(new QValueAxis)
{
    setObjectName(QStringLiteral("Stundensatzdiagramm"));
    auto *series = new QStackedBarSeries;
    series->append(m_fixed);
    series->append(m_variable);
    m_chart->addSeries(series);
    m_chart->addAxis(m_shiftModels, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(m_shiftModels);
    series->attachAxis(m_values);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont = m_chart->titleFont();
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_values->setTickType(QValueAxis::TicksDynamic);
    m_values->setTickAnchor(0);
    fitValueAxis(0);

    auto *view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void HourlyRateChart::setLabels(const QString &title, const QString &fixedLabel, const QString &variableLabel,
                                const QStringList &shiftModels)
{
    m_chart->setTitle(title);
    setAccessibleName(title);
    m_fixed->setLabel(fixedLabel);
    m_variable->setLabel(variableLabel);
    m_shiftModels->setCategories(shiftModels);
}

void HourlyRateChart::showRates(const HourlyRates &rates)
{
    double largestBar = 0;
    for (int j = 1; j <= kShiftModels; ++j) {
        const double fixed = rates.FixedPerHour[j];
        const double full = rates.FullRate[j];
        // The variable part as what the full rate adds to the fixed costs: without
        // operating hours the full rate is 0 and so is the bar, while the variable
        // costs per hour themselves need no hours.
        m_fixed->replace(j - 1, fixed);
        m_variable->replace(j - 1, full - fixed);
        largestBar = std::max({largestBar, fixed, full});
    }
    fitValueAxis(largestBar);
}

void HourlyRateChart::fitValueAxis(double largestBar)
{
    const double top = largestBar > 0 ? largestBar * kHeadroom : 1;
    const double step = labelStep(top);
    m_values->setRange(0, top);
    m_values->setTickInterval(step);
    m_values->setLabelFormat(QStringLiteral("%.%1f").arg(labelDecimals(step)));
}

} // namespace tarvin
