/*
 * Tests the print dialog's choice and the print request made from a grid's settings. A PrintChoice
 * starts with defaults, its page boxes are checked as text by checkedPageBox, and applyTo copies
 * range and options into the settings, but the cell block and the page numbers just for the range
 * that uses them. The last test checks forGrid, which narrows values to the 16-bit fields of the
 * request.
 */
#include "gridoutput/printchoice.h"
#include "gridoutput/printrequest.h"

#include <QtTest>

using namespace tarvin;

class TestPrintChoice : public QObject
{
    Q_OBJECT

private slots:
    void pageBox_data();
    void pageBox();
    void initialChoice();
    void applyTo_data();
    void applyTo();
    void optionsAllOff();
    void requestForGrid();
};

void TestPrintChoice::pageBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("number") << "3" << "3";
    QTest::newRow("two digits") << "12" << "12";
    // Text that is not entirely digits is replaced by 1 as a whole; 2x does not become 2.
    QTest::newRow("letter") << "a" << "1";
    QTest::newRow("number and letter") << "2x" << "1";
    QTest::newRow("emptied") << "" << "1";
    QTest::newRow("decimal") << "1,5" << "1";
}

void TestPrintChoice::pageBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(PrintChoice::checkedPageBox(typed), kept);
}

void TestPrintChoice::initialChoice()
{
    const PrintChoice choice;
    QCOMPARE(choice.options, PrintOptions::allOn());
    QCOMPARE(choice.range, PrintRange::All);
    // The boxes hold text, not numbers, since they keep what is typed until it is checked.
    QCOMPARE(choice.firstPageBox, QStringLiteral("1"));
    QCOMPARE(choice.lastPageBox, QStringLiteral("1"));
}

void TestPrintChoice::applyTo_data()
{
    QTest::addColumn<PrintRange>("range");
    QTest::addColumn<CellBlock>("block");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");

    // Equal to the block that applyTo() puts into the settings first. The two must be kept in
    // step, as must the pages 5 and 6.
    const CellBlock before{1, 1, 1, 1};
    const CellBlock selection{4, 9, 0, 2};
    QTest::newRow("all keeps block and pages") << PrintRange::All << before << 5 << 6;
    // The selection is passed in for each range, but just this row may let it replace the old
    // block.
    QTest::newRow("cell block takes the selection") << PrintRange::CellBlock << selection << 5 << 6;
    QTest::newRow("current page") << PrintRange::CurrentPage << before << 5 << 6;
    // The boxes hold 2 and 3 in each row; the other ranges must ignore them and leave 5 and 6.
    QTest::newRow("page range takes the boxes") << PrintRange::PageRange << before << 2 << 3;
}

void TestPrintChoice::applyTo()
{
    QFETCH(PrintRange, range);
    QFETCH(CellBlock, block);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);

    GridPrintSettings settings;
    settings.block = {1, 1, 1, 1};
    settings.firstPage = 5;
    settings.lastPage = 6;
    PrintChoice choice;
    choice.range = range;
    choice.firstPageBox = QStringLiteral("2");
    choice.lastPageBox = QStringLiteral("3");
    // One option off and the rest on shows that the flags arrive one by one and are not reset as a
    // group.
    choice.options.shadow = false;
    choice.applyTo(settings, CellBlock{4, 9, 0, 2});

    QCOMPARE(settings.range, range);
    QCOMPARE(settings.block, block);
    QCOMPARE(settings.firstPage, firstPage);
    QCOMPARE(settings.lastPage, lastPage);
    QVERIFY(!settings.options.shadow);
    QVERIFY(settings.options.rowHeadings);
}

void TestPrintChoice::optionsAllOff()
{
    GridPrintSettings settings;
    PrintChoice choice;
    choice.options = {false, false, false, false, false, false, false};
    // An empty selection is harmless here because a new choice has the range All, which does not
    // touch the block.
    choice.applyTo(settings, {});
    QCOMPARE(settings.options, choice.options);
}

void TestPrintChoice::requestForGrid()
{
    GridPrintSettings settings;
    settings.orientation = GridPrintSettings::kLandscape;
    // 40000 pages do not fit a qint16. The count must stop at 32767; a plain cast would give
    // -25536.
    const PrintRequest request = PrintRequest::forGrid(QStringLiteral("userlist"), settings, 40000);
    QCOMPARE(request.PrintScreenKey, QStringLiteral("userlist"));
    QCOMPARE(request.PrintPageCount, qint16(32767));
    // Nothing set the margins, so these are the defaults of GridPrintSettings in twips. Tests
    // elsewhere rely on the 350 at the bottom.
    QCOMPARE(request.PrintMarginTop, qint16(350));
    QCOMPARE(request.PrintMarginBottom, qint16(350));
    QCOMPARE(request.PrintMarginLeft, qint16(720));
    QCOMPARE(request.PrintMarginRight, qint16(100));
    QCOMPARE(request.PrintOrientation, qint16(2));
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
}

QTEST_GUILESS_MAIN(TestPrintChoice)
#include "tst_printchoice.moc"
