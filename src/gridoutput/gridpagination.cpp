/*
 * Divides a block of grid cells into numbered pages. Rows and columns are cut into bands
 * independently, and each crossing of a column band with a row band becomes one page. The print
 * range either chooses the block to be cut or picks pages by number from the whole printout.
 */
#include "gridpagination.h"

#include <algorithm>

namespace tarvin {

GridPagination::GridPagination(GridMeasures grid, QSize tableArea)
    : m_grid(std::move(grid)), m_tableArea(tableArea)
{
}

QList<PrintPage> GridPagination::pages(const PrintOptions &options) const
{
    return paginate(printedArea(options), options);
}

QList<PrintPage> GridPagination::pagesToPrint(const GridPrintSettings &settings,
                                              int currentPage) const
{
    // A cell block is paginated by itself and numbered from 1. The current page and a page range
    // are picked from the full printout and keep their numbers: pages 3 to 4 print as 3 and 4. A
    // first page beyond the last gives an empty list.
    switch (settings.range) {
    case PrintRange::CellBlock:
        return paginate(withinGrid(settings.block), settings.options);
    case PrintRange::CurrentPage:
        return numbered(pages(settings.options), currentPage, currentPage);
    case PrintRange::PageRange:
        return numbered(pages(settings.options), settings.firstPage, settings.lastPage);
    case PrintRange::All:
        break;
    }
    return pages(settings.options);
}

QList<PrintPage> GridPagination::paginate(const CellBlock &block,
                                          const PrintOptions &options) const
{
    // Page 1 without cells, so the page header still prints for an empty grid or block.
    if (block.isEmpty())
        return {PrintPage{}};
    // Headings repeat on each page, so their size is taken off the room before the bands are cut.
    const int headingWidth = options.rowHeadings ? m_grid.rowHeadingWidth : 0;
    const int headingHeight = options.columnHeadings ? m_grid.columnHeadingHeight : 0;
    const QList<Band> columns = bands(m_grid.columnWidths, block.firstColumn, block.lastColumn,
                                      m_tableArea.width() - headingWidth);
    const QList<Band> rows = bands(m_grid.rowHeights, block.firstRow, block.lastRow,
                                   m_tableArea.height() - headingHeight);
    QList<PrintPage> result;
    // With two column bands and three row bands, pages 1 to 3 run down the first column band and
    // page 4 starts the second.
    for (const Band &column : columns) {
        for (const Band &row : rows) {
            const int number = int(result.size()) + 1;
            result.append(PrintPage{number, {row.first, row.last, column.first, column.last}});
        }
    }
    return result;
}

CellBlock GridPagination::printedArea(const PrintOptions &options) const
{
    if (options.onlyCellsWithData)
        return withinGrid(m_grid.usedArea);
    return {0, int(m_grid.rowHeights.size()) - 1, 0, int(m_grid.columnWidths.size()) - 1};
}

// A block wholly outside comes out empty: rows 12 to 14 of a ten-row grid become 12 to 9.
CellBlock GridPagination::withinGrid(const CellBlock &block) const
{
    return {std::max(block.firstRow, 0),
            std::min(block.lastRow, int(m_grid.rowHeights.size()) - 1),
            std::max(block.firstColumn, 0),
            std::min(block.lastColumn, int(m_grid.columnWidths.size()) - 1)};
}

// Rows or columns first..last cut into runs that fit into room; an item too large
// for the room stands alone, and hidden (empty) items never begin a run.
QList<GridPagination::Band> GridPagination::bands(const QList<int> &sizes, int first, int last,
                                                  int room)
{
    QList<Band> result;
    Band band{first, first};
    int used = 0;
    for (int i = first; i <= last; ++i) {
        const int size = std::max(sizes[i], 0);
        // Sizes 400, 0, 500, 300 in a room of 1000 give the bands 0..2 and 3..3, since 900 + 300
        // is too much. Requiring used > 0 lets an oversized item open its band instead of leaving
        // an empty one before it.
        if (size > 0 && used > 0 && used + size > room) {
            band.last = i - 1;
            result.append(band);
            band.first = i;
            used = 0;
        }
        used += size;
    }
    // The last run is still open after the loop; even a block of hidden items alone yields one
    // band.
    band.last = last;
    result.append(band);
    return result;
}

QList<PrintPage> GridPagination::numbered(const QList<PrintPage> &pages, int first, int last)
{
    QList<PrintPage> result;
    std::copy_if(pages.begin(), pages.end(), std::back_inserter(result),
                 [&](const PrintPage &page) { return page.number >= first && page.number <= last; });
    return result;
}

} // namespace tarvin
