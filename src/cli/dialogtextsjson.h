#pragma once

#include <QJsonObject>
#include <QString>

namespace tarvin {

class DialogTextCatalogue;
struct CalcConfig;

// The catalogue as `dialogtexts show` prints it. With an empty block: every block
// under its key, plus "fttable" and "SearchTexts". With a key: only that member,
// {"KEY": ...}; an empty object when there is no member of that key.
QJsonObject DialogTextsJson(const DialogTextCatalogue &catalogue, const CalcConfig &config,
                            const QString &block);

} // namespace tarvin
