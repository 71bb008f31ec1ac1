/*
 * Checks how the grid sizes its columns, rows and font and what its headings show. Widths are
 * given in twips, 1440 to the inch, and compared in pixels through the grid's logical resolution,
 * so the expected values are not tied to one screen. A width rule or mode stays in force after it
 * is set, which is why several tests set it once and then resize the grid or change its rows.
 * Calls in twips count columns from 1, columnWidth() and rowHeight() from 0.
 */
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/twips.h"

#include <QHeaderView>
#include <QTest>

using namespace tarvin;

namespace {

// The pixel width the grid must have to be the given twips wide.
int pixels(const Grid &grid, int twips)
{
    // At 96 dots per inch, 1500 twips come to 100 pixels.
    return Twips::toPixelsX(grid, twips);
}

} // namespace

class TestGridLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twipsFollowTheLogicalResolution_data();
    void twipsFollowTheLogicalResolution();
    void fixedAndRestWidthsFollowResize();
    void sharesOfTheWidthLessReserve();
    void maxModeFitsTheWidestContent();
    void bestModeFillsTheGridWidth();
    void switchingModesBackAndForth();
    void fontSizeChoice_data();
    void fontSizeChoice();
    void fontIsArialAndRowsFollowIt();
    void headings();
    void hiddenHeadings();

private:
    Grid *m_grid = nullptr;
};

void TestGridLayout::init()
{
    // No size is set here; tests that depend on the grid's width resize it themselves.
    m_grid = new Grid(QStringLiteral("grid1"));
    m_grid->cells().setSize(4, 3);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestGridLayout::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestGridLayout::twipsFollowTheLogicalResolution_data()
{
    QTest::addColumn<int>("twips");
    QTest::newRow("one inch") << 1440;
    QTest::newRow("1500") << 1500;
    QTest::newRow("5000") << 5000;
    QTest::newRow("zero") << 0;
}

void TestGridLayout::twipsFollowTheLogicalResolution()
{
    QFETCH(int, twips);
    m_grid->setColumnWidthTwips(2, twips);
    QCOMPARE(m_grid->columnWidth(1), qRound(twips * m_grid->logicalDpiX() / 1440.0));
    // Whole pixels lose a little on the way back: at 96 dots per inch 5000 twips become 333
    // pixels, which read back as about 4995. The error may be up to one pixel, here 15 twips.
    QVERIFY(qAbs(m_grid->columnWidthTwips(2) - twips) <= 1440 / m_grid->logicalDpiX());
    QCOMPARE(Twips::toPixelsX(*m_grid, 1440), m_grid->logicalDpiX());
    QCOMPARE(Twips::fromPixelsY(*m_grid, m_grid->logicalDpiY()), 1440);
}

// Column 1 1500 and column 2 5000 twips, column 3 the rest (grid width - 7000).
void TestGridLayout::fixedAndRestWidthsFollowResize()
{
    m_grid->resize(pixels(*m_grid, 12000), 200);
    // The share is taken from what remains after the 7000 twips held back. That is 500 more than
    // the two fixed columns need, so a small gap stays free at the right.
    m_grid->setColumnWidths({ColumnWidth::fixed(1500), ColumnWidth::fixed(5000), ColumnWidth::share(1)}, 7000);
    QCOMPARE(m_grid->columnWidth(0), pixels(*m_grid, 1500));
    QCOMPARE(m_grid->columnWidth(1), pixels(*m_grid, 5000));
    QCOMPARE(m_grid->columnWidth(2), pixels(*m_grid, m_grid->gridWidthTwips() - 7000));

    // The widths are not set again: resizing alone has to apply the rule anew.
    m_grid->resize(pixels(*m_grid, 16000), 200);
    QCOMPARE(m_grid->columnWidth(0), pixels(*m_grid, 1500));
    QCOMPARE(m_grid->columnWidth(2), pixels(*m_grid, m_grid->gridWidthTwips() - 7000));
    // 16000 less 7000 leaves 9000 twips; the margin of 30 allows for rounding to pixels.
    QVERIFY(qAbs(m_grid->columnWidthTwips(3) - 9000) <= 30);

    // A grid narrower than the fixed columns leaves no width for the rest.
    m_grid->resize(pixels(*m_grid, 5000), 200);
    // 5000 less 7000 is negative, and the width stops at 0.
    QCOMPARE(m_grid->columnWidth(2), 0);
}

// Column 1 70 %, column 2 30 % of the grid width less 900 twips.
void TestGridLayout::sharesOfTheWidthLessReserve()
{
    m_grid->resize(pixels(*m_grid, 10400), 200);
    m_grid->setColumnWidths({ColumnWidth::share(0.7), ColumnWidth::share(0.3)}, 900);
    // At 10400 twips about 9500 remain, which gives roughly 6650 and 2850 for the two columns.
    const int rest = m_grid->gridWidthTwips() - 900;
    QCOMPARE(m_grid->columnWidth(0), pixels(*m_grid, int(0.7 * rest)));
    QCOMPARE(m_grid->columnWidth(1), pixels(*m_grid, int(0.3 * rest)));
    // The reserve has to fit beside both columns; two pixels allow for rounding.
    QVERIFY(m_grid->columnWidth(0) + m_grid->columnWidth(1) + pixels(*m_grid, 900) <= m_grid->width() + 2);
}

void TestGridLayout::maxModeFitsTheWidestContent()
{
    GridModel &cells = m_grid->cells();
    const QString wide = QStringLiteral("Spritzgießmaschinen mit sehr langer Bezeichnung");
    QVERIFY(cells.setText(3, 2, wide));
    // Far too narrow for the text, so the check below passes only if the mode widens the column.
    m_grid->setColumnWidthTwips(2, 300);
    m_grid->setWidthMode(Grid::WidthMode::Max);
    QVERIFY(m_grid->columnWidth(1) >= m_grid->fontMetrics().horizontalAdvance(wide));

    // Content that arrives later widens the column again.
    cells.setRowCount(5);
    QVERIFY(cells.setText(5, 1, wide + wide));
    // The width is read after this further change of rows, so the test does not ask setText()
    // alone to widen the column.
    cells.setRowCount(6);
    QVERIFY(m_grid->columnWidth(0) >= m_grid->fontMetrics().horizontalAdvance(wide + wide));
}

void TestGridLayout::bestModeFillsTheGridWidth()
{
    GridModel &cells = m_grid->cells();
    QVERIFY(cells.setText(1, 1, QStringLiteral("kurz")));
    QVERIFY(cells.setText(1, 2, QStringLiteral("eine deutlich längere Spalte")));
    m_grid->resize(900, 200);
    m_grid->setWidthMode(Grid::WidthMode::Best);
    auto total = [this] {
        return m_grid->columnWidth(0) + m_grid->columnWidth(1) + m_grid->columnWidth(2);
    };
    // One pixel of rounding for each of the three columns.
    QVERIFY(qAbs(total() - m_grid->viewport()->width()) <= 3);
    QVERIFY(m_grid->columnWidth(1) > m_grid->columnWidth(0));

    // The mode has to fill the new width without being set again.
    m_grid->resize(500, 200);
    QVERIFY(qAbs(total() - m_grid->viewport()->width()) <= 3);
}

void TestGridLayout::switchingModesBackAndForth()
{
    QVERIFY(m_grid->cells().setText(1, 3, QStringLiteral("Bewegung zwischen den Datensätzen")));
    // Narrower than the content: "best" shrinks what "max" widens.
    m_grid->resize(200, 200);
    m_grid->setWidthMode(Grid::WidthMode::Max);
    const int max = m_grid->columnWidth(2);
    m_grid->setWidthMode(Grid::WidthMode::Best);
    QVERIFY(m_grid->columnWidth(2) < max);
    QCOMPARE(m_grid->widthMode(), Grid::WidthMode::Best);
    m_grid->setWidthMode(Grid::WidthMode::Max);
    // Max must measure the contents afresh; starting from the widths that Best had shrunk would
    // give a smaller result.
    QCOMPARE(m_grid->columnWidth(2), max);
}

void TestGridLayout::fontSizeChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<qreal>("standard");
    QTest::addColumn<qreal>("userList");

    QTest::newRow("0") << 0 << 8.0 << 7.0;
    QTest::newRow("1") << 1 << 10.0 << 10.0;
    QTest::newRow("2") << 2 << 12.0 << 12.0;
    // Choices outside 0 to 2 take the nearest end: -1 counts as 0 and 3 as 2.
    QTest::newRow("below") << -1 << 8.0 << 7.0;
    QTest::newRow("above") << 3 << 12.0 << 12.0;
}

void TestGridLayout::fontSizeChoice()
{
    QFETCH(int, choice);
    QFETCH(qreal, standard);
    QFETCH(qreal, userList);
    QCOMPARE(Grid::fontPointSize(choice), standard);
    // A list of sizes replaces the standard 8, 10 and 12, so choice 0 gives 7 here.
    QCOMPARE(Grid::fontPointSize(choice, {7, 10, 12}), userList);
}

void TestGridLayout::fontIsArialAndRowsFollowIt()
{
    m_grid->setFontPointSize(8);
    const int small = m_grid->rowHeight(0);
    QCOMPARE(m_grid->font().family(), QStringLiteral("Arial"));
    QCOMPARE(m_grid->font().pointSizeF(), 8.0);
    m_grid->setFontPointSize(12);
    // Row 5 is added after the font has grown, so new rows have to take their height from the
    // current font.
    m_grid->cells().setRowCount(5);
    QCOMPARE(m_grid->font().pointSizeF(), 12.0);
    QVERIFY(m_grid->rowHeight(4) > small);
    QVERIFY(m_grid->rowHeight(4) >= m_grid->fontMetrics().height());
}

void TestGridLayout::headings()
{
    QAbstractItemModel *model = m_grid->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
    m_grid->cells().setColumnCount(28);
    QCOMPARE(model->headerData(25, Qt::Horizontal).toString(), QStringLiteral("Z"));
    // After Z the letters double as in a spreadsheet: section 26 is AA and 27 is AB.
    QCOMPARE(model->headerData(26, Qt::Horizontal).toString(), QStringLiteral("AA"));
    QCOMPARE(model->headerData(27, Qt::Horizontal).toString(), QStringLiteral("AB"));
    QCOMPARE(model->headerData(3, Qt::Vertical).toInt(), 4);

    m_grid->columns().setHeading(2, QStringLiteral("Beschreibung"));
    // A single blank counts as a heading of its own and does not bring back the letter A.
    m_grid->columns().setHeading(1, QStringLiteral(" "));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Beschreibung"));
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    // Until bold is asked for, no font is given and the header uses its own.
    QVERIFY(!model->headerData(1, Qt::Horizontal, Qt::FontRole).isValid());
    m_grid->columns().setHeadingsBold(true);
    QVERIFY(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

void TestGridLayout::hiddenHeadings()
{
    m_grid->setColumnHeadingsVisible(false);
    m_grid->setRowHeadingsVisible(false);
    // isHidden() tells whether the header itself was hidden, whatever the state of the window
    // around it.
    QVERIFY(m_grid->horizontalHeader()->isHidden());
    QVERIFY(m_grid->verticalHeader()->isHidden());
    m_grid->setColumnHeadingsVisible(true);
    QVERIFY(!m_grid->horizontalHeader()->isHidden());
}

QTEST_MAIN(TestGridLayout)
#include "tst_gridlayout.moc"
