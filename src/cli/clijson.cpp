#include "clijson.h"

#include "common/numberform.h"

namespace tarvin::CliJson {

QJsonValue single(float value)
{
    return NumberForm::parsePrefix(NumberForm::toInvariant(value, NumberPrecision::Single)).value_or(0);
}

} // namespace tarvin::CliJson
