#pragma once

#include "common/indexedarray.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tarvin::CliJson {

// A single (32-bit) member as the shortest number that reads back as the same
// single (0.09, not 0.0900000035762787; 3.1415927, not 3.141593).
QJsonValue single(float value);

template<typename T, int First, int Last, typename Convert>
QJsonArray array(const IndexedArray<T, First, Last> &items, Convert convert)
{
    QJsonArray array;
    for (const T &item : items)
        array.append(convert(item));
    return array;
}

template<typename T, int First, int Last>
QJsonArray array(const IndexedArray<T, First, Last> &items)
{
    return array(items, [](const T &item) { return QJsonValue(item); });
}

} // namespace tarvin::CliJson
