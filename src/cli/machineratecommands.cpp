// The hourly rates of the firm's machine cost records.

#include "clicontext.h"

#include "machinerates/machinecostrecord.h"
#include "machinerates/ratetransfer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvin {
namespace {

// Converts each value to double, so one function serves every number type the rates use. The order
// is that of the shift models.
template<typename T>
QJsonArray perShiftModel(const PerShiftModel<T> &values)
{
    QJsonArray array;
    for (const T value : values)
        array << double(value);
    return array;
}

// The member function to call is a parameter, which lets the variable and the full texts share the
// loop. Shift models count from 1, so JSON element 0 belongs to shift model 1.
QJsonArray texts(const HourlyRates &rates, QString (HourlyRates::*text)(int) const)
{
    QJsonArray array;
    for (int j = 1; j <= kShiftModels; ++j)
        array << (rates.*text)(j);
    return array;
}

// Joins fields of the stored record with the rates calculated from it. The last two keys give
// rates as the texts of HourlyRates, next to the plain numbers in VariablePerHour and FullRate.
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
    // Either no argument or exactly the option and its number: "--machine" alone has one word and
    // is refused.
    const bool oneMachine = arguments.size() == 2 && arguments.first() == QLatin1String("--machine");
    if (!arguments.isEmpty() && !oneMachine)
        return context.usage(QStringLiteral("rates show takes --machine NR or nothing"));
    if (!context.readCalcConfig())
        return 1;
    const MachineCostRecords read = ReadMachineCostRecords(context.session.state);
    if (!read.ok())
        return context.fail(read.error);
    // Only the value 1 switches to percent; any other value counts as off. The setting is the
    // reason the configuration has to be read before the rates are calculated.
    const bool percent = context.session.config.WartungskostenProzent == 1;
    QJsonArray records;
    for (const MachineCostRecord &record : read.records) {
        // The order of the test protects last(), which must not be called on an empty list:
        // without arguments oneMachine is false and the right side is not evaluated. A machine
        // number without records gives an empty array and status 0.
        if (!oneMachine || record.Masch_Nr == arguments.last())
            records << rateJson(record, CalculateHourlyRates(record.inputs, percent));
    }
    return context.printJson(records);
}

// Null tells a script that there are no old rates, which an array of zeros would not.
QJsonValue ratesOrNull(const std::optional<PerShiftModel<double>> &rates)
{
    return rates ? QJsonValue(perShiftModel(*rates)) : QJsonValue();
}

// The new rates are always arrays, the old ones may be null.
QJsonObject changeJson(const RateChange &change)
{
    return {{"table", change.table},
            {"machine", change.machine},
            {"added", change.added},
            {"oldVariable", ratesOrNull(change.oldVariable)},
            {"oldFull", ratesOrNull(change.oldFull)},
            {"newVariable", perShiftModel(change.newVariable)},
            {"newFull", perShiftModel(change.newFull)}};
}

// rates transfer --all | --machine NR [--dry-run]: the rates into the machine tables.
int transferRates(CliContext &context)
{
    QStringList arguments = context.arguments;
    // Taken out first, so that the tests below see the same words wherever it stands: "--dry-run
    // --all" and "--all --dry-run" both leave "--all".
    const bool dryRun = arguments.removeAll(QStringLiteral("--dry-run")) > 0;
    // Compares the whole list, so "--all --machine 5" is neither form and ends as a usage error.
    const bool all = arguments == QStringList{QStringLiteral("--all")};
    const bool oneMachine = arguments.size() == 2 && arguments.first() == QLatin1String("--machine");
    if (!all && !oneMachine)
        return context.usage(QStringLiteral("rates transfer takes --all or --machine NR, and --dry-run"));
    if (!context.readCalcConfig())
        return 1;
    const MachineCostRecords read = ReadMachineCostRecords(context.session.state);
    if (!read.ok())
        return context.fail(read.error);
    // The selection is made before the transfer and keeps the order of the records as read.
    // TransferRates gets just these records.
    QList<MachineCostRecord> records;
    for (const MachineCostRecord &record : read.records) {
        if (all || record.Masch_Nr == arguments.last())
            records << record;
    }
    if (records.isEmpty())
        return context.fail(QStringLiteral("there is no machine cost record with Masch_Nr \"%1\"").arg(arguments.last()));
    // Uses the same percent rule as the display of the rates, so both commands calculate from the
    // same setting. A dry run takes the same path and prints the same keys.
    const RateTransferResult result =
        TransferRates(context.session.state, records, context.session.config.WartungskostenProzent == 1, dryRun);
    QJsonArray changes;
    for (const RateChange &change : result.changes)
        changes << changeJson(change);
    // Printed before the failures, so the changes in the result are seen even when part of the
    // transfer failed.
    context.printJson(QJsonObject{{"Spritzgiessmaschinen1", result.spritzgiessmaschinen1},
                                  {"FT_Maschine", result.ftMaschine},
                                  {"skipped", result.skipped},
                                  {"changes", changes}});
    // Each failure gets its own line on stderr. The exit status comes from result.ok() below and
    // not from these calls.
    for (const QString &failure : result.failures)
        context.fail(failure);
    return result.ok() ? 0 : 1;
}

} // namespace

QList<CliCommand> machineRateCommands()
{
    return {{"rates", "show", "[--machine NR]", showRates},
            {"rates", "transfer", "--all | --machine NR [--dry-run]", transferRates}};
}

} // namespace tarvin
