/*
 * Drives the dialog text setup screen through its grid and toolbar keys and checks what arrives in
 * the cells, in the configuration in memory and in the files on disk. A test puts a block number
 * into the session state, opens the screen on it, types into firm cells and presses keys. The
 * block arrows carry an edit from the grid to memory, while the leaving keys also write it to
 * disk, so read-backs and file fingerprints keep the two apart. One test uses the real main window
 * instead of the bench, since it follows an edit into the menu captions.
 */
#include "app/ui/startform.h"
#include "dialogtexts/dialogtexttable.h"
#include "dialogtexts/ui/c400configtextescreen.h"
#include "gridoutput/pageheader.h"
#include "screenframe/ui/helppanelwindow.h"

#include "configscreenbench.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

constexpr int kStandard = C400ConfigTexteScreen::kStandardColumn;
constexpr int kFirm = C400ConfigTexteScreen::kFirmColumn;
// The print titles below show the numbers: the dialog names are block 20 and the result texts
// block 22, apart from the field tables, whose numbers here run from 1 to 14.
constexpr int kNames = DialogTextTable::kDialogNames;
constexpr int kResults = DialogTextTable::kResultTexts;

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestC400ConfigTexteScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheChosenTable_data();
    void opensOnTheChosenTable();
    void toolbarOfTheScreen_data();
    void toolbarOfTheScreen();
    void arrowsCycleThroughTheTables();
    void dialogNamesCountOnThroughANumberWithoutTable();
    void editIsKeptInMemoryAcrossABlockChange();
    void standardTexts_data();
    void standardTexts();
    void tableRowsFollowTheCount_data();
    void tableRowsFollowTheCount();
    void leavingKeysWriteAndRefreshTheCaptions_data();
    void leavingKeysWriteAndRefreshTheCaptions();
    void renamedTableTitleReachesTheMainMenu();
    void writeFailureKeepsTheScreenOpen();
    void printTitleCarriesTheBlockNumber_data();
    void printTitleCarriesTheBlockNumber();
    void helpOpensTheOnlinePage();
    void screenshotWhenAsked();

private:
    C400ConfigTexteScreen *openScreen(int textBlockNr);
    // Reads through m_screen, so openScreen() must have run in the same test.
    GridModel &cells() const { return m_screen->grid()->cells(); }
    // Builds a new view at each call. Texts set through it land in the bench's configuration,
    // which standardTexts() uses to prepare firm texts before the screen opens.
    DialogTextTable table(int textBlockNr) const
    {
        return DialogTextTable(textBlockNr, m_bench->session().texts, m_bench->config());
    }
    // The grid shows the table's standard and firm texts, row by row.
    void verifyGridShows(int textBlockNr) const;
    // A failing QVERIFY leaves just this helper: the failure is recorded, but by default the
    // calling test runs on.
    void typeInto(int row, const QString &text) { QVERIFY(typeIntoCell(*m_screen->grid(), row, kFirm, text)); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Not deleted here. openScreen() sets it anew, and the main window test leaves it alone
    // because it finds its screen in the form.
    C400ConfigTexteScreen *m_screen = nullptr;
};

// Runs before each test and each data row, so edits and replaced files of one row can't reach the
// next. C301 and C501 are the screens that the back and next keys lead to.
void TestC400ConfigTexteScreen::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C301"), QStringLiteral("C501")});
    QVERIFY(m_bench->bench.exposed());
}

void TestC400ConfigTexteScreen::cleanup()
{
    m_bench.reset();
}

// The number has to be in the session state before the screen is opened, as that is where the
// screen finds its table.
C400ConfigTexteScreen *TestC400ConfigTexteScreen::openScreen(int textBlockNr)
{
    m_bench->session().state.TextBlockNr = qint16(textBlockNr);
    m_screen = m_bench->open<C400ConfigTexteScreen>();
    return m_screen;
}

// Compares the grid with the texts now in memory, not with fixed strings, so after an arrow key it
// also shows that the new block was loaded. Rows count from 1, and row 1 of a field table is its
// title.
void TestC400ConfigTexteScreen::verifyGridShows(int textBlockNr) const
{
    const DialogTextTable shown = table(textBlockNr);
    QCOMPARE(cells().rows(), shown.rows());
    for (int row = 1; row <= shown.rows(); ++row) {
        QCOMPARE(cells().text(row, kStandard), shown.standardText(row));
        QCOMPARE(cells().text(row, kFirm), shown.firmText(row));
    }
}

void TestC400ConfigTexteScreen::opensOnTheChosenTable_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("firstStandard");
    QTest::addColumn<QString>("lastStandard");
    QTest::newRow("dialog names") << kNames << "Grunddaten" << "Versandkosten";
    QTest::newRow("field table 1") << 1 << QStringLiteral("Spritzgie\u00DFmaschinen") << "Voll-Stundensatz Schichtmodell 5";
    QTest::newRow("field table 14") << 14 << "Maschinenkosten" << "";
    QTest::newRow("result texts") << kResults << "Materialkosten" << "";
}

void TestC400ConfigTexteScreen::opensOnTheChosenTable()
{
    QFETCH(int, block);
    QFETCH(QString, firstStandard);
    QFETCH(QString, lastStandard);
    openScreen(block);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    // Without this check a missing caption would go unnoticed: the title would end after the
    // prefix and still match.
    QVERIFY(!texts.ftConfig(1, 50).isEmpty());
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C400: Setup: ") + texts.ftConfig(1, 50));
    // The box shows a blank before the number, so block 14 reads " 14".
    QCOMPARE(m_screen->blockNumberBox()->text(), QStringLiteral(" %1").arg(block));
    verifyGridShows(block);
    QCOMPARE(cells().text(1, kStandard), firstStandard);
    // The last row is compared just where the data row names a text for it.
    if (!lastStandard.isEmpty())
        QCOMPARE(cells().text(cells().rows(), kStandard), lastStandard);
    QCOMPARE(cells().columns(), 2);
    // The Qt model counts its header sections from 0, unlike the grid rows, which start at 1.
    const QAbstractItemModel *model = m_screen->grid()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), texts.ftConfig(5, 1));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), texts.ftConfig(5, 2));
    for (int row = 1; row <= cells().rows(); ++row) {
        // Standard texts are for reference and stay locked; the firm column beside them takes the
        // input.
        QVERIFY(cells().isLocked(row, kStandard));
        QVERIFY(!cells().isLocked(row, kFirm));
        QCOMPARE(cells().backColour(row, kStandard), QColor(0xC0, 0xC0, 0xFF));
    }

    // The window has no close button and refuses close(), so it can't vanish without passing
    // through the leaving keys, which write the edits.
    QVERIFY(!(m_screen->subWindow()->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!m_screen->subWindow()->close());
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    // The width is 10500 twips, give or take less than 30 for rounding to whole pixels. At 96 dpi
    // a pixel is 15 twips, so that is 700 pixels with less than two to spare.
    QVERIFY(qAbs(Twips::fromPixelsX(*m_screen, m_screen->subWindow()->width()) - 10500) < 30);
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    QVERIFY(!panel->view()->toPlainText().isEmpty());
}

// The picture size also decides the font of the block number box: 12 points beside small pictures,
// 14 beside large ones.
void TestC400ConfigTexteScreen::toolbarOfTheScreen_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small pictures") << 0 << 12;
    QTest::newRow("large pictures") << 1 << 14;
}

void TestC400ConfigTexteScreen::toolbarOfTheScreen()
{
    QFETCH(int, iconSize);
    QFETCH(int, pointSize);
    // Set before opening, so that the toolbar is built with this size.
    m_bench->session().state.ToolbarIconSize = qint16(iconSize);
    openScreen(3);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    const ScreenToolbar *toolbar = m_screen->toolbar();
    const QList<std::pair<const char *, QString>> tips = {
        {"back", QStringLiteral("zur\u00FCck: \u00D6ffnet Maschinenkosten")},
        {"up", QStringLiteral("Ende: Schlie\u00DFt Fenster")},
        {"next", QStringLiteral("weiter: \u00D6ffnet ") + texts.ftConfig(1, 29)},
        {"Default", texts.ftConfig(5, 3)},
        {"back_Text", QStringLiteral("zur\u00FCck: N\u00E4chster Dialogtextblock")},
        {"next_Text", QStringLiteral("weiter: N\u00E4chster Dialogtextblock")},
        {"print", QStringLiteral("Aktuelle Tabelle drucken")},
        {"help", QStringLiteral("PDF-Help-File")}};
    for (const auto &[key, tip] : tips) {
        // Stops the test with the key's name when the action is missing; the next line would
        // otherwise dereference a null pointer.
        QVERIFY2(toolbar->action(QString::fromLatin1(key)), key);
        QCOMPARE(toolbar->action(QString::fromLatin1(key))->toolTip(), tip);
    }
    // Two tips are put together from catalogue texts, and with empty texts they could match
    // without proving anything.
    QVERIFY(!texts.ftConfig(1, 29).isEmpty() && !texts.ftConfig(5, 3).isEmpty());

    // The block number box stands between the block arrows.
    const QList<QAction *> actions = toolbar->actions();
    // The neighbours are found by position, so an action inserted between the arrows and the box
    // makes this fail.
    const qsizetype box = actions.indexOf(toolbar->action(QStringLiteral("text1")));
    QCOMPARE(actions.at(box - 1), toolbar->action(QStringLiteral("back_Text")));
    QCOMPARE(actions.at(box + 1), toolbar->action(QStringLiteral("next_Text")));
    QLineEdit *number = m_screen->blockNumberBox();
    QCOMPARE(number->parentWidget(), toolbar->placeholder(QStringLiteral("text1")));
    QVERIFY(qAbs(Twips::fromPixelsX(*number, toolbar->placeholder(QStringLiteral("text1"))->width()) - 500) < 30);
    QVERIFY(number->isReadOnly());
    QCOMPARE(number->font().pointSize(), pointSize);
    QCOMPARE(number->text(), QStringLiteral(" 3"));
}

// The arrows form a ring in which the result texts sit between the last and the first field table.
// From 14 the keys lead to 22, 1, 22, 14 and 13; the numbers from 15 to 21 are passed over.
void TestC400ConfigTexteScreen::arrowsCycleThroughTheTables()
{
    openScreen(14);
    const QList<std::pair<const char *, int>> steps = {
        {"next_Text", kResults}, {"next_Text", 1}, {"back_Text", kResults}, {"back_Text", 14}, {"back_Text", 13}};
    for (const auto &[key, block] : steps) {
        pressKey(*m_screen, QString::fromLatin1(key));
        QCOMPARE(m_bench->session().state.TextBlockNr, qint16(block));
        QCOMPARE(m_screen->blockNumberBox()->text(), QStringLiteral(" %1").arg(block));
        verifyGridShows(block);
    }
    // The walk ends on block 13. The first index of the array is the row less one and the second
    // is the block, so row 1 is [0][13].
    QCOMPARE(cells().text(1, kStandard), m_bench->session().texts.StandardDialogZeile[0][13]);
}

// 21 names no table: the grid keeps the dialog names, and what is typed there is
// not stored when the arrow moves on to the result texts.
void TestC400ConfigTexteScreen::dialogNamesCountOnThroughANumberWithoutTable()
{
    CalcConfig &config = m_bench->config();
    // Kept from before the screen opens, to prove at the end that the text typed under number 21
    // left name 3 alone.
    const QString third = config.IndividualDialogName[3];
    openScreen(kNames);
    typeInto(2, QStringLiteral("Material"));
    pressKey(*m_screen, QStringLiteral("next_Text"));

    QCOMPARE(m_screen->blockNumberBox()->text(), QStringLiteral(" 21"));
    // The arrow stored the edit of row 2. Dialog names are indexed by the row itself, unlike the
    // field tables, where row 2 is index 1.
    QCOMPARE(config.IndividualDialogName[2], QStringLiteral("Material"));
    verifyGridShows(kNames);
    typeInto(3, QStringLiteral("nicht gespeichert"));
    pressKey(*m_screen, QStringLiteral("next_Text"));

    QCOMPARE(m_screen->blockNumberBox()->text(), QStringLiteral(" 22"));
    verifyGridShows(kResults);
    QCOMPARE(config.IndividualDialogName[3], third);
    QCOMPARE(config.IndividualDialogName[2], QStringLiteral("Material"));
}

void TestC400ConfigTexteScreen::editIsKeptInMemoryAcrossABlockChange()
{
    // Taken before the edit; an equal fingerprint at the end shows that changing blocks wrote no
    // file.
    const auto files = m_bench->installed.fingerprint();
    openScreen(6);
    typeInto(2, QStringLiteral("Materialnummer Firma"));
    pressKey(*m_screen, QStringLiteral("next_Text"));
    verifyGridShows(7);
    pressKey(*m_screen, QStringLiteral("back_Text"));

    QCOMPARE(cells().text(2, kFirm), QStringLiteral("Materialnummer Firma"));
    QCOMPARE(m_bench->config().IndividualDialogZeile[1][6], QStringLiteral("Materialnummer Firma"));
    QVERIFY(m_bench->installed.fingerprint() == files);
}

void TestC400ConfigTexteScreen::standardTexts_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("yes");
    QTest::newRow("field table, Yes") << 4 << true;
    QTest::newRow("field table, No") << 4 << false;
    QTest::newRow("dialog names, Yes") << kNames << true;
    QTest::newRow("result texts, Yes") << kResults << true;
}

// Every row, the table title included, gets its standard text; only memory changes.
void TestC400ConfigTexteScreen::standardTexts()
{
    QFETCH(int, block);
    QFETCH(bool, yes);
    DialogTextTable own = table(block);
    // Each row gets its own text, so a row that is skipped or mixed up with another shows in the
    // comparison.
    for (int row = 1; row <= own.rows(); ++row)
        own.setFirmText(row, QStringLiteral("eigen %1").arg(row));
    const auto files = m_bench->installed.fingerprint();
    openScreen(block);
    typeInto(2, QStringLiteral("getippt"));
    // The answer must be waiting before the key is pressed, because the question is asked while
    // the key is handled.
    m_bench->bench.prompter.queue(yes ? PromptAnswer::Yes : PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("Default"));

    QVERIFY(askedForStandardTexts(*m_bench));
    const DialogTextTable after = table(block);
    for (int row = 1; row <= after.rows(); ++row) {
        // Yes gives the standard text in memory and grid alike. After No, row 2 differs between
        // them: memory still holds "eigen 2" while the grid shows "getippt", so the refused
        // question neither stores nor discards what was typed.
        const QString expected = yes ? after.standardText(row) : QStringLiteral("eigen %1").arg(row);
        QCOMPARE(after.firmText(row), expected);
        QCOMPARE(cells().text(row, kFirm), row == 2 && !yes ? QStringLiteral("getippt") : expected);
    }
    QVERIFY(m_bench->installed.fingerprint() == files);
}

void TestC400ConfigTexteScreen::tableRowsFollowTheCount_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("count"); // -1: as installed
    QTest::addColumn<int>("rows");
    // A count of 0 still leaves one row, the table title, which the count leaves out.
    QTest::newRow("field table 11 without fields") << 11 << -1 << 1;
    // A count beyond the 42 texts the record holds shows those.
    QTest::newRow("count beyond the record") << 3 << 60 << 42;
}

void TestC400ConfigTexteScreen::tableRowsFollowTheCount()
{
    QFETCH(int, block);
    QFETCH(int, count);
    QFETCH(int, rows);
    // The count has to be changed before opening, since the grid gets its rows then.
    if (count >= 0)
        m_bench->config().IndividualDialogAnzahl[block] = qint16(count);
    // Secures the premise of the first data row: table 11 is installed without fields.
    QCOMPARE(m_bench->config().IndividualDialogAnzahl[11], qint16(0));
    openScreen(block);
    QCOMPARE(cells().rows(), rows);
    QCOMPARE(cells().text(1, kStandard), m_bench->session().texts.StandardDialogZeile[0][block]);
    typeInto(rows, QStringLiteral("letzte Zeile"));
    pressKey(*m_screen, QStringLiteral("up"));

    const CalcConfig saved = m_bench->readBack();
    // Leaving writes the count that matches the rows shown. For block 3 the 60 becomes 41, which
    // is 42 rows less the title, and the last row is stored at index 41.
    QCOMPARE(saved.IndividualDialogAnzahl[block], qint16(rows - 1));
    QCOMPARE(saved.IndividualDialogZeile[rows - 1][block], QStringLiteral("letzte Zeile"));
}

void TestC400ConfigTexteScreen::leavingKeysWriteAndRefreshTheCaptions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C301";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C501";
}

void TestC400ConfigTexteScreen::leavingKeysWriteAndRefreshTheCaptions()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    openScreen(kNames);
    // The key is part of the text, so the value read back must come from this very run.
    typeInto(1, QStringLiteral("Kopfdaten ") + key);
    pressKey(*m_screen, key);

    // The target is the sole open screen, so the editor has closed.
    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    // The order matters: the menus stay disabled while the editor is open, and their captions are
    // renewed before they are enabled again.
    QCOMPARE(m_bench->bench.menus.calls,
             (QStringList{QStringLiteral("disable"), QStringLiteral("captions"), QStringLiteral("enable")}));
    QCOMPARE(m_bench->readBack().IndividualDialogName[1], QStringLiteral("Kopfdaten ") + key);
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

// The real main window: the title typed for field table 1 becomes the caption of
// its master-data item and of its dialog text item once the editor is left.
void TestC400ConfigTexteScreen::renamedTableTitleReachesTheMainMenu()
{
    Session &session = m_bench->session();
    StartForm form(session, m_bench->bench.prompter);
    // The factories capture locals by reference and run when a key or menu item opens the screen,
    // so session and form must outlive every navigation. C01 is needed because the up key leads
    // there.
    form.navigator().add(QStringLiteral("C01"), [&] { return new StartMenuStandIn(session, form.host()); });
    form.navigator().add(QStringLiteral("C400"), [&] { return new C400ConfigTexteScreen(session, form.host()); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setMenuCaptions();
    form.enableMainMenus();
    QAction *masterData = form.findChild<QAction *>(QStringLiteral("MaschinenGrundDaten"));
    QAction *dialogTexts = form.findChild<QAction *>(QStringLiteral("MDialog2"));
    QCOMPARE(masterData->text(), QStringLiteral("C300: Spritzgie\u00DFmaschinen"));

    dialogTexts->trigger();
    auto *screen = form.area().findChild<C400ConfigTexteScreen *>();
    QVERIFY(screen);
    QCOMPARE(screen->blockNumberBox()->text(), QStringLiteral(" 1"));
    QVERIFY(typeIntoCell(*screen->grid(), 1, kFirm, QStringLiteral("Maschinenpark")));
    // Typing alone changes no caption; the menu follows when the editor is left.
    QCOMPARE(masterData->text(), QStringLiteral("C300: Spritzgie\u00DFmaschinen"));
    pressKey(*screen, QStringLiteral("up"));

    QCOMPARE(masterData->text(), QStringLiteral("C300: Maschinenpark"));
    QCOMPARE(dialogTexts->text(),
             QStringLiteral("C400: ") + session.texts.text(u"C00", 14) + QStringLiteral(" : Maschinenpark"));
}

void TestC400ConfigTexteScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString file4 = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_04.cfg"));
    // The file has to go first, because mkpath() can't create a folder where a file of that name
    // stands.
    QVERIFY(QFile::remove(file4));
    QVERIFY(QDir().mkpath(file4));
    openScreen(kResults);
    typeInto(1, QStringLiteral("Material gesamt"));
    pressKey(*m_screen, QStringLiteral("next"));

    // The failed write brings one message that names the file, and the key neither opens the next
    // screen nor closes this one.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_04.cfg")));
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->bench.area));

    // With the folder gone the same key succeeds, and the text read back shows that the edit
    // outlived the failed attempt.
    QVERIFY(QDir(file4).removeRecursively());
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C501")});
    QCOMPARE(m_bench->readBack().IndividualErgebnisText[1], QStringLiteral("Material gesamt"));
}

// Starting at 20, each arrow press counts on by one, and the title follows the number in the box
// even at 21, which has no table.
void TestC400ConfigTexteScreen::printTitleCarriesTheBlockNumber_data()
{
    QTest::addColumn<int>("arrowPresses");
    QTest::addColumn<QString>("number");
    QTest::newRow("dialog names") << 0 << " 20";
    QTest::newRow("no table") << 1 << " 21";
    QTest::newRow("result texts") << 2 << " 22";
}

void TestC400ConfigTexteScreen::printTitleCarriesTheBlockNumber()
{
    QFETCH(int, arrowPresses);
    QFETCH(QString, number);
    openScreen(kNames);
    for (int press = 0; press < arrowPresses; ++press)
        pressKey(*m_screen, QStringLiteral("next_Text"));
    QVERIFY(!previewAndClose(*m_screen).isEmpty());

    const PrintRequest &request = m_screen->printout().request();
    QCOMPARE(request.PrintScreenKey, QStringLiteral("Dialogtexte"));
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
    QVERIFY(request.PrintPageCount >= 1);
    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-Software-Individual-Dialog"));
    // The number brings its own leading blank, so two blanks follow the colon.
    const QString title = QStringLiteral("Setup: ") + m_bench->session().texts.ftConfig(1, 50)
                          + QStringLiteral(" / Nr. : ") + number;
    // The header is in code form, so the title is looked for as literal() encodes it, with a
    // new-line code on either side to show that it has a line to itself.
    QVERIFY2(settings.header.contains(QStringLiteral("/n") + PageHeader::literal(title) + QStringLiteral("/n")),
             qPrintable(settings.header));
    // Printing is no way of leaving: no start menu is opened and no question asked.
    QCOMPARE(m_bench->bench.startMenus, 0);
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

void TestC400ConfigTexteScreen::helpOpensTheOnlinePage()
{
    openScreen(1);
    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C400_Dialogtexte.html"))});
    QVERIFY(m_screen->isVisible());
}

// With TARVIN_SCREENSHOT_DIR set, the screen on the dialog names is saved there
// as c400-de.png.
void TestC400ConfigTexteScreen::screenshotWhenAsked()
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TARVIN_SCREENSHOT_DIR is not set");
    openScreen(kNames);
    // Lets pending layout and paint events run, so that the grab shows the finished screen.
    QApplication::processEvents();
    // Saving an image doesn't create missing folders; mkpath() also succeeds when the folder is
    // already there.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_bench->bench.area.grab().save(QDir(folder).filePath(QStringLiteral("c400-de.png"))));
}

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestC400ConfigTexteScreen)
#include "tst_c400configtextescreen.moc"
