#pragma once

#include <QJsonObject>
#include <QString>

namespace tarvin {

struct CalcConfig;

// CalcConfig as `config show` prints it: one key per member; arrays from the
// member's first index; records as objects with their fields; numbers as numbers,
// texts as strings, a number-or-text member as whichever it holds.
QJsonObject CalcConfigJson(const CalcConfig &config);

} // namespace tarvin
