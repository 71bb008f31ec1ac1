/*
 * Tests the page turning of a print preview. PreviewPaging holds the first page on view, the page
 * count and how many pages are shown at once; forward and back move by that last number, and the
 * tests check the resulting page together with whether each direction is still open. Changing the
 * page count or the number shown keeps the position as far as it still exists.
 */
#include "gridoutput/previewpaging.h"

#include <QtTest>

using namespace tarvin;

class TestPreviewPaging : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void shownPagesChange();
    void pageCountChange();
    void indicator();
};

void TestPreviewPaging::steps_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("pagesShown");
    QTest::addColumn<QString>("clicks"); // b = previous, f = next
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");

    QTest::newRow("one page: both disabled") << 1 << 1 << "" << 1 << false << false;
    // Clicks on a disabled button must leave the page where it is, hence the expected page 1 after
    // three of them.
    QTest::newRow("one page: clicks do nothing") << 1 << 1 << "fbf" << 1 << false << false;
    QTest::newRow("three pages at load") << 3 << 1 << "" << 1 << false << true;
    QTest::newRow("three pages, one next") << 3 << 1 << "f" << 2 << true << true;
    QTest::newRow("three pages, two next") << 3 << 1 << "ff" << 3 << true << false;
    QTest::newRow("three pages, next on the last") << 3 << 1 << "fff" << 3 << true << false;
    QTest::newRow("three pages, back to the first") << 3 << 1 << "ffbb" << 1 << false << true;
    // A step is as wide as the view: from page 1 with two shown, next leads to 3, then to 5.
    QTest::newRow("two across, five pages") << 5 << 2 << "f" << 3 << true << true;
    // Page 5 stands alone in the last view. Next is closed because 5 + 2 is beyond 5 pages.
    QTest::newRow("two across, last pair") << 5 << 2 << "ff" << 5 << true << false;
    QTest::newRow("two across, back") << 5 << 2 << "ffb" << 3 << true << true;
    // Both pages of a two-page printout are shown at once: there is no next.
    QTest::newRow("two across, two pages") << 2 << 2 << "f" << 1 << false << false;
    // 1 + 6 is 7, which still exists, so a last view with a single page is reachable.
    QTest::newRow("six at once, seven pages") << 7 << 6 << "f" << 7 << true << false;
    // With nothing to show the page is still 1, not 0, and both directions are closed.
    QTest::newRow("no pages") << 0 << 1 << "f" << 1 << false << false;
}

void TestPreviewPaging::steps()
{
    QFETCH(int, pageCount);
    QFETCH(int, pagesShown);
    QFETCH(QString, clicks);
    QFETCH(int, page);
    QFETCH(bool, previous);
    QFETCH(bool, next);

    PreviewPaging paging(pageCount, pagesShown);
    // Each letter is one click: f goes forward, anything else goes back.
    for (const QChar click : clicks)
        click == u'f' ? paging.forward() : paging.back();
    QCOMPARE(paging.currentPage(), page);
    QCOMPARE(paging.canGoBack(), previous);
    QCOMPARE(paging.canGoForward(), next);
}

void TestPreviewPaging::shownPagesChange()
{
    PreviewPaging paging(6, 1);
    paging.forward();
    QCOMPARE(paging.currentPage(), 2);
    // The view grows from one page to three while page 2 is first; 2 + 3 is 5, within 6 pages, so
    // next stays open.
    paging.setPagesShown(3);
    QVERIFY(paging.canGoForward());
    paging.back(); // never before page 1
    QCOMPARE(paging.currentPage(), 1);
    paging.forward();
    // Back at page 1, a step of three leads to 4. Pages 4 to 6 are then on view and next closes.
    QCOMPARE(paging.currentPage(), 4);
    QVERIFY(!paging.canGoForward());
    paging.setPagesShown(1);
    QVERIFY(paging.canGoForward());
}

void TestPreviewPaging::pageCountChange()
{
    PreviewPaging paging(5, 1);
    paging.forward();
    paging.forward();
    paging.forward();
    QCOMPARE(paging.currentPage(), 4);
    // Page 4 is gone, so the position falls back to the new last page. It is not restored when the
    // count grows to 9 afterwards.
    paging.setPageCount(2);
    QCOMPARE(paging.currentPage(), 2);
    QVERIFY(!paging.canGoForward());
    paging.setPageCount(9);
    QCOMPARE(paging.currentPage(), 2);
    QVERIFY(paging.canGoForward());
    paging.setPageCount(0);
    QCOMPARE(paging.currentPage(), 1);
}

void TestPreviewPaging::indicator()
{
    PreviewPaging paging(3, 1);
    paging.forward();
    // The caller supplies the leading text; the page and the count are added to it.
    QCOMPARE(paging.indicator(QStringLiteral("aktuelle Seite")),
             QStringLiteral("aktuelle Seite 2 of 3"));
}

QTEST_GUILESS_MAIN(TestPreviewPaging)
#include "tst_previewpaging.moc"
