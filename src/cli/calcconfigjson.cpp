/*
 * Turns the whole CalcConfig into one JSON object, driven by the member table from
 * CalcConfigMembers(). memberJson() fixes the nesting order of a member's indexes, nested() walks
 * them recursively, and element() reads the value or record at the indexes reached.
 */
#include "calcconfigjson.h"

#include "calcconfig/calcconfigmembers.h"
#include "clijson.h"
#include "common/numberform.h"

#include <QJsonArray>

#include <algorithm>
#include <numeric>

namespace tarvin {
namespace {

struct JsonOf
{
    QJsonValue operator()(const double *value) const { return *value; }
    // Widening the float directly would show its binary error: 0.1f becomes 0.10000000149011612.
    QJsonValue operator()(const float *value) const { return NumberForm::shortestDecimal(*value); }
    QJsonValue operator()(const qint16 *value) const { return int(*value); }
    QJsonValue operator()(const qint32 *value) const { return int(*value); }
    QJsonValue operator()(const QString *value) const { return *value; }
    QJsonValue operator()(const NumberOrText *value) const
    {
        // The address of the held value selects the matching overload above.
        return std::visit([this](const auto &held) { return (*this)(&held); }, *value);
    }
};

QJsonValue element(const CalcConfigMember &member, const CalcConfig &config, const QList<int> &indexes)
{
    const auto valueOf = [&](const CalcConfigField &field) {
        return std::visit(JsonOf{}, field.at(indexes).cref(config));
    };
    if (!member.isRecord())
        return valueOf(member.fields.first());
    QJsonObject object;
    for (const CalcConfigField &field : member.fields)
        object.insert(field.name, valueOf(field));
    return object;
}

// The arrays of one member, outermost first in `order` (positions in its indexes).
QJsonValue nested(const CalcConfigMember &member, const CalcConfig &config, const QList<int> &order,
                  QList<int> &indexes, qsizetype depth)
{
    // A member without indexes gets here at depth 0 and yields a bare value, not an array.
    if (depth == order.size())
        return element(member, config, indexes);
    const int position = order[depth];
    const IndexRange range = member.indexes[position];
    QJsonArray array;
    for (int index = range.first; index <= range.last; ++index) {
        // Stored at the declared position whatever the nesting, since field.at() gets the indexes
        // in declared order. Array position 0 holds range.first.
        indexes[position] = index;
        array.append(nested(member, config, order, indexes, depth + 1));
    }
    return array;
}

QJsonValue memberJson(const CalcConfigMember &member, const CalcConfig &config)
{
    QList<int> order(member.indexes.size());
    std::iota(order.begin(), order.end(), 0);
    // With two indexes the order becomes {1, 0}: the outer array runs over the second index, the
    // inner one over the first.
    if (member.listedByLastIndex)
        std::reverse(order.begin(), order.end());
    QList<int> indexes(member.indexes.size());
    return nested(member, config, order, indexes, 0);
}

} // namespace

QJsonObject CalcConfigJson(const CalcConfig &config)
{
    QJsonObject object;
    for (const CalcConfigMember &member : CalcConfigMembers())
        object.insert(member.name, memberJson(member, config));
    return object;
}

} // namespace tarvin
