/*
 * Opens the C100 screen in a ConfigScreenBench and checks what its grid, toolbar keys and printout
 * do to ProjektFeld, the print order and configuration file 2. A typical test sets values in the
 * bench's config, opens the screen, works in cells or presses keys, then compares cells, the
 * record in memory, raw file lines and the record read back. Values must be set before opening,
 * because the grid is filled then. Typed texts, order numbers and the sort mode reach the record
 * at once, whereas the shown flags wait until the screen is left. The line helpers tie the tests
 * to the layout of file 2.
 */
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "gridoutput/ui/gridprinter.h"
#include "projectsettings/ui/c100projektverwaltungscreen.h"

#include "configscreenbench.h"
#include "pdftext.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Grid columns and rows count from 1 here, but the Qt model behind the grid counts from 0, hence
// the "- 1" wherever a model index or header is asked for.
constexpr int kName = 1;
constexpr int kText1 = 2;
constexpr int kText2 = 3;
constexpr int kShown = 4;
constexpr int kOrder = 5;

// Lines of configuration file 2 (index = line - 1) of ProjektFeld[field].
int text1Line(int field)
{
    // A field takes four lines and field 1 has its first text at index 4, so field 17 gives 4 + 4
    // * 16 = 68.
    return 4 + 4 * (field - 1);
}
int text2Line(int field)
{
    // Directly after the first text: index 69 for field 17.
    return 5 + 4 * (field - 1);
}
int anzeigenLine(int field)
{
    // Index 70 for field 17. The flag stands in the file with double quotes around it, so a
    // comparison has to include them.
    return 6 + 4 * (field - 1);
}
int orderLine(int field)
{
    // The print order takes one line per field instead of four: fields 1 to 28 lie at indexes 193
    // to 220, written as bare numbers.
    return 192 + field;
}
// Index of BegleitdatenIndividuell, a bare 0 or 1 behind the block of order numbers.
constexpr int kIndividualLine = 222;

} // namespace

class TestC100ProjektverwaltungScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each row of a
    // _data table, so no test sees the configuration changes of another.
    void init();
    void cleanup();

    void showsTheProjectFields();
    void toolbarOfTheScreen();
    void hidingField17IsWrittenOnLeavingUp();
    void rowsWithoutCheckBoxKeepTheirFlag_data();
    void rowsWithoutCheckBoxKeepTheirFlag();
    void editedTextsReachTheRecordAndTheFile_data();
    void editedTextsReachTheRecordAndTheFile();
    void sortTwiceReturnsToTheStartingMode();
    void sortOpensThePrintOrder();
    void printOrderIsStoredAsEntered_data();
    void printOrderIsStoredAsEntered();
    void standardTexts_data();
    void standardTexts();
    void printPreviewWithScreenKeyAuftragsDB();
    void printoutShowsTitleAndFields();
    void helpOpensTheOnlinePage();
    void writeFailureKeepsTheScreenOpen();

private:
    C100ProjektverwaltungScreen *openScreen();
    // Dereferences m_screen, so openScreen must have run in the same test.
    GridModel &cells() const { return m_screen->grid()->cells(); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Set by openScreen and not reset in cleanup; it may be used only while the bench of the
    // current test lives.
    C100ProjektverwaltungScreen *m_screen = nullptr;
};

void TestC100ProjektverwaltungScreen::init()
{
    // C101 is the neighbour whose opening the tests count in m_bench->opened; returns to the start
    // menu are counted separately in startMenus.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C101")});
    // A failure here makes Qt Test skip the test function, so no keys are sent to a window that
    // was never exposed.
    QVERIFY(m_bench->bench.exposed());
}

void TestC100ProjektverwaltungScreen::cleanup()
{
    m_bench.reset();
}

C100ProjektverwaltungScreen *TestC100ProjektverwaltungScreen::openScreen()
{
    m_screen = m_bench->open<C100ProjektverwaltungScreen>();
    return m_screen;
}

void TestC100ProjektverwaltungScreen::showsTheProjectFields()
{
    // A reference to the live record: the changes below have to come before openScreen to show in
    // the cells.
    CalcConfig &config = m_bench->config();
    config.ProjektFeld[9].Anzeigen = 0;
    config.ProjektFeld[10].Anzeigen = 1;
    config.ProjektFeld[10].Flag = 0; // a field whose flag is not 1 shows unchecked
    // A number in Text1 instead of a text. std::get<QString> would throw on it, which is why the
    // row loop below leaves out row 12 and its cell is compared separately.
    config.ProjektFeld[12].Text1 = 3.5;
    config.BegleitdatenReihenfolge[28] = 41;
    openScreen();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    QVERIFY(!texts.text(u"C100", 1).isEmpty());
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C100: Setup: ") + texts.text(u"C100", 1));
    QVERIFY(m_screen->subWindow()->isMaximized());
    // Without the close button the title bar offers no way past the toolbar keys, which save on
    // leaving.
    QVERIFY(!(m_screen->subWindow()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    QCOMPARE(m_screen->grid()->objectName(), QStringLiteral("grid1"));

    QCOMPARE(cells().rows(), 28);
    QCOMPARE(cells().columns(), 5);
    const QAbstractItemModel *model = m_screen->grid()->model();
    // The catalogue entries of the headings do not run on: column 5 uses entry 13 instead of 8, so
    // they need a table rather than an offset.
    const int headingEntries[] = {4, 5, 6, 7, 13};
    for (int column = 1; column <= 5; ++column)
        QCOMPARE(model->headerData(column - 1, Qt::Horizontal).toString(),
                 texts.text(u"C100", headingEntries[column - 1]));
    QCOMPARE(cells().text(1, kName), QStringLiteral("Angebotsnummer"));
    QCOMPARE(cells().text(16, kName), QStringLiteral("Bearbeiter_Aussendienst"));
    QCOMPARE(cells().text(28, kName), QStringLiteral("Bildname"));
    QVERIFY(cells().isLocked(17, kName));
    for (int row = 1; row <= 28; ++row) {
        if (row != 12)
            QCOMPARE(cells().text(row, kText1), std::get<QString>(config.ProjektFeld[row].Text1));
        QCOMPARE(cells().text(row, kText2), config.ProjektFeld[row].Text2);
        // number() is compared as an optional, so a cell without a number fails here instead of
        // passing as 0.
        QCOMPARE(cells().number(row, kOrder), std::optional<double>(config.BegleitdatenReihenfolge[row]));
    }
    QCOMPARE(cells().text(12, kText1), QStringLiteral("3.5"));
    QVERIFY(cells().isChecked(8, kShown));
    QVERIFY(!cells().isChecked(9, kShown));
    QVERIFY(!cells().isChecked(10, kShown));
    QVERIFY(!cells().isChecked(20, kShown)); // hidden in the demo configuration
    QCOMPARE(cells().number(28, kOrder), std::optional<double>(41));
    // Starting mode 0: the shown flags open on the form colour, the print order locked grey.
    QCOMPARE(config.BegleitdatenIndividuell, qint16(0));
    QVERIFY(!cells().isLocked(7, kShown));
    QVERIFY(cells().isLocked(3, kOrder));
    QCOMPARE(cells().backColour(3, kOrder), QColor(0xC0, 0xC0, 0xC0));
    // The name column serves as the reference for the form colour, so the test holds under
    // different palettes.
    QCOMPARE(cells().backColour(7, kShown), cells().backColour(1, kName));

    // The columns share the whole grid width: 20, 40, 20, 10 and 10 %.
    const Grid &grid = *m_screen->grid();
    const double shares[] = {0.2, 0.4, 0.2, 0.1, 0.1};
    // Up to 30 twips (1/48 inch) of difference pass. In a grid 10000 twips wide, column 2 may
    // measure 3970 to 4030.
    for (int column = 1; column <= 5; ++column)
        QVERIFY2(std::abs(grid.columnWidthTwips(column) - shares[column - 1] * grid.gridWidthTwips()) <= 30,
                 qPrintable(QStringLiteral("column %1: %2 of %3 twips").arg(column)
                                .arg(grid.columnWidthTwips(column)).arg(grid.gridWidthTwips())));
}

void TestC100ProjektverwaltungScreen::toolbarOfTheScreen()
{
    openScreen();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    const ScreenToolbar *toolbar = m_screen->toolbar();
    // The back and up keys share entry 11 here; on C101 they have separate entries.
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), texts.text(u"C100", 11));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), texts.text(u"C100", 11));
    // The tip is put together from two sources: entry 10 of the screen, a space, and the ftConfig
    // text for the next screen.
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(),
             texts.text(u"C100", 10) + QLatin1Char(' ') + texts.ftConfig(1, 20));
    QCOMPARE(toolbar->action(QStringLiteral("default"))->toolTip(), texts.text(u"C100", 2));
    QCOMPARE(toolbar->action(QStringLiteral("sort"))->toolTip(), texts.text(u"C100", 12));
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), texts.text(u"C100", 8));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), texts.text(u"C100", 9));
    // An empty ftConfig text would let the comparison of the next key's tip pass without showing a
    // screen name, so it is ruled out separately.
    QVERIFY(!texts.ftConfig(1, 20).isEmpty());
    QVERIFY(!toolbar->isKeyChecked(QStringLiteral("sort")));
}

void TestC100ProjektverwaltungScreen::hidingField17IsWrittenOnLeavingUp()
{
    // The toggle below only hides the field if it starts out shown.
    QCOMPARE(m_bench->config().ProjektFeld[17].Anzeigen, qint16(1));
    openScreen();
    toggleCell(*m_screen->grid(), 17, kShown);
    QVERIFY(!cells().isChecked(17, kShown));
    // The flag changes only when the screen is left.
    QCOMPARE(m_bench->config().ProjektFeld[17].Anzeigen, qint16(1));
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->bench.startMenus, 1);
    // Retries while events are processed, since the old screen need not be gone yet when pressKey
    // returns.
    QTRY_COMPARE(m_bench->bench.openScreens(), QStringList{QStringLiteral("C01")});
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    const QStringList lines = m_bench->file(2);
    // A wrong line count would shift the fixed indexes used below and make them point at other
    // values.
    QCOMPARE(lines.size(), 224);
    QCOMPARE(lines[anzeigenLine(17)], QStringLiteral("\"0\""));
    // Field 18 at index 74 is the next flag in the file; it must not change along with index 70.
    QCOMPARE(lines[anzeigenLine(18)], QStringLiteral("\"1\""));
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.ProjektFeld[17].Anzeigen, qint16(0));
    QCOMPARE(saved.ProjektFeld[16].Anzeigen, qint16(1));
    QCOMPARE(saved.ProjektFeld[20].Anzeigen, qint16(0));
}

void TestC100ProjektverwaltungScreen::rowsWithoutCheckBoxKeepTheirFlag_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("anzeigen");
    // Flags of 0 and of 1 both occur, because a screen that saved one fixed value for these rows
    // would still pass with the other alone.
    QTest::newRow("Angebotsnummer") << 1 << 0;
    QTest::newRow("K1") << 5 << 1;
    QTest::newRow("K2") << 6 << 0;
    QTest::newRow("Beschreibung") << 27 << 0;
    QTest::newRow("Bildname") << 28 << 1;
}

void TestC100ProjektverwaltungScreen::rowsWithoutCheckBoxKeepTheirFlag()
{
    QFETCH(int, row);
    QFETCH(int, anzeigen);
    m_bench->config().ProjektFeld[row].Anzeigen = qint16(anzeigen);
    openScreen();
    QCOMPARE(cells().cellType(row, kShown).kind, CellKind::Text);
    QVERIFY(cells().isLocked(row, kShown));
    // The grid's own lock is not enough: the model must also refuse editing and checking, or a
    // view could still change the cell.
    const QModelIndex cell = m_screen->grid()->model()->index(row - 1, kShown - 1);
    QVERIFY(!(cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));
    // Neither attempt may have an effect. The toggle returns nothing that is checked here, so the
    // proof is the flag read back after leaving.
    toggleCell(*m_screen->grid(), row, kShown);
    QVERIFY(!typeIntoCell(*m_screen->grid(), row, kShown, QStringLiteral("x")));
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->readBack().ProjektFeld[row].Anzeigen, qint16(anzeigen));
}

void TestC100ProjektverwaltungScreen::editedTextsReachTheRecordAndTheFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("back, first text") << "back" << "C01" << 1 << kText1 << "Angebot Nr.";
    // Quotes and a comma inside the text test that the file's own punctuation does not cut it
    // short.
    QTest::newRow("up, second text") << "up" << "C01" << 17 << kText2 << "Kunde \"A\", Nr.";
    // An emptied cell is a valid entry: it is stored as an empty text, not replaced by the old
    // one.
    QTest::newRow("next, emptied") << "next" << "C101" << 28 << kText1 << "";
    // Characters outside ASCII have to survive both writing and reading the file.
    QTest::newRow("next, umlauts") << "next" << "C101" << 14 << kText2 << QStringLiteral("Bearbeiter Au\u00DFendienst \u00C4");
}

void TestC100ProjektverwaltungScreen::editedTextsReachTheRecordAndTheFile()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    // A copy, because typing changes the record in place and the text of the other column is
    // compared with its old value.
    const ProjektFeldEintrag before = m_bench->config().ProjektFeld[row];
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->grid(), row, column, typed));
    // Looked up while the screen is still open: a text must be in the record before any key for
    // leaving is pressed.
    const ProjektFeldEintrag &field = m_bench->config().ProjektFeld[row];
    if (column == kText1) {
        QCOMPARE(field.Text1, NumberOrText(typed));
        QCOMPARE(field.Text2, before.Text2);
    } else {
        QCOMPARE(field.Text2, typed);
        QCOMPARE(field.Text1, before.Text1);
    }
    pressKey(*m_screen, key);

    // The start menu has its own counter, so the target C01 is looked up there and other targets
    // in the list of opened screens.
    QCOMPARE(target == u"C01" ? m_bench->bench.startMenus : int(m_bench->opened.count(target)), 1);
    const QStringList lines = m_bench->file(2);
    // For example, the second text of row 17 is expected at index 5 + 4 * 16 = 69, without added
    // quotes.
    QCOMPARE(lines[column == kText1 ? text1Line(row) : text2Line(row)], typed);
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.ProjektFeld[row].Text1, column == kText1 ? NumberOrText(typed) : before.Text1);
    QCOMPARE(saved.ProjektFeld[row].Text2, column == kText2 ? typed : before.Text2);
}

void TestC100ProjektverwaltungScreen::sortTwiceReturnsToTheStartingMode()
{
    // Copied before opening, so that a renumbering caused by either press of the key would be
    // noticed.
    const auto order = m_bench->config().BegleitdatenReihenfolge;
    openScreen();
    pressKey(*m_screen, QStringLiteral("sort"));
    // Unlike the shown flags, the mode changes in the record as soon as the key is pressed.
    QCOMPARE(m_bench->config().BegleitdatenIndividuell, qint16(1));
    QVERIFY(m_screen->toolbar()->isKeyChecked(QStringLiteral("sort")));
    pressKey(*m_screen, QStringLiteral("sort"));

    QCOMPARE(m_bench->config().BegleitdatenIndividuell, qint16(0));
    QVERIFY(!m_screen->toolbar()->isKeyChecked(QStringLiteral("sort")));
    // Exactly one of the two columns is open in each mode; after the second press it is the shown
    // flags again.
    QVERIFY(!cells().isLocked(12, kShown));
    QVERIFY(cells().isLocked(12, kOrder));
    QCOMPARE(cells().backColour(12, kOrder), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(m_bench->config().BegleitdatenReihenfolge == order);
    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->file(2)[kIndividualLine], QStringLiteral("0"));
    QVERIFY(m_bench->readBack().BegleitdatenReihenfolge == order);
}

void TestC100ProjektverwaltungScreen::sortOpensThePrintOrder()
{
    openScreen();
    // Still mode 0 here, so the order column has to reject the entry.
    QVERIFY(!typeIntoCell(*m_screen->grid(), 4, kOrder, QStringLiteral("9")));
    pressKey(*m_screen, QStringLiteral("sort"));

    QVERIFY(!cells().isLocked(4, kOrder));
    QCOMPARE(cells().backColour(4, kOrder), QColor(Qt::white));
    QVERIFY(cells().isLocked(12, kShown));
    QCOMPARE(cells().backColour(12, kShown), QColor(0xC0, 0xC0, 0xC0));
    // Remembered after the mode change, so the comparison covers the toggle alone.
    const bool shown = cells().isChecked(12, kShown);
    toggleCell(*m_screen->grid(), 12, kShown);
    QCOMPARE(cells().isChecked(12, kShown), shown);
    pressKey(*m_screen, QStringLiteral("next"));

    QCOMPARE(int(m_bench->opened.count(QStringLiteral("C101"))), 1);
    QCOMPARE(m_bench->file(2)[kIndividualLine], QStringLiteral("1"));
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.BegleitdatenIndividuell, qint16(1));
    // Saving from this mode must still carry over the flags, although their column is locked.
    QCOMPARE(saved.ProjektFeld[12].Anzeigen, qint16(shown ? 1 : 0));
}

// Values need not be distinct or consecutive; a cell that holds no whole number,
// an emptied one included, keeps the value.
void TestC100ProjektverwaltungScreen::printOrderIsStoredAsEntered_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // Row 5 gets the 1 that row 1 already has; the last check of the test makes sure row 1 is not
    // moved aside.
    QTest::newRow("same as row 1") << 5 << "1" << 1;
    QTest::newRow("gap") << 2 << "40" << 40;
    QTest::newRow("negative") << 27 << "-3" << -3;
    QTest::newRow("emptied keeps the value") << 9 << "" << 9;
    QTest::newRow("sign alone keeps the value") << 9 << "-" << 9;
}

void TestC100ProjektverwaltungScreen::printOrderIsStoredAsEntered()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    // The two rows that keep their value expect 9, which only proves something if row 9 starts
    // with 9.
    QCOMPARE(m_bench->config().BegleitdatenReihenfolge[9], 9);
    openScreen();
    pressKey(*m_screen, QStringLiteral("sort"));
    // Return does not confirm a lone sign; leaving the screen takes it.
    QCOMPARE(typeIntoCell(*m_screen->grid(), row, kOrder, typed), typed != u"-");
    // Checked before leaving: for a lone sign the record must still hold 9 here, and again after
    // the up key.
    QCOMPARE(m_bench->config().BegleitdatenReihenfolge[row], qint32(expected));
    pressKey(*m_screen, QStringLiteral("up"));

    // The row with the gap is an example: row 2 is index 194 and must read 40.
    QCOMPARE(m_bench->file(2)[orderLine(row)], QString::number(expected));
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.BegleitdatenReihenfolge[row], qint32(expected));
    QCOMPARE(saved.BegleitdatenReihenfolge[1], qint32(1));
}

void TestC100ProjektverwaltungScreen::standardTexts_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestC100ProjektverwaltungScreen::standardTexts()
{
    QFETCH(bool, yes);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    // Empty catalogue texts would make the Yes case meaningless, so the first and last entries
    // used are probed.
    QVERIFY(!texts.ftdial2(9, 1).isEmpty());
    QVERIFY(!texts.ftdial2(10, 28).isEmpty());
    // Distinct texts of our own per row, so that a standard text, a kept text and a text from a
    // wrong row can be told apart.
    for (int row = 1; row <= 28; ++row) {
        m_bench->config().ProjektFeld[row].Text1 = QStringLiteral("eigen %1").arg(row);
        m_bench->config().ProjektFeld[row].Text2 = QStringLiteral("kurz %1").arg(row);
    }
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->grid(), 3, kText2, QStringLiteral("getippt")));
    // Taken after typing, so the No case also expects the typed text in row 3 to stay.
    const auto before = m_bench->config().ProjektFeld;
    const auto files = m_bench->installed.fingerprint();
    // The answer has to be waiting before the key is pressed, because the question comes up while
    // the key is handled.
    m_bench->bench.prompter.queue(yes ? PromptAnswer::Yes : PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("default"));

    QVERIFY(askedForStandardTexts(*m_bench));
    for (int row = 1; row <= 28; ++row) {
        const ProjektFeldEintrag &field = m_bench->config().ProjektFeld[row];
        // Table 9 holds the standard first texts and table 10 the second ones, both indexed by
        // row.
        const QString text1 = yes ? texts.ftdial2(9, row) : std::get<QString>(before[row].Text1);
        const QString text2 = yes ? texts.ftdial2(10, row) : before[row].Text2;
        QCOMPARE(field.Text1, NumberOrText(text1));
        QCOMPARE(field.Text2, text2);
        QCOMPARE(cells().text(row, kText1), text1);
        QCOMPARE(cells().text(row, kText2), text2);
    }
    QCOMPARE(cells().text(3, kText2), yes ? texts.ftdial2(10, 3) : QStringLiteral("getippt"));
    // The default key changes the record and the cells only; files are not written until the
    // screen is left.
    QVERIFY(m_bench->installed.fingerprint() == files);
}

void TestC100ProjektverwaltungScreen::printPreviewWithScreenKeyAuftragsDB()
{
    openScreen();
    const PrintRequest &request = m_screen->printout().request();
    // Returns a description of what went wrong, and an empty string for a good preview.
    const QString problems = previewProblems(*m_bench, *m_screen, request);

    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QCOMPARE(request.PrintScreenKey, QStringLiteral("AuftragsDB"));
    QCOMPARE(request.PrintOrientation, qint16(1));
    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN_C100_Config_project_data"));
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Click Cancel um abzubrechen"));
    const QString title = QStringLiteral("Setup: ") + m_bench->session().texts.text(u"C100", 1);
    // "/n" is a slash and an n, the header's own line mark, not a C++ newline. The title has to
    // stand on a line by itself.
    QVERIFY2(settings.header.contains(QStringLiteral("/n") + title + QStringLiteral("/n")), qPrintable(settings.header));
    QVERIFY(settings.header.contains(QStringLiteral("TARVIN\u00AE|BRESOL-")));
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

// The grid as the print dialog prints it, with the settings the screen gave it.
void TestC100ProjektverwaltungScreen::printoutShowsTitleAndFields()
{
    openScreen();
    // Typed just before printing, so its appearance in the PDF shows that the current cells are
    // printed.
    QVERIFY(typeIntoCell(*m_screen->grid(), 17, kText1, QStringLiteral("Kundennummer SAP")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("c100.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(GridPrinter(*m_screen->grid(), m_screen->printout().settings(), QPageSize(QPageSize::A4))
                .print(printer, 1));

    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("TARVIN_C100_Config_project_data"));
    // The pages are joined because the test does not care on which page a text falls.
    const QString text = pdfPages(pdf).join(QLatin1Char('\f'));
    QVERIFY2(text.contains(QStringLiteral("Setup: ") + m_bench->session().texts.text(u"C100", 1)), qPrintable(text));
    // Bildname is the name in row 28, so finding it shows that the print reaches the last row.
    for (const QString &shown : {QStringLiteral("Kunde_Nr"), QStringLiteral("Kundennummer SAP"), QStringLiteral("Bildname")})
        QVERIFY2(text.contains(shown), qPrintable(shown));
}

void TestC100ProjektverwaltungScreen::helpOpensTheOnlinePage()
{
    // The page name is appended to this base, which therefore ends with a slash.
    m_bench->session().state.HelpBaseAddress = QStringLiteral("https://help.example.com/tarvin/");
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://help.example.com/tarvin/C100_Projektverwaltung.html"))});
    QVERIFY(m_screen->isVisible());
}

void TestC100ProjektverwaltungScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString file2 = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_02.cfg"));
    QVERIFY(QFile::remove(file2));
    QVERIFY(QDir().mkpath(file2));
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->grid(), 2, kText1, QStringLiteral("Position")));
    pressKey(*m_screen, QStringLiteral("next"));

    // One message only, and it must name the file that could not be written.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_02.cfg")));
    QCOMPARE(int(m_bench->opened.count(QStringLiteral("C101"))), 0);
    QVERIFY(m_screen->isVisible());

    // With the obstacle gone, the same screen has to save on the second try without the text being
    // typed again.
    QVERIFY(QDir(file2).removeRecursively());
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(int(m_bench->opened.count(QStringLiteral("C101"))), 1);
    // Index 8 is the first text of field 2: the edit survived the failed attempt.
    QCOMPARE(m_bench->file(2)[text1Line(2)], QStringLiteral("Position"));
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it;
// without it the meta-object would be missing at link time.
QTEST_MAIN(TestC100ProjektverwaltungScreen)
#include "tst_c100projektverwaltungscreen.moc"
