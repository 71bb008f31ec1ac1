#pragma once

#include "gridoutput/cellblock.h"
#include "gridoutput/gridprintsettings.h"

#include <QList>
#include <QSize>

namespace tarvin {

// The sizes of a grid as it prints, in twips.
struct GridMeasures
{
    QList<int> columnWidths;     // a hidden column is 0 wide
    QList<int> rowHeights;       // a hidden row is 0 high
    int columnHeadingHeight = 0; // 0: the grid shows no column headings
    int rowHeadingWidth = 0;     // 0: the grid shows no row headings
    // From the first cell to the last row and the last column that hold data.
    CellBlock usedArea;
};

// One printed page: its number (what /p prints) and its cells; a page without
// cells prints the header alone.
struct PrintPage
{
    int number = 1;
    CellBlock cells;

    bool operator==(const PrintPage &) const = default;
};

// Which cells go on which page. The table of each page, headings included, fills
// at most tableArea (the paper within the margins below the page header); every
// page holds at least one row and one column, however large. Pages run down,
// then across. The headings repeat on every page.
class GridPagination
{
public:
    GridPagination(GridMeasures grid, QSize tableArea);

    // The whole printout with these options: never empty.
    QList<PrintPage> pages(const PrintOptions &options) const;
    // The pages that the settings' range prints; currentPage: the page the
    // preview shows. May be empty.
    QList<PrintPage> pagesToPrint(const GridPrintSettings &settings, int currentPage) const;

    const GridMeasures &grid() const { return m_grid; }

private:
    struct Band
    {
        int first;
        int last;
    };

    QList<PrintPage> paginate(const CellBlock &block, const PrintOptions &options) const;
    CellBlock printedArea(const PrintOptions &options) const;
    CellBlock withinGrid(const CellBlock &block) const;
    static QList<Band> bands(const QList<int> &sizes, int first, int last, int room);
    static QList<PrintPage> numbered(const QList<PrintPage> &pages, int first, int last);

    GridMeasures m_grid;
    QSize m_tableArea;
};

} // namespace tarvin
