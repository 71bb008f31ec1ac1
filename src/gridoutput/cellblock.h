#pragma once

namespace tarvin {

// A block of grid cells by model row and column, both ends included.
struct CellBlock
{
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;

    bool isEmpty() const { return lastRow < firstRow || lastColumn < firstColumn; }
    bool operator==(const CellBlock &) const = default;
};

} // namespace tarvin
