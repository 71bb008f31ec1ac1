/*
 * Gives a float to JSON through NumberForm, since plain widening would turn 0.1f into
 * 0.10000000149011612.
 */
#include "clijson.h"

#include "common/numberform.h"

namespace tarvin::CliJson {

QJsonValue single(float value)
{
    return NumberForm::shortestDecimal(value);
}

} // namespace tarvin::CliJson
