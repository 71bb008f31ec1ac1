#pragma once

#include <QStringList>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QValueAxis;

namespace tarvin {

struct HourlyRates;

// The full hourly rates of a machine cost record's five shift models as stacked
// bars: the fixed costs per hour below, the variable costs per hour on top, so that
// each bar ends at the full rate. The screen redraws it after every edit of the
// sheet; it has no animation, which would lag behind the typing.
class HourlyRateChart : public QWidget
{
    Q_OBJECT

public:
    explicit HourlyRateChart(QWidget *parent = nullptr);

    void setLabels(const QString &title, const QString &fixedLabel, const QString &variableLabel,
                   const QStringList &shiftModels);
    void showRates(const HourlyRates &rates);

private:
    void fitValueAxis(double largestBar);

    QChart *m_chart;
    QBarSet *m_fixed;
    QBarSet *m_variable;
    QBarCategoryAxis *m_shiftModels;
    QValueAxis *m_values;
};

} // namespace tarvin
