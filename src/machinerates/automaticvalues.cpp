/*
 * Translates the numbers of the automatic values into field names and writes the chosen values
 * into the machine cost records. The field list is built once, before the table is walked, and the
 * callback returns that same list for each record.
 */
#include "automaticvalues.h"

#include "machinerates/hourlyrate.h"
#include "machinerates/machinecostrecord.h"
#include "masterdata/databasetable.h"

namespace tarvin {

QString AutomaticValueField(int n)
{
    if (n < 1 || n > kAutomaticValues)
        return {};
    if (n <= kShiftModels)
        return QStringLiteral("Kalk_Abschr_%1S_J").arg(n);
    // 6 to 10 are the operating hours, so 6 gives Stunden_1S and 10 gives Stunden_5S.
    if (n <= 2 * kShiftModels)
        return QStringLiteral("Stunden_%1S").arg(n - kShiftModels);
    static const QString kSingleFields[] = {QStringLiteral("Zinsen"), QStringLiteral("Miete_/_FE"),
                                            QStringLiteral("Wasser_K/E"), QStringLiteral("Strom_/_KWh"),
                                            QStringLiteral("Wartung")};
    // 11 gives index 0 and 15 gives index 4.
    return kSingleFields[n - 2 * kShiftModels - 1];
}

TableResult WriteAutomaticValues(const ProgramState &state, const QMap<int, double> &chosen)
{
    FieldValues values;
    for (auto value = chosen.cbegin(); value != chosen.cend(); ++value)
        values.append({AutomaticValueField(value.key()), value.value()});
    return DatabaseTable(state, kMachineCostTable).ForEachRecord([&values](const QSqlRecord &) { return values; });
}

} // namespace tarvin
