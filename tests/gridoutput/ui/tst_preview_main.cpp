/*
 * Drives the print preview dialog the way a user would and checks the captions, paging, zoom, page
 * setup and printing that result. A test builds a small grid, has GridPrinter count its pages into
 * a request, and hands grid, settings, request and a PDF printer to the preview. The preview
 * writes the user's choices back into settings and request, so both must outlive it and are
 * compared afterwards. Dialogs opened by a click are answered by steps queued beforehand, and
 * printed output is judged from the text of the PDF file. The data tree, texts and program state
 * are prepared once in initTestCase and shared by the tests.
 */
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "gridoutput/standardheader.h"
#include "gridoutput/ui/gridprinter.h"
#include "gridoutput/ui/preview_main.h"
#include "gridoutput/ui/preview_pagesetup.h"
#include "gridoutput/ui/preview_printdlg.h"
#include "gridoutput/ui/previewpageview.h"
#include "modalanswers.h"
#include "pdftext.h"
#include "session/datatreeinstaller.h"
#include "widgetlookup.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Requests are counted on this paper and pdfPrinter sets the same one, so the page count of a
// request agrees with what the preview finds on the printer.
const QPageSize kA4(QPageSize::A4);

// rows rows "Teil-001", ... in two columns.
class TestGrid
{
public:
    // The row count decides the number of pages. With no rows the loop adds nothing and only the
    // two column headings remain.
    explicit TestGrid(int rows) : model(rows, 2)
    {
        model.setHorizontalHeaderLabels({"Teil", "Notiz"});
        for (int row = 0; row < rows; ++row) {
            // Numbers are padded to three digits and start at 1, so row index 4 reads "Teil-005".
            // partsIn relies on exactly three digits. The model takes ownership of the items.
            model.setItem(row, 0, new QStandardItem(QStringLiteral("Teil-%1").arg(row + 1, 3, 10, QLatin1Char('0'))));
            model.setItem(row, 1, new QStandardItem(QStringLiteral("Notiz")));
        }
        view.setModel(&model);
        // A set row height keeps the rows per page from depending on the style's default section
        // size.
        view.verticalHeader()->setDefaultSectionSize(24);
    }

    // Declared before the view so that it is destroyed after it: setModel does not take ownership,
    // and the view refers to the model until its own end.
    QStandardItemModel model;
    QTableView view;
};

// The settings shared by the tests. Date and time are passed in as literals rather than read from
// the clock, and the job name is what printPageRange later expects as the PDF title. The header
// takes up room on the page, so rowsPerPage must use these same settings.
GridPrintSettings settingsWithHeader()
{
    GridPrintSettings settings;
    settings.jobName = QStringLiteral("TARVIN_C200_Main_Config");
    settings.header = StandardHeader::build(HeaderForm::B, HeaderDates::Fixed, QStringLiteral("CFG 2.99.13"),
                                            QStringLiteral("Setup: Test"),
                                            QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    return settings;
}

// Measures how many grid rows fit on the first page instead of assuming a number. lastRow counts
// from 0, so a first page holding rows 0 to 39 gives 40. The 200 rows must be more than one page
// holds, otherwise the result would be the size of the grid.
int rowsPerPage()
{
    const TestGrid grid(200);
    return GridPrinter(grid.view, settingsWithHeader(), kA4).pages().first().cells.lastRow + 1;
}

// Finds the page indicator by the start of its text, since the number after it changes. Without
// such a label the result is a null string, so a comparison with the expected text fails instead
// of crashing.
QString indicatorOf(const QWidget &preview)
{
    for (const QLabel *label : preview.findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("aktuelle Seite")))
            return label->text();
    }
    return QString();
}

// The header's right side of each page of a PDF: "Seite 2", ...
QStringList pageNumbersIn(const QString &pdf)
{
    QStringList numbers;
    // The pages are joined with a form feed so that no match runs across a page break: "Seite 2"
    // at the end of one page and a "3" opening the next would otherwise read as "Seite 23".
    const QRegularExpression seite(QStringLiteral("Seite \\d+"));
    for (const auto &match : seite.globalMatch(pdfPages(pdf).join(QLatin1Char('\f'))))
        numbers << match.captured();
    return numbers;
}

// Collects the part names in the order they appear in the PDF text, which shows which grid rows
// were printed. Headings and the "Notiz" column do not match the pattern.
QStringList partsIn(const QString &pdf)
{
    QStringList parts;
    const QRegularExpression part(QStringLiteral("Teil-\\d{3}"));
    for (const auto &match : part.globalMatch(pdfPages(pdf).join(QLatin1Char('\f'))))
        parts << match.captured();
    return parts;
}

// A print dialog step: choose the range option, fill the page boxes, switch boxes off, print.
ModalAnswers::Step printWith(const QString &range, const QStringList &pageBoxes = {},
                             const QStringList &switchedOff = {})
{
    // The values are captured by copy because the step runs after printWith has returned. It
    // answers false for a dialog of another type, before touching any control.
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<Preview_PrintDlg *>(modal);
        if (!dialog)
            return false;
        findButton(*dialog, range)->click();
        // The page boxes are addressed by their order among the dialog's line edits: {"2", "3"}
        // puts 2 in the first and 3 in the second. There must be at least as many line edits as
        // entries passed.
        const QList<QLineEdit *> boxes = dialog->findChildren<QLineEdit *>();
        for (qsizetype i = 0; i < pageBoxes.size(); ++i)
            boxes[i]->setText(pageBoxes[i]);
        // A click toggles, so the boxes named here have to be on when the dialog opens. The print
        // button comes last, after the range, pages and options are set.
        for (const QString &box : switchedOff)
            findButton(*dialog, box)->click();
        clickLater(findButton(*dialog, QStringLiteral("drucken")));
        return true;
    };
}

// A page setup step: orientation, left margin and zoom entry, then OK.
ModalAnswers::Step setUpPage(const QString &orientation, const QString &left, int zoom)
{
    // Changes just orientation, left margin and zoom, so a test can check that the other margins
    // keep their values. The left margin is typed with a decimal comma, as in "1,00".
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<Preview_PageSetup *>(modal);
        if (!dialog)
            return false;
        findButton(*dialog, orientation)->click();
        findLineEdit(*dialog, QStringLiteral("links"))->setText(left);
        // The index in the list is the number that ends up in PreviewZoomChoice: index 2 is full
        // size, index 4 is fifty percent.
        dialog->findChild<QComboBox *>()->setCurrentIndex(zoom);
        clickLater(findButton(*dialog, QStringLiteral("OK")));
        return true;
    };
}

} // namespace

// Qt Test runs the private slots in the order declared here, after initTestCase. A slot ending in
// _data is not a test of its own but supplies the rows for the slot of the same name, here paging.
class TestPreviewMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionButtonsAndIndicator();
    void picturesBelowTheDataRoot();
    void missingPictureLeavesNoPicture();
    void placedInTheMainWindow();
    void paging_data();
    void paging();
    void zoomChoiceAndZoomButton();
    void zoomChoiceOutsideTheList();
    void pageSetupSetsTheMachineListsLayout();
    void pageSetupOnlyZoomsForOtherScreens();
    void pageSetupFromThePrintDialog();
    void printPageRange();
    void printCurrentPage();
    void printSelectedCells();
    void printerChosenWhenThereIsNone();
    void keyWithoutGridShowsAndPrintsNothing();
    void showPrintPreviewIsModal();
    void pageCountOfThePrintersPaper();
    void failedPrintIsReported();

private:
    // Returns an A4 PDF printer that writes to the named file in m_dir. An empty name leaves the
    // output file unset, which the preview treats as no printer chosen yet.
    std::unique_ptr<QPrinter> pdfPrinter(const QString &name);
    // Holds the installed data tree under "root" and, beside it, the printed PDF files. It is
    // removed together with the test object.
    QTemporaryDir m_dir;
    // An unrelated directory that serves as the current directory, so that relative lookups find
    // nothing there.
    QTemporaryDir m_elsewhere;
    // Shared by the tests. Those that need another data root or start directory change a copy, so
    // that later tests still see the installed tree.
    ProgramState m_state;
    DialogTextCatalogue m_texts;
};

// Runs once before the tests; if a check fails here, Qt Test runs none of them. The tree must be
// installed and the state filled before the dialog texts are read, because ReadDialogBlocks gets
// its root and language from the state.
void TestPreviewMain::initTestCase()
{
    QVERIFY(InstallDataTree(m_dir.filePath(QStringLiteral("root"))).isEmpty());
    // The root carries a trailing backslash, as does the one in missingPictureLeavesNoPicture.
    m_state.DataRoot = m_dir.filePath(QStringLiteral("root")) + QLatin1Char('\\');
    m_state.LanguageSuffix = QStringLiteral(".GER");
    QVERIFY(ReadDialogBlocks(m_state, m_texts).isEmpty());
    // A German default locale fits the decimal commas typed into the page setup.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The pictures must not depend on the current directory.
    QVERIFY(QDir::setCurrent(m_elsewhere.path()));
}

std::unique_ptr<QPrinter> TestPreviewMain::pdfPrinter(const QString &name)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(kA4);
    // Skipping the call for an empty name keeps outputFileName empty, which
    // printerChosenWhenThereIsNone checks at its end.
    if (!name.isEmpty())
        printer->setOutputFileName(m_dir.filePath(name));
    return printer;
}

void TestPreviewMain::captionButtonsAndIndicator()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("C200_FTConfig_CFG"));
    // More than one page is needed for the total in the indicator to mean something.
    QVERIFY(request.PrintPageCount > 1);
    const auto printer = pdfPrinter(QString());
    const Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);

    QCOMPARE(preview.windowTitle(), QStringLiteral("Druckvorschau"));
    QStringList buttons;
    for (const QToolButton *button : preview.findChildren<QToolButton *>())
        buttons << button->text();
    // The lists are compared in order, so a button added, removed or moved fails the test just as
    // a changed caption does.
    QCOMPARE(buttons, (QStringList{"vorherige Seite", "n\u00E4chste Seite", "Zoom", "drucken", "Setup",
                                   "Schlie\u00DFen"}));
    QCOMPARE(indicatorOf(preview), QStringLiteral("aktuelle Seite 1 of %1").arg(request.PrintPageCount));
}

void TestPreviewMain::picturesBelowTheDataRoot()
{
    TestGrid grid(3);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("userlist"));
    const auto printer = pdfPrinter(QString());
    const Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    for (const QString text : {"vorherige Seite", "n\u00E4chste Seite", "Zoom", "drucken", "Setup"})
        QVERIFY2(!findButton<QToolButton>(preview, text)->icon().isNull(), qPrintable(text));
    // The close button is the one button that has no picture even when the tree is complete.
    QVERIFY(findButton<QToolButton>(preview, QStringLiteral("Schlie\u00DFen"))->icon().isNull());
}

void TestPreviewMain::missingPictureLeavesNoPicture()
{
    // A tree with two pictures only, its folders in other case.
    QTemporaryDir root;
    // The installed tree spells these folders "QZ_INIT/pictures". The different case makes a
    // case-sensitive file system find them only if the lookup ignores case.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("qz_init/PICTURES")));
    const QString pictures = m_dir.filePath(QStringLiteral("root/QZ_INIT/pictures/"));
    QVERIFY(QFile::copy(pictures + QStringLiteral("LEFT.BMP"), root.filePath(QStringLiteral("qz_init/PICTURES/LEFT.BMP"))));
    QVERIFY(QFile::copy(pictures + QStringLiteral("PRINT.BMP"), root.filePath(QStringLiteral("qz_init/PICTURES/PRINT.BMP"))));
    ProgramState state = m_state;
    state.DataRoot = root.path() + QLatin1Char('\\');

    TestGrid grid(3);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("userlist"));
    const auto printer = pdfPrinter(QString());
    const Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, state);
    // LEFT.BMP belongs to the back button and PRINT.BMP to the print button. The other buttons
    // must still be there with a null icon, so a missing picture does not stop the preview from
    // opening.
    QVERIFY(!findButton<QToolButton>(preview, QStringLiteral("vorherige Seite"))->icon().isNull());
    QVERIFY(!findButton<QToolButton>(preview, QStringLiteral("drucken"))->icon().isNull());
    QVERIFY(findButton<QToolButton>(preview, QStringLiteral("n\u00E4chste Seite"))->icon().isNull());
    QVERIFY(findButton<QToolButton>(preview, QStringLiteral("Zoom"))->icon().isNull());
    QVERIFY(findButton<QToolButton>(preview, QStringLiteral("Setup"))->icon().isNull());
}

void TestPreviewMain::placedInTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 1000, 800);
    // The preview gets this child as parent, not the window itself, so the expected position shows
    // that the surrounding window is what counts.
    QWidget screen(&mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    TestGrid grid(3);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("userlist"));
    const auto printer = pdfPrinter(QString());
    const Preview_Main preview(&screen, &grid.view, settings, request, *printer, m_texts, m_state);
    // Nine tenths of the main window, centred: 1000 x 800 gives 900 x 720, and the remaining 100
    // and 80 are halved, so the corner lies at 100 + 50 = 150 and 80 + 40 = 120.
    QCOMPARE(preview.size(), QSize(900, 720));
    QCOMPARE(preview.pos(), QPoint(150, 120));
}

void TestPreviewMain::paging_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("zoomChoice");
    QTest::addColumn<QString>("clicks"); // n = next, p = previous
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");

    // Zoom choice 4 shows one page at a time, so a click moves by one page and the buttons are
    // disabled at the two ends.
    QTest::newRow("one page: both disabled") << 1 << 4 << "" << 1 << false << false;
    QTest::newRow("three pages at load") << 3 << 4 << "" << 1 << false << true;
    QTest::newRow("three pages, page 2") << 3 << 4 << "n" << 2 << true << true;
    QTest::newRow("three pages, page 3") << 3 << 4 << "nn" << 3 << true << false;
    QTest::newRow("three pages, back to 2") << 3 << 4 << "nnp" << 2 << true << true;
    QTest::newRow("two across, three pages") << 3 << 10 << "" << 1 << false << true;
    // With two pages side by side, one click goes from page 1 to page 3, not to page 2. Page 3 is
    // the last one, so next is disabled.
    QTest::newRow("two across, then page 3") << 3 << 10 << "n" << 3 << true << false;
    // Three pages fit into a view of six, so there is nowhere to page to, although the request has
    // more than one page.
    QTest::newRow("six at once, three pages") << 3 << 13 << "" << 1 << false << false;
}

void TestPreviewMain::paging()
{
    QFETCH(int, pages);
    QFETCH(int, zoomChoice);
    QFETCH(QString, clicks);
    QFETCH(int, page);
    QFETCH(bool, previous);
    QFETCH(bool, next);

    // One row more than the full pages hold gives exactly the wanted count: with 40 rows per page,
    // three pages need 2 * 40 + 1 = 81 rows, and one page needs a single row.
    TestGrid grid((pages - 1) * rowsPerPage() + 1);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Stammdaten"));
    QCOMPARE(request.PrintPageCount, qint16(pages));
    // The zoom choice is set before the preview is constructed, since it determines how the
    // preview opens.
    request.PreviewZoomChoice = qint16(zoomChoice);
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    QToolButton *back = findButton<QToolButton>(preview, QStringLiteral("vorherige Seite"));
    QToolButton *forward = findButton<QToolButton>(preview, QStringLiteral("n\u00E4chste Seite"));
    // Clicks are played one by one, so "nnp" goes to page 3 and back to 2. QAbstractButton::click
    // does nothing on a disabled button.
    for (const QChar click : clicks)
        (click == u'n' ? forward : back)->click();
    QCOMPARE(back->isEnabled(), previous);
    QCOMPARE(forward->isEnabled(), next);
    QCOMPARE(indicatorOf(preview), QStringLiteral("aktuelle Seite %1 of %2").arg(page).arg(pages));
}

void TestPreviewMain::zoomChoiceAndZoomButton()
{
    TestGrid grid(40);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Stammdaten"));
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();
    // The whole-page zoom depends on the size of the viewport, so the window must really be on
    // screen before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const PreviewPageView *view = preview.findChild<PreviewPageView *>();
    // The scale is in pixels per twip, with 1440 twips to the inch. At 96 dpi, fifty percent is
    // 0.5 * 96 / 1440 = 1/30, which makes the A4 page about 397 pixels wide.
    const double fiftyPercent = 0.5 * view->logicalDpiX() / 1440;
    QCOMPARE(view->scale(), fiftyPercent);

    findButton(preview, QStringLiteral("Zoom"))->click();
    // 11906 x 16838 is A4 in twips. The page must fit in both directions and come within 20 pixels
    // of filling at least one, so a scale that is merely small enough does not pass.
    const QSizeF page = QSizeF(11906, 16838) * view->scale();
    const QSize viewport = view->viewport()->size();
    QVERIFY(page.width() <= viewport.width() && page.height() <= viewport.height());
    QVERIFY(viewport.height() - page.height() <= 20 || viewport.width() - page.width() <= 20);

    // The button switches between the whole page and the chosen zoom. The choice in the request
    // stays at 4, which is how the second click finds its way back.
    findButton(preview, QStringLiteral("Zoom"))->click();
    QCOMPARE(view->scale(), fiftyPercent);
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
}

void TestPreviewMain::zoomChoiceOutsideTheList()
{
    TestGrid grid(40);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Stammdaten"));
    request.PreviewZoomChoice = 14;
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const PreviewPageView *view = preview.findChild<PreviewPageView *>();
    // The preview keeps its own view: the whole page.
    const QSizeF page = QSizeF(11906, 16838) * view->scale();
    QVERIFY(page.height() <= view->viewport()->height());
    QVERIFY(view->viewport()->height() - page.height() <= 20);
}

void TestPreviewMain::pageSetupSetsTheMachineListsLayout()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    // Set apart from the 1440 entered later, so that the checks can tell the changed left margin
    // from the untouched top one.
    settings.marginTop = settings.marginLeft = settings.marginRight = 288;
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Stammdaten_Maschinen"));
    const int portraitPages = request.PrintPageCount;
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    // The answers must be queued before the click, because the click opens a modal dialog and does
    // not return until that is closed.
    const ModalAnswers answers({setUpPage(QStringLiteral("quer"), QStringLiteral("1,00"), 2)});
    findButton(preview, QStringLiteral("Setup"))->click();
    QVERIFY(answers.waitUntilDone());

    QCOMPARE(settings.orientation, GridPrintSettings::kLandscape);
    // "1,00" is one inch, so 1440 twips. Top and bottom margin are not touched by the step and
    // keep 288 and 350.
    QCOMPARE(settings.marginLeft, 1440);
    QCOMPARE(settings.marginTop, 288);
    QCOMPARE(settings.marginBottom, 350);
    // The new layout goes into the request as well as the settings, and the pages are counted
    // again.
    QCOMPARE(request.PrintOrientation, qint16(2));
    QCOMPARE(request.PrintMarginLeft, qint16(1440));
    QCOMPARE(request.PreviewZoomChoice, qint16(2));
    // The expected count comes from a separate GridPrinter using the changed settings. It must
    // differ from the portrait count, otherwise a preview that never recounted would pass.
    const int landscapePages = int(GridPrinter(grid.view, settings, kA4).pages().size());
    QVERIFY(landscapePages != portraitPages);
    QCOMPARE(int(request.PrintPageCount), landscapePages);
    QCOMPARE(indicatorOf(preview), QStringLiteral("aktuelle Seite 1 of %1").arg(landscapePages));
    QCOMPARE(preview.findChild<PreviewPageView *>()->scale(), preview.logicalDpiX() / 1440.0);
}

// Gives the same answers as the test before, but with the key "Grunddaten". Here orientation,
// margins and page count keep their values, and just the zoom is taken over. The key in the
// request thus decides whether page setup may change the layout.
void TestPreviewMain::pageSetupOnlyZoomsForOtherScreens()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Grunddaten"));
    const PrintRequest before = request;
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    const ModalAnswers answers({setUpPage(QStringLiteral("quer"), QStringLiteral("1,00"), 2)});
    findButton(preview, QStringLiteral("Setup"))->click();
    QVERIFY(answers.waitUntilDone());

    QCOMPARE(settings.orientation, GridPrintSettings::kPortrait);
    QCOMPARE(settings.marginLeft, 720);
    QCOMPARE(request.PrintOrientation, before.PrintOrientation);
    QCOMPARE(request.PrintMarginLeft, before.PrintMarginLeft);
    QCOMPARE(request.PrintPageCount, before.PrintPageCount);
    QCOMPARE(request.PreviewZoomChoice, qint16(2));
    QCOMPARE(preview.findChild<PreviewPageView *>()->scale(), preview.logicalDpiX() / 1440.0);
}

void TestPreviewMain::pageSetupFromThePrintDialog()
{
    TestGrid grid(30);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("userlist"));
    const auto printer = pdfPrinter(QStringLiteral("not-printed.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    // Three dialogs in sequence: the print dialog opens the page setup, which closes with OK, and
    // the print dialog is then cancelled. The layout change must survive the cancel, while nothing
    // is printed and the preview stays open.
    const ModalAnswers answers({clickIn(QStringLiteral("Setup")),
                                setUpPage(QStringLiteral("quer"), QStringLiteral("0,5"), 4),
                                clickIn(QStringLiteral("Cancel"))});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());

    QCOMPARE(settings.orientation, GridPrintSettings::kLandscape);
    QCOMPARE(settings.marginLeft, 720);
    QVERIFY(preview.isVisible());
    QVERIFY(!QFile::exists(printer->outputFileName()));
}

void TestPreviewMain::printPageRange()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("C200_FTConfig_CFG"));
    // Page 3 has to exist for the range 2 to 3 to be printed in full.
    QVERIFY(request.PrintPageCount >= 3);
    const auto printer = pdfPrinter(QStringLiteral("pages.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    const ModalAnswers answers({printWith(QStringLiteral("Seiten"), {"2", "3"}, {"mit Schatten"})});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());

    // A successful print closes the preview with Accepted, unlike a cancelled print dialog or
    // printer choice.
    QVERIFY(!preview.isVisible());
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    QCOMPARE(pageNumbersIn(printer->outputFileName()), (QStringList{"Seite 2", "Seite 3"}));
    QCOMPARE(pdfInfo(printer->outputFileName(), QStringLiteral("Title")), QStringLiteral("TARVIN_C200_Main_Config"));
    // The grid keeps what was printed.
    QCOMPARE(settings.range, PrintRange::PageRange);
    QCOMPARE(settings.firstPage, 2);
    QCOMPARE(settings.lastPage, 3);
    // Switching one box off must change one option, so the expectation starts from everything on
    // and clears the shadow.
    PrintOptions options = PrintOptions::allOn();
    options.shadow = false;
    QCOMPARE(settings.options, options);
}

void TestPreviewMain::printCurrentPage()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Werkzeug"));
    const auto printer = pdfPrinter(QStringLiteral("current.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();
    // Moves off page 1 first, so that printing the current page cannot be confused with printing
    // the first.
    findButton(preview, QStringLiteral("n\u00E4chste Seite"))->click();

    const ModalAnswers answers({printWith(QStringLiteral("aktuelle Seite"))});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());
    QCOMPARE(pageNumbersIn(printer->outputFileName()), QStringList{"Seite 2"});
}

void TestPreviewMain::printSelectedCells()
{
    TestGrid grid(120);
    // Rows 4 to 6 of the first column, counted from 0. They print as "Teil-005" to "Teil-007" and
    // are kept as the block {4, 6, 0, 0}, with both ends included.
    grid.view.selectionModel()->select(QItemSelection(grid.model.index(4, 0), grid.model.index(6, 0)),
                                       QItemSelectionModel::Select);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Dialogtexte"));
    const auto printer = pdfPrinter(QStringLiteral("selected.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    const ModalAnswers answers({printWith(QStringLiteral("ausgew\u00E4hlte Zellen"))});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());
    QCOMPARE(partsIn(printer->outputFileName()), (QStringList{"Teil-005", "Teil-006", "Teil-007"}));
    QCOMPARE(settings.block, (CellBlock{4, 6, 0, 0}));
}

void TestPreviewMain::printerChosenWhenThereIsNone()
{
    TestGrid grid(30);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("userlist"));
    const auto printer = pdfPrinter(QString()); // PDF without a file: no printer yet
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    bool printerDialogShown = false;
    // Printing goes on to the printer dialog after the print dialog is accepted. Rejecting it
    // abandons the print, so the preview stays visible and the printer still has no file.
    const ModalAnswers answers({printWith(QStringLiteral("alle")), [&](QWidget *modal) {
                                    auto *dialog = qobject_cast<QPrintDialog *>(modal);
                                    if (!dialog)
                                        return false;
                                    printerDialogShown = true;
                                    dialog->reject();
                                    return true;
                                }});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());
    QVERIFY(printerDialogShown);
    QVERIFY(preview.isVisible());
    QVERIFY(printer->outputFileName().isEmpty());
}

void TestPreviewMain::keyWithoutGridShowsAndPrintsNothing()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    const GridPrintSettings before = settings;
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Unbekannt"));
    // With a key that has no grid the preview does not count pages itself, so the indicator shows
    // this number as given. Compare pageCountOfThePrintersPaper, where a known key replaces the
    // count.
    request.PrintPageCount = 5;
    const auto printer = pdfPrinter(QStringLiteral("nothing.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();
    // A scale of zero means that no page is shown.
    QCOMPARE(preview.findChild<PreviewPageView *>()->scale(), 0.0);
    QCOMPARE(indicatorOf(preview), QStringLiteral("aktuelle Seite 1 of 5"));

    const ModalAnswers answers({printWith(QStringLiteral("Seiten"), {"1", "2"})});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());
    // Printing still closes the preview, but leaves no file and does not write the range or
    // options chosen in the dialog back to the settings.
    QVERIFY(!preview.isVisible());
    QVERIFY(!QFile::exists(printer->outputFileName()));
    QCOMPARE(settings.range, before.range);
    QCOMPARE(settings.options, before.options);
}

void TestPreviewMain::showPrintPreviewIsModal()
{
    TestGrid grid(3);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("AuftragsDB"));
    const auto printer = pdfPrinter(QString());
    QTemporaryDir start;
    ProgramState state = m_state;
    state.StartDirectory = start.path();
    QString title;
    const ModalAnswers answers({[&](QWidget *modal) {
        if (!qobject_cast<Preview_Main *>(modal))
            return false;
        title = modal->windowTitle();
        // As a printer dialog may do.
        QDir::setCurrent(m_elsewhere.path());
        clickLater(findButton(*modal, QStringLiteral("Schlie\u00DFen")));
        return true;
    }});
    // Returns only after the preview has been closed, so the step must already have run and done()
    // is asked without waiting.
    ShowPrintPreview(nullptr, &grid.view, settings, request, *printer, m_texts, state);
    QVERIFY(answers.done());
    QCOMPARE(title, QStringLiteral("Druckvorschau"));
    // The step moved the current directory away, and the call must end in StartDirectory. The
    // canonical path is compared because a temporary directory can be reached through a symbolic
    // link.
    QCOMPARE(QDir::currentPath(), QDir(start.path()).canonicalPath());
}

// A request counted on other paper than the printer's: the preview pages the
// printer's paper.
void TestPreviewMain::pageCountOfThePrintersPaper()
{
    TestGrid grid(120);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Grunddaten"));
    const int a4Pages = request.PrintPageCount;
    // Five pages too many, so the indicator and the request show a4Pages only if the preview
    // counts again for its printer and stores the result.
    request.setPageCount(a4Pages + 5);
    const auto printer = pdfPrinter(QString());
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    QCOMPARE(indicatorOf(preview), QStringLiteral("aktuelle Seite 1 of %1").arg(a4Pages));
    QCOMPARE(int(request.PrintPageCount), a4Pages);
}

void TestPreviewMain::failedPrintIsReported()
{
    TestGrid grid(10);
    GridPrintSettings settings = settingsWithHeader();
    PrintRequest request = GridPrinter(grid.view, settings, kA4).request(QStringLiteral("Grunddaten"));
    // The folder does not exist, so the PDF file cannot be opened for writing and the print fails
    // after the dialog has been accepted.
    const auto printer = pdfPrinter(QStringLiteral("no-such-folder/list.pdf"));
    Preview_Main preview(nullptr, &grid.view, settings, request, *printer, m_texts, m_state);
    preview.show();

    QString message;
    const ModalAnswers answers({printWith(QStringLiteral("alle")), [&](QWidget *modal) {
                                    auto *box = qobject_cast<QMessageBox *>(modal);
                                    if (!box)
                                        return false;
                                    message = box->text();
                                    clickLater(box->button(QMessageBox::Ok));
                                    return true;
                                }});
    findButton(preview, QStringLiteral("drucken"))->click();
    QVERIFY(answers.waitUntilDone());
    // The message must name the file, written with the separators of the platform. The message
    // itself is shown if the check fails.
    QVERIFY2(message.contains(QDir::toNativeSeparators(printer->outputFileName())), qPrintable(message));
    QVERIFY(!QFile::exists(printer->outputFileName()));
}

// QTEST_MAIN supplies main with the application object the widgets need. Because the Q_OBJECT
// class is defined in a source file, its moc output is included after the class.
QTEST_MAIN(TestPreviewMain)
#include "tst_preview_main.moc"
