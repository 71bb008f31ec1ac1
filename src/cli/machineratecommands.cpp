// The hourly rates of the firm's machine cost records.

#include "clicontext.h"

#include "machinerates/machinecostrecord.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvin {
namespace {

template<typename T>
QJsonArray perShiftModel(const PerShiftModel<T> &values)
{
    QJsonArray array;
    for (const T value : values)
        array << double(value);
    return array;
}

QJsonArray texts(const HourlyRates &rates, QString (HourlyRates::*text)(int) const)
{
    QJsonArray array;
    for (int j = 1; j <= kShiftModels; ++j)
        array << (rates.*text)(j);
    return array;
}

QJsonObject rateJson(const MachineCostRecord &record, const HourlyRates &rates)
{
    return {{"ID", QJsonValue::fromVariant(record.ID)},
            {"Masch_Nr", record.Masch_Nr},
            {"Bezeichnung", record.Bezeichnung},
            {"TransferFlag", record.TransferFlag},
            {"Investment", double(rates.Investment)},
            {"InterestPerYear", rates.InterestPerYear},
            {"DepreciationRate", perShiftModel(rates.DepreciationRate)},
            {"DepreciationPerYear", perShiftModel(rates.DepreciationPerYear)},
            {"RentPerYear", rates.RentPerYear},
            {"FixedPerYear", perShiftModel(rates.FixedPerYear)},
            {"FixedPerHour", perShiftModel(rates.FixedPerHour)},
            {"PowerPerHour", rates.PowerPerHour},
            {"WaterPerHour", rates.WaterPerHour},
            {"MaintenancePerHour", perShiftModel(rates.MaintenancePerHour)},
            {"VariablePerHour", perShiftModel(rates.VariablePerHour)},
            {"FullRate", perShiftModel(rates.FullRate)},
            {"VariableText", texts(rates, &HourlyRates::variableText)},
            {"FullText", texts(rates, &HourlyRates::fullText)}};
}

// rates show [--machine NR]: the detail sheet's results of every record in list
// order, or of the records of one machine number.
int showRates(CliContext &context)
{
    const QStringList &arguments = context.arguments;
    const bool oneMachine = arguments.size() == 2 && arguments.first() == QLatin1String("--machine");
    if (!arguments.isEmpty() && !oneMachine)
        return context.usage(QStringLiteral("rates show takes --machine NR or nothing"));
    if (!context.readCalcConfig())
        return 1;
    const MachineCostRecords read = ReadMachineCostRecords(context.session.state);
    if (!read.ok())
        return context.fail(read.error);
    const bool percent = context.session.config.WartungskostenProzent == 1;
    QJsonArray records;
    for (const MachineCostRecord &record : read.records) {
        if (!oneMachine || record.Masch_Nr == arguments.last())
            records << rateJson(record, CalculateHourlyRates(record.inputs, percent));
    }
    return context.printJson(records);
}

} // namespace

QList<CliCommand> machineRateCommands()
{
    return {{"rates", "show", "[--machine NR]", showRates}};
}

} // namespace tarvin
