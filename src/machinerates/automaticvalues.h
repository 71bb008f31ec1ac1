#pragma once

#include <QMap>
#include <QString>

namespace tarvin {

struct ProgramState;
struct TableResult;

// The machine-cost screen's automatic values: standard values that one command
// writes into every machine cost record, 15 of them (ConfigModuleSettings::Autowerte).
inline constexpr int kAutomaticValues = 15;

// The field of Maschinenkosten that automatic value n (1..15) writes: the
// depreciation periods and operating hours of the five shift models, interest,
// rent, water price, power price and maintenance.
QString AutomaticValueField(int n);

// Writes each chosen automatic value (its number -> the value) into its field of
// every machine cost record of the active firm, all records in one transaction.
// count = the records of the table, also when nothing was chosen.
TableResult WriteAutomaticValues(const ProgramState &state, const QMap<int, double> &chosen);

} // namespace tarvin
