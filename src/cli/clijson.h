/*
 * Turns an IndexedArray into a JSON array in iteration order. The index base First is not kept, so
 * JSON element 0 is the first item whatever its index.
 */
#pragma once

#include "common/indexedarray.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tarvin::CliJson {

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
