/*
 * Checks the extra heading row that spans groups of columns: which cells it gets, how high it is,
 * where lines are drawn and what a screen reader is told. A test hands groups to the grid's
 * columns(), each as first column counted from 1, number of columns and caption, and reads the
 * outcome from the GridHeading that serves as horizontal header. The line test derives its pixel
 * positions from the 80-pixel columns set up in init(), so the two have to change together.
 */
#include "common/ui/grid.h"
#include "common/ui/gridheading.h"
#include "common/ui/gridmodel.h"
#include "widgetlookup.h"

#include <QImage>
#include <QTest>

using namespace tarvin;
using namespace tarvin::test;

class TestGridHeading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupRowCoversEveryColumn_data();
    void groupRowCoversEveryColumn();
    void columnsAddedJoinTheGroupRow();
    void groupRowComesAndGoesWhileShown();
    void noLineDividesAGroup();
    void screenReaderHearsTheGroupBeforeTheHeading();

private:
    // The heading belongs to the grid, so the pointer is good for as long as m_grid is. It would
    // be null if the header were of another class.
    GridHeading *heading() const { return qobject_cast<GridHeading *>(m_grid->horizontalHeader()); }

    Grid *m_grid = nullptr;
};

// Six columns of 80 pixels.
void TestGridHeading::init()
{
    m_grid = new Grid(QStringLiteral("grid1"));
    m_grid->cells().setSize(3, 6);
    for (int column = 0; column < 6; ++column)
        m_grid->setColumnWidth(column, 80);
    // Wider than the six columns together, 480 pixels, so that all of them are in view.
    m_grid->resize(600, 200);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestGridHeading::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestGridHeading::groupRowCoversEveryColumn_data()
{
    QTest::addColumn<QList<ColumnGroup>>("given");
    QTest::addColumn<QList<ColumnGroup>>("shown");

    QTest::newRow("no groups") << QList<ColumnGroup>{} << QList<ColumnGroup>{};
    // The group covers columns 2 to 4, so 1, 5 and 6 each get an empty cell of their own;
    // neighbours are not merged.
    QTest::newRow("a group in the middle")
        << QList<ColumnGroup>{{2, 3, "Mitte"}}
        << QList<ColumnGroup>{{1, 1, ""}, {2, 3, "Mitte"}, {5, 1, ""}, {6, 1, ""}};
    QTest::newRow("groups side by side") << QList<ColumnGroup>{{1, 3, ""}, {4, 3, "Rechts"}}
                                         << QList<ColumnGroup>{{1, 3, ""}, {4, 3, "Rechts"}};
    // Columns 5 to 8 are asked for but there are six. The group keeps its given length, and just
    // the columns before it are filled up.
    QTest::newRow("a group past the last column")
        << QList<ColumnGroup>{{5, 4, "Rand"}}
        << QList<ColumnGroup>{{1, 1, ""}, {2, 1, ""}, {3, 1, ""}, {4, 1, ""}, {5, 4, "Rand"}};
}

// Columns outside the groups stand alone under an empty cell of the group row,
// which is as high as the row of headings below it.
void TestGridHeading::groupRowCoversEveryColumn()
{
    QFETCH(QList<ColumnGroup>, given);
    QFETCH(QList<ColumnGroup>, shown);
    // Measured before any group is set, while the size hint is still that of the headings alone.
    const int headingRow = heading()->sizeHint().height();

    m_grid->columns().setColumnGroups(given);

    QCOMPARE(heading()->groups(), shown);
    QCOMPARE(heading()->groupRowHeight(), shown.isEmpty() ? 0 : headingRow);
    QCOMPARE(heading()->sizeHint().height(), headingRow + heading()->groupRowHeight());
}

void TestGridHeading::columnsAddedJoinTheGroupRow()
{
    m_grid->columns().setColumnGroups({{1, 6, QStringLiteral("Alle")}});
    m_grid->cells().setColumnCount(8);
    // The group does not stretch: columns 7 and 8 lie outside it and stand alone.
    QCOMPARE(heading()->groups(), (QList<ColumnGroup>{{1, 6, "Alle"}, {7, 1, ""}, {8, 1, ""}}));
}

void TestGridHeading::groupRowComesAndGoesWhileShown()
{
    const int oneRow = heading()->height();
    QVERIFY(oneRow > 0);

    m_grid->columns().setColumnGroups({{1, 2, QStringLiteral("Paar")}});
    // The view lays itself out again through the event loop, so the height is waited for.
    QTRY_COMPARE(heading()->height(), 2 * oneRow);
    // The cells have to move down with the taller heading, or it would cover the first row.
    QVERIFY(m_grid->viewport()->geometry().top() > heading()->geometry().bottom());

    m_grid->columns().setColumnGroups({});
    QTRY_COMPARE(heading()->height(), oneRow);
}

// Columns 1 to 3 and 4 to 6 grouped, without captions or headings, so that only
// the lines between the heading cells differ from their back colour.
void TestGridHeading::noLineDividesAGroup()
{
    m_grid->columns().setColumnGroups({{1, 3, QString()}, {4, 3, QString()}});
    // A blank replaces the default letters A to F, which would otherwise put pixels of their own
    // into the image.
    for (int column = 1; column <= 6; ++column)
        m_grid->columns().setHeading(column, QStringLiteral(" "));
    QTRY_VERIFY(heading()->height() > heading()->groupRowHeight());
    const QImage image = heading()->grab().toImage();
    // Half-way down each of the two rows: with rows of 20 pixels these are 10 and 30.
    const int groupY = heading()->groupRowHeight() / 2;
    const int headingY = (heading()->groupRowHeight() + heading()->height()) / 2;
    // Whether a line stands at the right end of the column (from 1).
    const auto lineAfter = [&](int column, int y) {
        // The column's last pixel, 239 for column 3. The back colour is taken from the middle of
        // the column, at 199, and 237 to 240 are searched, so the line may lie on either side of
        // the edge.
        const int end = 80 * column - 1;
        const QRgb back = image.pixel(end - 40, y);
        for (int x = end - 2; x <= end + 1; ++x)
            if (image.pixel(x, y) != back)
                return true;
        return false;
    };
    QVERIFY(!lineAfter(1, groupY));
    QVERIFY(!lineAfter(2, groupY));
    QVERIFY(lineAfter(3, groupY));
    QVERIFY(!lineAfter(4, groupY));
    // In the row of headings the lines stay, inside a group as well.
    for (int column = 1; column <= 4; ++column)
        QVERIFY(lineAfter(column, headingY));
}

void TestGridHeading::screenReaderHearsTheGroupBeforeTheHeading()
{
    m_grid->columns().setColumnGroups({{1, 2, QString()}, {3, 2, QStringLiteral("Werkzeug")}});
    m_grid->columns().setHeading(4, QStringLiteral("Kosten"));
    // A group without a caption adds nothing, so just the column's letter is spoken, as for column
    // 5 outside the groups.
    QCOMPARE(spokenColumnHeading(*m_grid, 1), QStringLiteral("A"));
    QCOMPARE(spokenColumnHeading(*m_grid, 3), QStringLiteral("Werkzeug C"));
    QCOMPARE(spokenColumnHeading(*m_grid, 4), QStringLiteral("Werkzeug Kosten"));
    QCOMPARE(spokenColumnHeading(*m_grid, 5), QStringLiteral("E"));
}

QTEST_MAIN(TestGridHeading)
#include "tst_gridheading.moc"
