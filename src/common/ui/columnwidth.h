#pragma once

namespace tarvin {

// The width of one grid column: fixed twips plus a share of the grid's width
// less the twips the screen keeps free (for the row headings and the scroll bar).
struct ColumnWidth
{
    int twips = 0;
    double fraction = 0;

    static ColumnWidth fixed(int twips) { return {twips, 0}; }
    static ColumnWidth share(double fraction) { return {0, fraction}; }
};

} // namespace tarvin
