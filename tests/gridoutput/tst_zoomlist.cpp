/*
 * Tests the fixed list of fourteen preview zooms: its texts, what each index stands for, the
 * button that toggles to the whole page, and the scale computed from page and viewport. An index
 * links all of these, because the combo box text, the ZoomEntry and the stored zoom choice share
 * the same order. Inserting or moving an entry therefore changes each of the tables below.
 */
#include "dialogtexts/dialogtextcatalogue.h"
#include "gridoutput/zoomlist.h"

#include <QtTest>

using namespace tarvin;

using View = ZoomEntry::View;

class TestZoomList : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void entries_data();
    void entries();
    void validIndexes();
    void zoomButton_data();
    void zoomButton();
    void scale_data();
    void scale();
};

void TestZoomList::texts()
{
    DialogTextCatalogue catalogue;
    // Fill one entry too many on either side of what is used. The percentages must not come from
    // the catalogue, and indexes 7 to 13 must take 86 to 92, that is index + 79; L85 or L93 in the
    // result would reveal a shift.
    for (int entry = 80; entry <= 93; ++entry)
        catalogue.setEntry(u"layout", 0, entry, QStringLiteral("L%1").arg(entry));
    QCOMPARE(ZoomList::texts(catalogue),
             (QStringList{"200%", "150%", "100%", "75%", "50%", "25%", "10%", "L86", "L87", "L88",
                          "L89", "L90", "L91", "L92"}));
}

void TestZoomList::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<ZoomEntry>("entry");
    QTest::addColumn<int>("pagesShown");

    QTest::newRow("200 %") << 0 << ZoomEntry{View::Percent, 200} << 1;
    QTest::newRow("50 %") << 4 << ZoomEntry{View::Percent, 50} << 1;
    QTest::newRow("10 %") << 6 << ZoomEntry{View::Percent, 10} << 1;
    QTest::newRow("whole page") << 7 << ZoomEntry{View::WholePage} << 1;
    QTest::newRow("page width") << 8 << ZoomEntry{View::PageWidth} << 1;
    // Shows the same as index 2 but is an entry of its own, with its own text, and the zoom button
    // leads here.
    QTest::newRow("actual size") << 9 << ZoomEntry{View::Percent, 100} << 1;
    // The last two numbers are pages across and down, and pagesShown is their product: 3 by 2
    // gives 6. The 100 is a filler, as this view's scale comes from the viewport.
    QTest::newRow("2 across") << 10 << ZoomEntry{View::Pages, 100, 2, 1} << 2;
    QTest::newRow("3 across") << 11 << ZoomEntry{View::Pages, 100, 3, 1} << 3;
    QTest::newRow("2 x 2") << 12 << ZoomEntry{View::Pages, 100, 2, 2} << 4;
    QTest::newRow("3 x 2") << 13 << ZoomEntry{View::Pages, 100, 3, 2} << 6;
}

void TestZoomList::entries()
{
    QFETCH(int, index);
    QFETCH(ZoomEntry, entry);
    QFETCH(int, pagesShown);
    QCOMPARE(ZoomList::entry(index), entry);
    QCOMPARE(ZoomList::entry(index).pagesShown(), pagesShown);
}

void TestZoomList::validIndexes()
{
    QVERIFY(ZoomList::isValid(0));
    QVERIFY(ZoomList::isValid(13));
    QVERIFY(!ZoomList::isValid(-1));
    // Fourteen entries, so 14 is the first index past the end.
    QVERIFY(!ZoomList::isValid(14));
}

void TestZoomList::zoomButton_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("next");

    QTest::newRow("50 % to whole page") << 4 << 4 << 7;
    // The button toggles between the whole page and the user's own choice, which is why it needs
    // both indexes.
    QTest::newRow("whole page back to 50 %") << 7 << 4 << 4;
    QTest::newRow("whole page back to 2 x 2") << 7 << 12 << 12;
    // If the choice is itself the whole page, there is nothing to go back to; actual size takes
    // its place so that the button still has an effect.
    QTest::newRow("whole page chosen: actual size") << 7 << 7 << 9;
    QTest::newRow("actual size to whole page") << 9 << 7 << 7;
    // 20 is outside the list, so the choice is not used as an index.
    QTest::newRow("no valid choice: actual size") << 7 << 20 << 9;
}

void TestZoomList::zoomButton()
{
    QFETCH(int, shown);
    QFETCH(int, choice);
    QFETCH(int, next);
    QCOMPARE(ZoomList::switched(shown, choice), next);
}

void TestZoomList::scale_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale"); // pixels per twip

    // A4 portrait (11906 x 16838 twips) in a viewport of 1000 x 800 pixels at 96 dpi,
    // with 10 pixels around each page.
    QTest::newRow("100 %") << 2 << 96.0 / 1440;
    QTest::newRow("50 %") << 4 << 0.5 * 96.0 / 1440;
    // 780 / 16838 is 0.046 and 980 / 11906 is 0.082. The smaller one wins, or the page would not
    // fit.
    QTest::newRow("whole page: the height rules") << 7 << (800.0 - 20) / 16838;
    // The height is ignored: at this scale the page is about 1386 pixels high and has to be
    // scrolled.
    QTest::newRow("page width") << 8 << (1000.0 - 20) / 11906;
    // Three pages in a row have four gaps of 10 pixels. 960 / 35718 is 0.027, less than the 0.046
    // that the height would allow.
    QTest::newRow("3 across: the width rules") << 11 << (1000.0 - 40) / (3 * 11906);
    // Two rows have three gaps: 770 / 33676 is 0.023, against 970 / 23812, or 0.041, for the
    // width.
    QTest::newRow("2 x 2: the height rules") << 12 << (800.0 - 30) / (2 * 16838);
}

void TestZoomList::scale()
{
    QFETCH(int, index);
    QFETCH(double, scale);
    // QCOMPARE allows doubles a small relative difference, so the order of the arithmetic need not
    // match exactly.
    QCOMPARE(ZoomList::scale(ZoomList::entry(index), QSizeF(11906, 16838), QSizeF(1000, 800), 96, 10),
             scale);
}

QTEST_GUILESS_MAIN(TestZoomList)
#include "tst_zoomlist.moc"
