#pragma once

#include <QMetaType>
#include <QString>

namespace tarvin {

// Neighbouring grid columns joined under one caption in the heading row above
// their own headings. Columns count from 1.
struct ColumnGroup
{
    int firstColumn = 1;
    int count = 1;
    QString caption;

    int lastColumn() const { return firstColumn + count - 1; }
    bool contains(int column) const { return column >= firstColumn && column <= lastColumn(); }
    bool operator==(const ColumnGroup &) const = default;
};

} // namespace tarvin

Q_DECLARE_METATYPE(tarvin::ColumnGroup)
