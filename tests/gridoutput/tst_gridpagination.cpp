/*
 * Checks how a grid is cut into printed pages. Each test builds grid measures in twips, paginates
 * them for one fixed paper area and compares the pages as a short string of page numbers and cell
 * ranges. The first group covers headings and the used area, the second uneven and hidden columns,
 * and the third the choice of pages to print. Row and column indexes count from 0 and both ends of
 * a range are included.
 */
#include "gridoutput/gridpagination.h"

#include <QtTest>

using namespace tarvin;

namespace {

// "1:r0-28c0-4" per page; "1:-" for a page without cells.
QString describe(const QList<PrintPage> &pages)
{
    // Turns the pages into one string, so a failed comparison shows the whole pagination at once.
    QStringList parts;
    for (const PrintPage &page : pages) {
        const CellBlock &c = page.cells;
        parts << (c.isEmpty() ? QStringLiteral("%1:-").arg(page.number)
                              : QStringLiteral("%1:r%2-%3c%4-%5")
                                    .arg(page.number)
                                    .arg(c.firstRow)
                                    .arg(c.lastRow)
                                    .arg(c.firstColumn)
                                    .arg(c.lastColumn));
    }
    return parts.join(u' ');
}

// Ten columns of 1000 twips, 120 rows of 300, headings 300 high and 600 wide.
GridMeasures tenByHundredTwenty()
{
    GridMeasures grid;
    grid.columnWidths = QList<int>(10, 1000);
    grid.rowHeights = QList<int>(120, 300);
    grid.columnHeadingHeight = 300;
    grid.rowHeadingWidth = 600;
    // First and last row, then first and last column, both included: the whole grid counts as used
    // until a test narrows it.
    grid.usedArea = {0, 119, 0, 9};
    return grid;
}

// 29 rows below the column headings, 5 columns without row headings.
const QSize kArea(5000, 9000);

PrintOptions withHeadings(bool columns, bool rows)
{
    PrintOptions options;
    options.columnHeadings = columns;
    options.rowHeadings = rows;
    return options;
}

} // namespace

class TestGridPagination : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void bandsOfSizes_data();
    void bandsOfSizes();
    void ranges_data();
    void ranges();
};

void TestGridPagination::pages_data()
{
    QTest::addColumn<GridMeasures>("grid");
    QTest::addColumn<PrintOptions>("options");
    QTest::addColumn<QString>("pages");

    // Below the 300 of the headings, 8700 remain for rows of 300, which makes 29 a page. Four full
    // pages take 116 rows and the fifth the last 4. Pages run down all rows of the first five
    // columns before they move across.
    const QString downThenAcross = QStringLiteral(
        "1:r0-28c0-4 2:r29-57c0-4 3:r58-86c0-4 4:r87-115c0-4 5:r116-119c0-4 "
        "6:r0-28c5-9 7:r29-57c5-9 8:r58-86c5-9 9:r87-115c5-9 10:r116-119c5-9");
    QTest::newRow("column headings take a row") << tenByHundredTwenty() << withHeadings(true, false)
                                                << downThenAcross;
    QTest::newRow("no headings: 30 rows")
        << tenByHundredTwenty() << withHeadings(false, false)
        << "1:r0-29c0-4 2:r30-59c0-4 3:r60-89c0-4 4:r90-119c0-4 "
           "5:r0-29c5-9 6:r30-59c5-9 7:r60-89c5-9 8:r90-119c5-9";
    // Row headings take 600 of the 5000, and the remaining 4400 hold four whole columns. Ten
    // columns need three bands, which with four bands of 30 rows gives 12 pages.
    QTest::newRow("row headings take a column")
        << tenByHundredTwenty() << withHeadings(false, true)
        << "1:r0-29c0-3 2:r30-59c0-3 3:r60-89c0-3 4:r90-119c0-3 "
           "5:r0-29c4-7 6:r30-59c4-7 7:r60-89c4-7 8:r90-119c4-7 "
           "9:r0-29c8-9 10:r30-59c8-9 11:r60-89c8-9 12:r90-119c8-9";

    // The options ask for both headings, but their sizes are 0, so they take no room and the pages
    // equal those without headings.
    GridMeasures hidden = tenByHundredTwenty();
    hidden.columnHeadingHeight = 0;
    hidden.rowHeadingWidth = 0;
    QTest::newRow("a grid without headings prints none")
        << hidden << withHeadings(true, true)
        << "1:r0-29c0-4 2:r30-59c0-4 3:r60-89c0-4 4:r90-119c0-4 "
           "5:r0-29c5-9 6:r30-59c5-9 7:r60-89c5-9 8:r90-119c5-9";

    // Used rows 0 to 39 fill one page of 29 and leave 11 for the second; three columns fit side by
    // side.
    GridMeasures used = tenByHundredTwenty();
    used.usedArea = {0, 39, 0, 2};
    QTest::newRow("only cells with data") << used << withHeadings(true, false)
                                          << "1:r0-28c0-2 2:r29-39c0-2";
    PrintOptions all = withHeadings(true, false);
    // With this off the used area is ignored, though it is still the narrowed one, and the full
    // ten pages return.
    all.onlyCellsWithData = false;
    QTest::newRow("all cells") << used << all << downThenAcross;

    // A grid without data still yields one page, so that the header gets printed.
    GridMeasures empty = tenByHundredTwenty();
    empty.usedArea = {};
    QTest::newRow("no data: the header alone") << empty << withHeadings(true, false) << "1:-";
    QTest::newRow("no cells: the header alone") << GridMeasures{} << all << "1:-";
}

void TestGridPagination::pages()
{
    QFETCH(GridMeasures, grid);
    QFETCH(PrintOptions, options);
    QFETCH(QString, pages);
    QCOMPARE(describe(GridPagination(grid, kArea).pages(options)), pages);
}

void TestGridPagination::bandsOfSizes_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QString>("pages");

    // Two columns of 2500 fill the 5000 exactly and stay together; a break comes when the sum
    // would exceed the paper.
    QTest::newRow("exact fit") << QList<int>{2500, 2500, 2500} << "1:r0-0c0-1 2:r0-0c2-2";
    QTest::newRow("a column wider than the paper stands alone")
        << QList<int>{1000, 7000, 1000} << "1:r0-0c0-0 2:r0-0c1-1 3:r0-0c2-2";
    // The second 3000 would make 6000 and starts page 2. The hidden columns add no width, so each
    // stays with the column before it.
    QTest::newRow("hidden columns begin no page")
        << QList<int>{3000, 0, 3000, 0} << "1:r0-0c0-1 2:r0-0c2-3";
    // The hidden column joins the oversized one although that page is already overfull; the 1000
    // after it begins the next page.
    QTest::newRow("hidden column after an oversized one")
        << QList<int>{9000, 0, 1000} << "1:r0-0c0-1 2:r0-0c2-2";
    // A page that holds just a hidden column has no width yet, so the oversized column joins it
    // and no blank page is printed first.
    QTest::newRow("hidden first column") << QList<int>{0, 6000} << "1:r0-0c0-1";
}

void TestGridPagination::bandsOfSizes()
{
    QFETCH(QList<int>, widths);
    QFETCH(QString, pages);
    GridMeasures grid;
    grid.columnWidths = widths;
    grid.rowHeights = {300};
    // A single row keeps the pages down to the column bands; the last column index is the number
    // of widths less one.
    grid.usedArea = {0, 0, 0, int(widths.size()) - 1};
    QCOMPARE(describe(GridPagination(grid, kArea).pages(withHeadings(false, false))), pages);
}

void TestGridPagination::ranges_data()
{
    QTest::addColumn<PrintRange>("range");
    QTest::addColumn<CellBlock>("block");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<QString>("pages");

    const CellBlock none;
    QTest::newRow("all") << PrintRange::All << none << 1 << 1 << 3
                         << "1:r0-28c0-4 2:r29-57c0-4 3:r58-86c0-4 4:r87-115c0-4 5:r116-119c0-4 "
                            "6:r0-28c5-9 7:r29-57c5-9 8:r58-86c5-9 9:r87-115c5-9 10:r116-119c5-9";
    // The block is paginated by itself: rows 10 to 50 are 41, split into 29 and 12. The current
    // page of 3 plays no part here.
    QTest::newRow("cell block, numbered from 1")
        << PrintRange::CellBlock << CellBlock{10, 50, 2, 3} << 1 << 1 << 3
        << "1:r10-38c2-3 2:r39-50c2-3";
    // The block is cut to the grid, whose last row is 119 and last column 9.
    QTest::newRow("cell block beyond the grid")
        << PrintRange::CellBlock << CellBlock{100, 500, 8, 20} << 1 << 1 << 1 << "1:r100-119c8-9";
    QTest::newRow("empty cell block: the header alone")
        << PrintRange::CellBlock << none << 1 << 1 << 1 << "1:-";
    // Selected pages keep the number they have in the full printout, here 7 and not 1.
    QTest::newRow("current page keeps its number") << PrintRange::CurrentPage << none << 1 << 1 << 7
                                                   << "7:r29-57c5-9";
    QTest::newRow("current page beyond the printout") << PrintRange::CurrentPage << none << 1 << 1
                                                      << 11 << "";
    QTest::newRow("pages 2 to 3") << PrintRange::PageRange << none << 2 << 3 << 1
                                  << "2:r29-57c0-4 3:r58-86c0-4";
    // Limits outside the printout are cut to it: 0 to 1 gives page 1, and 9 to 99 ends at page 10.
    QTest::newRow("pages 0 to 1") << PrintRange::PageRange << none << 0 << 1 << 1 << "1:r0-28c0-4";
    QTest::newRow("pages 9 to 99") << PrintRange::PageRange << none << 9 << 99 << 1
                                   << "9:r87-115c5-9 10:r116-119c5-9";
    QTest::newRow("pages backwards print nothing") << PrintRange::PageRange << none << 4 << 2 << 1
                                                   << "";
}

void TestGridPagination::ranges()
{
    QFETCH(PrintRange, range);
    QFETCH(CellBlock, block);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);
    QFETCH(int, currentPage);
    QFETCH(QString, pages);

    // The print options keep their defaults. The expected 29 rows and five columns a page show
    // that these print column headings and no row headings.
    GridPrintSettings settings;
    settings.range = range;
    settings.block = block;
    settings.firstPage = firstPage;
    settings.lastPage = lastPage;
    const GridPagination pagination(tenByHundredTwenty(), kArea);
    QCOMPARE(describe(pagination.pagesToPrint(settings, currentPage)), pages);
}

// Pagination is plain arithmetic, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestGridPagination)
#include "tst_gridpagination.moc"
