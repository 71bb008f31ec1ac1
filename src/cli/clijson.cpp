#include "clijson.h"

#include <charconv>
#include <cmath>

namespace tarvin::CliJson {

QJsonValue single(float value)
{
    if (!std::isfinite(value))
        return 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer).toDouble();
}

} // namespace tarvin::CliJson
