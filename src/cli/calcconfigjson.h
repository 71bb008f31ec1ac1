#pragma once

#include <QJsonObject>
#include <QString>

namespace tarvin {

struct CalcConfig;

// CalcConfig as `config show` prints it: one key per member; arrays from the
// member's first index; records as objects with their fields; numbers as numbers,
// texts as strings, a number-or-text member as whichever it holds.
QJsonObject CalcConfigJson(const CalcConfig &config);

enum class AssignmentStatus {
    Ok,
    UsageError, // no NAME=VALUE, an unknown member, field or index
    ValueError, // the number does not fit the member's type
};

struct AssignmentResult
{
    AssignmentStatus status = AssignmentStatus::Ok;
    QString message;
};

// One NAME=VALUE of `config set`: `Kalkulationsbasis=100`, `AngebotsNummerTeil[2]=ABC`,
// `Waehrungsumrechnung[3].Faktor=1.5`, `IndividualDialogZeile[0][3]=Titel`. VALUE is
// everything after the first "=", taken as a read of the files takes an item.
// Nothing changes unless the result is Ok.
AssignmentResult AssignCalcConfigValue(CalcConfig &config, const QString &assignment);

} // namespace tarvin
