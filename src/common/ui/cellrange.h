#pragma once

namespace tarvin {

// A block of grid cells, counted from 1 as the screens count them. A last row or
// column of 0 stands for the grid's last one at the time the block is used.
struct CellRange
{
    CellRange(int row, int column) : CellRange(row, column, row, column) {}
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
        : firstRow(firstRow), firstColumn(firstColumn), lastRow(lastRow), lastColumn(lastColumn)
    {
    }

    static CellRange row(int row) { return {row, 1, row, 0}; }
    static CellRange column(int column) { return {1, column, 0, column}; }
    static CellRange all() { return {1, 1, 0, 0}; }

    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

} // namespace tarvin
