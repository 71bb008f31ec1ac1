#pragma once

#include "calcconfig.h"
#include "common/memberref.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tarvin {

struct IndexRange
{
    int first = 0;
    int last = 0;
    bool contains(int index) const { return index >= first && index <= last; }
};

// A member by name: `AngebotsNummerTeil` {2}, `Waehrungsumrechnung` {3} "Faktor",
// `IndividualDialogZeile` {0, 3}; indexes in the order and base of the record.
struct MemberPath
{
    MemberPath(QString name, QList<int> indexes = {}, QString field = {})
        : name(std::move(name)), indexes(std::move(indexes)), field(std::move(field))
    {
    }

    QString name;
    QList<int> indexes;
    QString field;

    // "Name", "Name[1]", "Name[0][3]", "Name[1].Field"; empty when the text is none of these.
    static std::optional<MemberPath> fromString(const QString &text);
    QString toString() const;
};

struct CalcConfigField
{
    QString name; // empty when the member itself holds the value
    // The member at indexes that are known to lie in their ranges.
    std::function<MemberAccess<CalcConfig>(const QList<int> &indexes)> at;
};

// One member of CalcConfig: its name, index ranges and fields.
struct CalcConfigMember
{
    QString name;
    QList<IndexRange> indexes; // outermost first
    QList<CalcConfigField> fields;
    // Listed table by table, the last index outermost: IndividualDialogZeile[i][k]
    // reads best as the entries i of field table k, as the dialog texts list them.
    bool listedByLastIndex = false;

    bool isRecord() const { return !fields.isEmpty() && !fields.first().name.isEmpty(); }
};

// Every member of CalcConfig, in the order of the record.
const QList<CalcConfigMember> &CalcConfigMembers();

struct MemberLookup
{
    MemberAccess<CalcConfig> access;
    QString error; // what is wrong with the path; empty when found
};

MemberLookup FindCalcConfigMember(const MemberPath &path);

enum class AssignmentStatus {
    Ok,
    UsageError, // no NAME=VALUE, an unknown member, field or index
    ValueError, // no number for a number member, or one that does not fit its type
};

struct AssignmentResult
{
    AssignmentStatus status = AssignmentStatus::Ok;
    QString message;
};

// One NAME=VALUE of `config set`: `Kalkulationsbasis=100`, `AngebotsNummerTeil[2]=ABC`,
// `Waehrungsumrechnung[3].Faktor=1.5`, `IndividualDialogZeile[0][3]=Titel`. VALUE is
// everything after the first "=", taken by AssignMemberValue: a number member takes
// only a whole locale-independent number. Nothing changes unless the result is Ok.
AssignmentResult AssignCalcConfigValue(CalcConfig &config, const QString &assignment);

} // namespace tarvin
