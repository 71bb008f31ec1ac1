/*
 * Tests the printing of a table view in two ways. Whole printouts go through a QPrinter into PDF
 * files, whose text and page data are read back; this covers page splitting, ranges, headers and
 * delegates. Lines, fills and colours leave no text, so for these a page is painted on a
 * RecordingDevice and the recorded drawing calls are counted. Both ways start from the same
 * TestGrid and c200Settings(), and each GridPrinter is built anew after a change to the settings.
 */
#include "gridoutput/standardheader.h"
#include "gridoutput/ui/gridprinter.h"
#include "pdftext.h"

#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Has to come back as the title of the PDF document.
const QString kJobName = QStringLiteral("TARVIN_C200_Main_Config");
// Its "fi" must print as two letters, not as a ligature that PDF text search misses.
const QString kTitle = QStringLiteral("Setup: C200 Grundkonfiguration");
// A fixed time, so that the header line can be compared in full.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

// 120 rows "Teil-001" .. "Teil-120" with a number, a check box and a note.
class TestGrid
{
public:
    // The default of 120 rows is enough for three or more A4 pages, which the range tests need.
    // Tests that look at a single page pass a small number.
    explicit TestGrid(int rows = 120) : model(rows, 4)
    {
        model.setHorizontalHeaderLabels({"Teil", "Menge", "aktiv", "Notiz"});
        for (int row = 0; row < rows; ++row) {
            // Padded to three digits, since partsOn() searches for exactly three. Row index 0
            // becomes Teil-001.
            model.setItem(row, 0, new QStandardItem(QStringLiteral("Teil-%1").arg(row + 1, 3, 10, QLatin1Char('0'))));
            model.setItem(row, 1, new QStandardItem(QString::number(row * 10)));
            // The item gets no text; setItem hands it to the model, which deletes it.
            auto *check = new QStandardItem;
            check->setCheckable(true);
            // Odd indexes are ticked, that is the second, fourth and so on when counting from one.
            check->setCheckState(row % 2 ? Qt::Checked : Qt::Unchecked);
            model.setItem(row, 2, check);
            model.setItem(row, 3, new QStandardItem(QStringLiteral("Notiz %1").arg(row + 1)));
        }
        view.setModel(&model);
        // Fixed row heights and column widths keep the page split independent of the style's
        // defaults. The four columns must fit side by side on a portrait page, or parts would be
        // missing on some pages.
        view.verticalHeader()->setDefaultSectionSize(24);
        for (int column = 0; column < 4; ++column)
            view.setColumnWidth(column, 150);
    }

    // Declared before the view, so the view is destroyed first and never refers to a dead model.
    QStandardItemModel model;
    QTableView view;
};

GridPrintSettings c200Settings()
{
    GridPrintSettings settings;
    settings.jobName = kJobName;
    // The fixed date form keeps the header text independent of the machine's locale.
    settings.header = StandardHeader::build(HeaderForm::B, HeaderDates::Fixed,
                                            QStringLiteral("CFG 2.99.13"), kTitle, kNow);
    return settings;
}

// Returns the part numbers in the order of the page's text and keeps duplicates, so that a row
// printed twice is noticed.
QStringList partsOn(const QString &page)
{
    QStringList parts;
    for (const auto &match : QRegularExpression(QStringLiteral("Teil-\\d{3}")).globalMatch(page))
        parts << match.captured();
    return parts;
}

// Skips blank lines from the top margin and trims the line, which makes the header comparable. An
// empty page gives an empty string, which then fails the comparison instead of crashing it.
QString firstLine(const QString &page)
{
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return QString();
}

// Records what a painter draws, for the options that are lines, not text.
struct Drawn
{
    enum Kind { Text, Line, Rect, Polyline };
    Kind kind;
    // Invalid when there is no pen.
    QColor pen;
    double penWidth;
    QColor brush; // invalid: no brush
    // Stays empty for anything but Text.
    QString text;
};

// Receives QPainter's calls and notes each with the pen and brush in force. QPainter sends state
// changes ahead of the drawing they apply to, so remembering the last pen and brush is enough.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating any of them, which would turn a call
    // into other shapes and upset the counts.
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    // With false the painter would stay inactive and nothing would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override
    {
        // Just the parts flagged as dirty are news; the others keep their remembered value.
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { add(Drawn::Text, item.text()); }
    // One call may carry several lines, so each gets its own record. The base class converts the
    // integer versions of these calls and passes them on to the floating-point ones overridden
    // here.
    void drawLines(const QLineF *, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(Drawn::Line);
    }
    void drawRects(const QRectF *, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(Drawn::Rect);
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode mode) override
    {
        // Open polylines are the ticks of check boxes. Filled polygons are not noted.
        if (mode == PolylineMode)
            add(Drawn::Polyline);
    }

    QList<Drawn> drawn;

private:
    void add(Drawn::Kind kind, const QString &text = QString())
    {
        // A pen or brush that is switched off still has a colour. It is replaced by an invalid
        // one, so that a search by colour cannot match something that was not drawn.
        drawn.append({kind, m_pen.style() == Qt::NoPen ? QColor() : m_pen.color(), m_pen.widthF(),
                      m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color(), text});
    }

    QPen m_pen;
    QBrush m_brush;
};

// A paint device without pixels: it just offers the recording engine and plausible measurements to
// QPainter.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<Drawn> &drawn() { return m_engine.drawn; }

protected:
    // QPainter asks for these when it begins. 20000 in both directions is more than the long side
    // of an A4 page in twips, 16838.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 20000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its own fixed factor. Falling through to 0 would
            // tell the painter that the pixel ratio is zero.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // paintEngine() is const but has to return a changeable engine, hence mutable.
    mutable RecordingEngine m_engine;
};

// Paints the first page on a recording device and returns what was drawn. The grid must give at
// least one page.
QList<Drawn> drawFirstPage(const TestGrid &grid, const GridPrintSettings &settings)
{
    const GridPrinter printer(grid.view, settings, QPageSize(QPageSize::A4));
    // Declared before the painter, so it outlives it.
    RecordingDevice device;
    QPainter painter(&device);
    printer.paintPage(painter, printer.pages().first());
    // Finish painting before the records are read.
    painter.end();
    return device.drawn();
}

int count(const QList<Drawn> &drawn, const std::function<bool(const Drawn &)> &test)
{
    return int(std::count_if(drawn.begin(), drawn.end(), test));
}

// Counts text calls whose whole text matches. A longer text that merely contains it does not
// count, so "3" is not found in "30".
int texts(const QList<Drawn> &drawn, const QString &text)
{
    return count(drawn, [&](const Drawn &d) { return d.kind == Drawn::Text && d.text == text; });
}

// The pen colour tells the kinds of line apart: grey for grid lines, white for the light edge of
// the headings' shadow.
int lines(const QList<Drawn> &drawn, const QColor &pen)
{
    return count(drawn, [&](const Drawn &d) { return d.kind == Drawn::Line && d.pen == pen; });
}

} // namespace

// The PDF tests share m_dir, a temporary folder that is deleted together with this object.
class TestGridPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hundredTwentyRowsToPdf();
    void rangesToPdf_data();
    void rangesToPdf();
    void landscapeToPdf();
    void delegateTextsPrint();
    void onlyCellsWithData();
    void hiddenRowsAndColumnsDoNotPrint();
    void options_data();
    void options();
    void headingsOnlyWhereTheViewShowsThem();
    void checkBoxes();
    void selectedBlock();
    void requestFromTheGrid();
    void abortStopsThePrintout();

private:
    // Returns the path of the new PDF, or an empty string if printing failed.
    QString printToPdf(const TestGrid &grid, const GridPrintSettings &settings, int currentPage = 1);
    QTemporaryDir m_dir;
};

// Qt Test runs this first and skips the other tests if it fails, so a missing tool is reported
// once and by name.
void TestGridPrinter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed: scripts/setup.sh installs it");
}

QString TestGridPrinter::printToPdf(const TestGrid &grid, const GridPrintSettings &settings,
                                    int currentPage)
{
    // Counts over all calls, so no test or data row overwrites or reads another's file.
    static int number = 0;
    const QString path = m_dir.filePath(QStringLiteral("print%1.pdf").arg(++number));
    // Neither paper size nor orientation is set here: print() has to pass on those of the
    // GridPrinter, and the page size checks depend on that.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const GridPrinter gridPrinter(grid.view, settings, QPageSize(QPageSize::A4));
    // The result of print() is the sole sign of failure, so it is turned into an empty path for
    // callers to check.
    return gridPrinter.print(printer, currentPage) ? path : QString();
}

void TestGridPrinter::hundredTwentyRowsToPdf()
{
    const TestGrid grid;
    const GridPrintSettings settings = c200Settings();
    // The planned pages serve as the yardstick for the file: page count, rows per page and first
    // row are compared with them.
    const QList<PrintPage> pages =
        GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).pages();
    // Fewer pages would leave the splitting untested, and rangesToPdf() needs a third page.
    QVERIFY(pages.size() >= 3);

    const QString pdf = printToPdf(grid, settings);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), int(pages.size()));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), kJobName);
    // PDF sizes are in points of 20 twips: 11906 x 16838 twips is about 595 x 842.
    QVERIFY(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
    // Text and lines, no bitmaps: a few kilobytes a page besides the embedded fonts.
    QVERIFY2(QFileInfo(pdf).size() < 120 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));

    const QStringList texts = pdfPages(pdf);
    // The loop indexes both lists with the same number, so their sizes must agree first.
    QCOMPARE(texts.size(), pages.size());
    QStringList allParts;
    for (int i = 0; i < texts.size(); ++i) {
        // Anchored at both ends, so nothing else may stand on the line. The two or more blanks are
        // the space between the left side and the page number on the right, whose width depends on
        // the text extraction.
        const QRegularExpression header(QStringLiteral(
            "^TARVIN\u00AE\\|BRESOL-CFG 2\\.99\\.13 \\| 03-05-2024 \\| 14:07:09 {2,}Seite %1$").arg(i + 1));
        QVERIFY2(header.match(firstLine(texts[i])).hasMatch(), qPrintable(firstLine(texts[i])));
        // Title and column headings must appear on each page, not just on the first.
        QVERIFY(texts[i].contains(kTitle));
        QVERIFY(texts[i].contains(QStringLiteral("Teil")) && texts[i].contains(QStringLiteral("Menge")));
        const QStringList parts = partsOn(texts[i]);
        const CellBlock &cells = pages[i].cells;
        // Both row numbers are inclusive and start at 0: rows 0 to 39 would be 40 parts.
        QCOMPARE(parts.size(), cells.lastRow - cells.firstRow + 1);
        QCOMPARE(parts.first(), QStringLiteral("Teil-%1").arg(cells.firstRow + 1, 3, 10, QLatin1Char('0')));
        allParts << parts;
    }
    QCOMPARE(allParts.size(), 120);
    QCOMPARE(allParts.first(), QStringLiteral("Teil-001"));
    QCOMPARE(allParts.last(), QStringLiteral("Teil-120"));
    // 120 parts without a duplicate, together with the right first and last one, mean that no row
    // was lost or repeated at a page break.
    QCOMPARE(QSet<QString>(allParts.begin(), allParts.end()).size(), 120);
}

void TestGridPrinter::rangesToPdf_data()
{
    QTest::addColumn<PrintRange>("range");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<QStringList>("pageNumbers");
    QTest::addColumn<QStringList>("firstParts");

    // "page2" stands for the first part of that page. How many rows fit is known just at run time,
    // so the test looks it up.
    QTest::newRow("pages 2 to 3") << PrintRange::PageRange << 1 << QStringList{"2", "3"}
                                  << QStringList{"page2", "page3"};
    QTest::newRow("current page") << PrintRange::CurrentPage << 3 << QStringList{"3"}
                                  << QStringList{"page3"};
    // Block rows count from 0, so row 10 is Teil-011.
    QTest::newRow("cell block") << PrintRange::CellBlock << 1 << QStringList{"1"}
                                << QStringList{"Teil-011"};
}

void TestGridPrinter::rangesToPdf()
{
    QFETCH(PrintRange, range);
    QFETCH(int, currentPage);
    QFETCH(QStringList, pageNumbers);
    QFETCH(QStringList, firstParts);

    const TestGrid grid;
    GridPrintSettings settings = c200Settings();
    settings.range = range;
    // Pages and block are set in each row, whatever the range, so a printout that looks at the
    // wrong one of them fails.
    settings.firstPage = 2;
    settings.lastPage = 3;
    settings.block = {10, 12, 0, 1};
    // For a page range and for the current page this still lists the entire printout; print() does
    // the choosing. That is why the list can be indexed with the real page number.
    const QList<PrintPage> all = GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).pages();

    const QStringList texts = pdfPages(printToPdf(grid, settings, currentPage));
    QCOMPARE(texts.size(), pageNumbers.size());
    for (int i = 0; i < texts.size(); ++i) {
        // A page keeps its number from the full printout: page 3 printed alone still says 3. A
        // cell block is a printout of its own and starts at 1.
        QVERIFY(firstLine(texts[i]).endsWith(QStringLiteral("Seite ") + pageNumbers[i]));
        QString first = firstParts[i];
        if (first.startsWith(QStringLiteral("page"))) {
            // page3 gives index 2, and the first row of that page gives the expected part number.
            const int row = all[first.mid(4).toInt() - 1].cells.firstRow;
            first = QStringLiteral("Teil-%1").arg(row + 1, 3, 10, QLatin1Char('0'));
        }
        QCOMPARE(partsOn(texts[i]).first(), first);
    }
    if (range == PrintRange::CellBlock) {
        // Rows 10 to 12 inclusive are three parts. Columns 0 to 1 take in Menge and leave out
        // Notiz, heading included.
        QCOMPARE(partsOn(texts[0]), (QStringList{"Teil-011", "Teil-012", "Teil-013"}));
        QVERIFY(texts[0].contains(QStringLiteral("Menge")));
        QVERIFY(!texts[0].contains(QStringLiteral("Notiz")));
    }
}

void TestGridPrinter::landscapeToPdf()
{
    const TestGrid grid;
    GridPrintSettings settings = c200Settings();
    // Has to be counted before the orientation is changed in the same settings object.
    const int portraitPages = int(GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).pages().size());
    settings.orientation = GridPrintSettings::kLandscape;
    const GridPrinter landscape(grid.view, settings, QPageSize(QPageSize::A4));
    QCOMPARE(landscape.paperSize(), QSizeF(16838, 11906));
    // A landscape page is lower and holds fewer rows, so the same grid needs more pages.
    QVERIFY(landscape.pages().size() > portraitPages);

    const QString pdf = printToPdf(grid, settings);
    // The sides must be swapped in the file too, not just in the planned layout.
    QVERIFY(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), int(landscape.pages().size()));
}

void TestGridPrinter::delegateTextsPrint()
{
    // The grid shows numbers through its delegate, in the grid's separators.
    class CommaDelegate : public QStyledItemDelegate
    {
    public:
        // The locale passed in is ignored: whatever comes out here is the text that must be
        // printed.
        QString displayText(const QVariant &value, const QLocale &) const override
        {
            return QString::number(value.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        }
    };
    TestGrid grid(3);
    CommaDelegate delegate;
    // The view does not take ownership; the delegate lives on the stack until after printing.
    grid.view.setItemDelegateForColumn(1, &delegate);
    // The model holds 1234.5 and the delegate shows 1234,50. Finding the first text in the PDF
    // would mean that the printer had read the model directly.
    grid.model.item(2, 1)->setData(1234.5, Qt::DisplayRole);
    const QString text = pdfPages(printToPdf(grid, c200Settings())).join(QString());
    QVERIFY(text.contains(QStringLiteral("1234,50")));
    QVERIFY(!text.contains(QStringLiteral("1234.5")));
}

void TestGridPrinter::onlyCellsWithData()
{
    TestGrid grid(10);
    // The 50 added rows and 4 added columns have no items, so the used area remains rows 0 to 9
    // and columns 0 to 3.
    grid.model.setRowCount(60);
    grid.model.setColumnCount(8);
    GridPrintSettings settings = c200Settings();
    const GridPrinter used(grid.view, settings, QPageSize(QPageSize::A4));
    QCOMPARE(used.pages().size(), 1);
    QCOMPARE(used.pages().first().cells, (CellBlock{0, 9, 0, 3}));

    settings.options.onlyCellsWithData = false;
    const GridPrinter all(grid.view, settings, QPageSize(QPageSize::A4));
    QVERIFY(all.pages().size() > 1);
    // With the option off the last page reaches the model's very last cell, empty or not.
    QCOMPARE(all.pages().last().cells.lastRow, 59);
    QCOMPARE(all.pages().last().cells.lastColumn, 7);
}

void TestGridPrinter::hiddenRowsAndColumnsDoNotPrint()
{
    TestGrid grid(5);
    // Row index 1 is Teil-002, which is missing from the expected list. The rows after it must
    // move up without being renumbered.
    grid.view.setRowHidden(1, true);
    grid.view.setColumnHidden(3, true);
    const QString text = pdfPages(printToPdf(grid, c200Settings())).join(QString());
    QCOMPARE(partsOn(text), (QStringList{"Teil-001", "Teil-003", "Teil-004", "Teil-005"}));
    // Neither the heading nor a cell of the hidden column may appear.
    QVERIFY(!text.contains(QStringLiteral("Notiz")));
}

void TestGridPrinter::options_data()
{
    QTest::addColumn<PrintOptions>("options");
    QTest::addColumn<bool>("gridLines");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("columnHeadings");
    QTest::addColumn<bool>("rowHeadings");

    const PrintOptions on = PrintOptions::allOn();
    // The bool columns are what should be seen on paper, not a copy of the options; the last row
    // shows where the two differ.
    QTest::newRow("all on") << on << true << true << true << true << true << true;
    QTest::newRow("all off") << PrintOptions{false, false, false, false, false, false, false}
                             << false << false << false << false << false << false;
    PrintOptions screens; // what the screens set: no row headings, no shadow
    QTest::newRow("the screens' options") << screens << true << true << true << false << true << false;
    PrintOptions noLines = on;
    noLines.gridLines = false;
    QTest::newRow("no grid lines") << noLines << false << true << true << true << true << true;
    PrintOptions noBorder = on;
    noBorder.border = false;
    QTest::newRow("no border") << noBorder << true << false << true << true << true << true;
    PrintOptions noColour = on;
    noColour.colour = false;
    QTest::newRow("no colour") << noColour << true << true << false << true << true << true;
    PrintOptions shadowWithoutHeadings = on;
    shadowWithoutHeadings.columnHeadings = false;
    shadowWithoutHeadings.rowHeadings = false;
    // The shadow is drawn on the headings. With both kinds switched off there is nothing to carry
    // it, although its option is still on.
    QTest::newRow("shadow needs headings") << shadowWithoutHeadings << true << true << true << false
                                           << false << false;
}

void TestGridPrinter::options()
{
    QFETCH(PrintOptions, options);
    QFETCH(bool, gridLines);
    QFETCH(bool, border);
    QFETCH(bool, colour);
    QFETCH(bool, shadow);
    QFETCH(bool, columnHeadings);
    QFETCH(bool, rowHeadings);

    TestGrid grid(4);
    // One cell with a yellow fill and another with red text, each in a colour used nowhere else on
    // the page, so that the colour option can be checked by counting to one.
    grid.model.item(1, 3)->setBackground(QColor(255, 255, 0));
    grid.model.item(2, 3)->setForeground(QColor(200, 0, 0));
    GridPrintSettings settings = c200Settings();
    settings.options = options;
    const QList<Drawn> drawn = drawFirstPage(grid, settings);

    // This grey is the colour of the grid lines. More than zero is enough, as their number depends
    // on the layout.
    QCOMPARE(lines(drawn, QColor(192, 192, 192)) > 0, gridLines);
    // The border is the one unfilled black rectangle with a pen of 20. Check boxes are black and
    // unfilled too but use 10, so the width must be part of the test.
    QCOMPARE(count(drawn, [](const Drawn &d) {
                 return d.kind == Drawn::Rect && d.pen == QColor(Qt::black) && d.penWidth == 20
                        && !d.brush.isValid();
             }) == 1,
             border);
    QCOMPARE(count(drawn, [](const Drawn &d) { return d.kind == Drawn::Rect && d.brush == QColor(255, 255, 0); }) == 1,
             colour);
    // Without colour the text is still printed, just not in red; the cell texts are checked
    // further down.
    QCOMPARE(count(drawn, [](const Drawn &d) { return d.kind == Drawn::Text && d.pen == QColor(200, 0, 0); }) == 1,
             colour);
    QCOMPARE(lines(drawn, QColor(Qt::white)) > 0, shadow);
    QCOMPARE(texts(drawn, QStringLiteral("Menge")), columnHeadings ? 1 : 0);
    // 3 can come from nowhere but the third row's heading: the quantities are 0, 10, 20 and 30,
    // and other texts have a word in front.
    QCOMPARE(texts(drawn, QStringLiteral("3")), rowHeadings ? 1 : 0);
    // The cells print whatever the options.
    QCOMPARE(texts(drawn, QStringLiteral("Teil-004")), 1);
    QCOMPARE(texts(drawn, QStringLiteral("Notiz 2")), 1);
    // The page number may arrive in the same text call as the word or in one of its own. Either
    // way the word must be drawn once.
    QCOMPARE(texts(drawn, QStringLiteral("Seite 1")) + texts(drawn, QStringLiteral("Seite ")), 1);
}

void TestGridPrinter::headingsOnlyWhereTheViewShowsThem()
{
    TestGrid grid(4);
    // Hidden in the view while the options ask for everything: the view has the last word on
    // headings.
    grid.view.horizontalHeader()->hide();
    grid.view.verticalHeader()->hide();
    GridPrintSettings settings = c200Settings();
    settings.options = PrintOptions::allOn();
    const QList<Drawn> drawn = drawFirstPage(grid, settings);
    QCOMPARE(texts(drawn, QStringLiteral("Menge")), 0);
    QCOMPARE(texts(drawn, QStringLiteral("3")), 0);
    // The shadow goes with the headings, as it does when their options are off.
    QCOMPARE(lines(drawn, QColor(Qt::white)), 0);
}

void TestGridPrinter::checkBoxes()
{
    TestGrid grid(4); // rows 2 and 4 are ticked
    const QList<Drawn> drawn = drawFirstPage(grid, c200Settings());
    // A tick is drawn as one open polyline, so the two ticked boxes give two.
    QCOMPARE(count(drawn, [](const Drawn &d) { return d.kind == Drawn::Polyline; }), 2);
    // Four boxes: black squares without fill.
    QCOMPARE(count(drawn, [](const Drawn &d) {
                 // The pen width of 10 keeps the border, which has 20, out of this count.
                 return d.kind == Drawn::Rect && d.pen == QColor(Qt::black) && d.penWidth == 10;
             }),
             4);
}

void TestGridPrinter::selectedBlock()
{
    TestGrid grid(20);
    const GridPrintSettings settings = c200Settings();
    // A new view has neither a selection nor a current cell, so the block is the default one.
    QCOMPARE(GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).selectedBlock(), CellBlock{});

    // NoUpdate moves the current cell without selecting it. With no selection, that single cell is
    // the block.
    grid.view.selectionModel()->setCurrentIndex(grid.model.index(7, 2), QItemSelectionModel::NoUpdate);
    QCOMPARE(GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).selectedBlock(),
             (CellBlock{7, 7, 2, 2}));

    // Rows 3 to 5 of column 1 plus the lone cell at row 9, column 3. The block is the rectangle
    // around all of them, rows 3 to 9 and columns 1 to 3, including cells that are not selected.
    QItemSelection selection(grid.model.index(3, 1), grid.model.index(5, 1));
    selection.select(grid.model.index(9, 3), grid.model.index(9, 3));
    // Once something is selected the current cell at row 7, column 2 no longer counts by itself.
    grid.view.selectionModel()->select(selection, QItemSelectionModel::Select);
    QCOMPARE(GridPrinter(grid.view, settings, QPageSize(QPageSize::A4)).selectedBlock(),
             (CellBlock{3, 9, 1, 3}));
}

void TestGridPrinter::requestFromTheGrid()
{
    const TestGrid grid;
    GridPrintSettings settings = c200Settings();
    // Margin and orientation differ from the defaults, so the request must have read them from the
    // settings given to the printer.
    settings.marginLeft = 288;
    settings.orientation = GridPrintSettings::kLandscape;
    const GridPrinter printer(grid.view, settings, QPageSize(QPageSize::A4));
    const PrintRequest request = printer.request(QStringLiteral("C200_FTConfig_CFG"));
    QCOMPARE(request.PrintScreenKey, QStringLiteral("C200_FTConfig_CFG"));
    // The page count is that of the landscape layout, taken from the printer's own pages and not
    // supplied by the caller.
    QCOMPARE(request.PrintPageCount, qint16(printer.pages().size()));
    QCOMPARE(request.PrintMarginLeft, qint16(288));
    QCOMPARE(request.PrintOrientation, qint16(2));
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
}

void TestGridPrinter::abortStopsThePrintout()
{
    const TestGrid grid;
    const QString path = m_dir.filePath(QStringLiteral("aborted.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // The suffix .pdf is enough for QPrinter to choose PDF output.
    printer.setOutputFileName(path);
    QList<int> asked;
    const bool done = GridPrinter(grid.view, c200Settings(), QPageSize(QPageSize::A4))
                          .print(printer, 1, [&](int page, int) {
                              // The callback notes each number it is asked about and agrees to go
                              // on at 0 but not at 1.
                              asked << page;
                              return page < 1;
                          });
    QVERIFY(!done);
    // No further question may follow the refusal, even though the grid has more pages, and print()
    // must report the printout as not done.
    QCOMPARE(asked, (QList<int>{0, 1}));
}

// QTableView is a widget and needs a full QApplication, unlike the tests that run without a GUI.
QTEST_MAIN(TestGridPrinter)
#include "tst_gridprinter.moc"
