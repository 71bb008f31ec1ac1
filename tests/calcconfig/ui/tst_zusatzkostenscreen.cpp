/*
 * Tests the three setup screens C207, C208 and C209, which share the base ZusatzkostenScreen: a
 * settings grid with a count and a proposal, above a list with as many rows as the count says. A
 * test opens a screen by its code, types into a grid, presses a toolbar key and then checks the
 * configuration in memory, the lines of file 3 and the screen opened next. Configuration values a
 * test needs are set before openScreen(), which also sets m_screen for the grid helpers. linesOf()
 * and nextOf() hold what differs between the codes, so one test body serves all three.
 */
#include "calcconfig/calcconfigmembers.h"
#include "calcconfig/ui/zusatzkostenscreen.h"
#include "screenframe/ui/helppanelwindow.h"
#include "settings/helppanel.h"

#include "configscreenbench.h"

#include <QFont>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Rows and columns of the grids count from 1 in these tests; Qt's model indexes, used in a few
// places, count from 0.
constexpr int kValue = ZusatzkostenScreen::kValueColumn;
constexpr int kCountRow = ZusatzkostenScreen::kCountRow;
constexpr int kVorgabeRow = ZusatzkostenScreen::kVorgabeRow;
const QColor kFormColour(0xC0, 0xC0, 0xFF);

// Where a screen's list lies in file 3 (line indexes from 0): the count, the
// proposal, the first line of entry 1, the lines an entry takes; and the member
// that holds an entry's text.
struct ListLines
{
    // The four numbers come first and the text last because linesOf() fills the struct by
    // position.
    int count;
    int vorgabe;
    int firstEntry;
    int linesPerEntry;
    // The %1 takes the entry number, counted from 1: entry 2 of C207 is
    // SonderkostenKlasse[2].Text.
    QString textMember;

    // The entry counts from 1, so entry 1 lies on firstEntry itself. Entry 6 of C208 is at 312 + 2
    // * 5 = 322, entry 12 of C209 at 363 + 1 * 11 = 374.
    int textLine(int entry) const { return firstEntry + linesPerEntry * (entry - 1); }
};

// An entry of C207 takes four lines, the text and then Wert1 to Wert3; one of C208 takes two, the
// text and the percentage; one of C209 is the text alone. A code other than C207 and C208 gets the
// lines of C209.
ListLines linesOf(const QString &code)
{
    if (code == u"C207")
        return {267, 268, 269, 4, QStringLiteral("SonderkostenKlasse[%1].Text")};
    if (code == u"C208")
        return {310, 311, 312, 2, QStringLiteral("EntwicklungskostenPosten[%1].Text")};
    return {361, 362, 363, 1, QStringLiteral("WerkzeugkostenText[%1]")};
}

// The screens form a chain, C207 to C208 to C209 to C210. C210 is the answer for a code other than
// C207 and C208 as well.
QString nextOf(const QString &code)
{
    return code == u"C207" ? QStringLiteral("C208") : code == u"C208" ? QStringLiteral("C209") : QStringLiteral("C210");
}

} // namespace

class TestZusatzkostenScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithSettingsAndList_data();
    void opensWithSettingsAndList();
    void toolbarTips_data();
    void toolbarTips();
    void typedCountIsLimited_data();
    void typedCountIsLimited();
    void loweringTheCountKeepsLaterEntries_data();
    void loweringTheCountKeepsLaterEntries();
    void typedValuesAreStored_data();
    void typedValuesAreStored();
    void valueTypedAndNotLeftIsTaken_data();
    void valueTypedAndNotLeftIsTaken();
    void leavingKeysSaveAndOpenTheirScreens_data();
    void leavingKeysSaveAndOpenTheirScreens();
    void closingOtherwiseSavesNothing();
    void valuesNotEditedKeepTheirDigits();
    void printPreviewOfTheList_data();
    void printPreviewOfTheList();
    void helpKeyOpensThePage_data();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen_data();
    void writeFailureKeepsTheScreenOpen();

private:
    // Needed before list(), settings(), gridNamed() and pressKey(), which all go through m_screen.
    // A test may call it again after leaving a screen; m_screen then points to the new one.
    ZusatzkostenScreen *openScreen(const QString &code);
    Grid &gridNamed(const QString &name) const;
    // The list of entries, called "grid1" in the data tables; settings() below is "grid2".
    GridModel &list() const { return m_screen->grid()->cells(); }
    GridModel &settings() const { return m_screen->settingsGrid()->cells(); }
    void assign(const QString &assignment);
    void typeWithoutLeaving(Grid &grid, int row, int column, const QString &text);
    QStringList file3() const { return m_bench->file(3); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Set by openScreen() and not deleted by this class.
    ZusatzkostenScreen *m_screen = nullptr;
};

void TestZusatzkostenScreen::init()
{
    // Besides the three screens under test the list names C204, where back leads from C207, and
    // C210, where next leads from C209.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C204"), QStringLiteral("C207"),
                                                              QStringLiteral("C208"), QStringLiteral("C209"),
                                                              QStringLiteral("C210")});
    QVERIFY(m_bench->bench.exposed());
}

void TestZusatzkostenScreen::cleanup()
{
    m_bench.reset();
}

ZusatzkostenScreen *TestZusatzkostenScreen::openScreen(const QString &code)
{
    if (code == u"C207")
        m_screen = m_bench->open<C207SonderkostenScreen>();
    else if (code == u"C208")
        m_screen = m_bench->open<C208EntwicklungScreen>();
    else
        m_screen = m_bench->open<C209WerkzeugKostenScreen>();
    return m_screen;
}

Grid &TestZusatzkostenScreen::gridNamed(const QString &name) const
{
    // A name other than "grid2" gives the list, so a misspelt name in a data row would not be
    // noticed here.
    return name == u"grid2" ? *m_screen->settingsGrid() : *m_screen->grid();
}

// NAME=VALUE as the command line tool assigns it.
void TestZusatzkostenScreen::assign(const QString &assignment)
{
    // Changes the configuration in memory only; the files get the value when a screen saves. The
    // assignment serves as the failure message, since a test may make many of them.
    QVERIFY2(AssignCalcConfigValue(m_bench->config(), assignment).status == AssignmentStatus::Ok,
             qPrintable(assignment));
}

// The old text replaced in the cell's editor, which stays open.
void TestZusatzkostenScreen::typeWithoutLeaving(Grid &grid, int row, int column, const QString &text)
{
    // Turns the row and column counted from 1 into the model's, counted from 0: row 1, column 2
    // becomes index(0, 1).
    const QModelIndex cell = grid.model()->index(row - 1, column - 1);
    grid.setCurrentIndex(cell);
    // F2 opens the editor on the current cell, so the cell has to be made current first.
    // indexWidget() then returns that editor, or null if the cell did not go into editing.
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget *editor = grid.indexWidget(cell);
    QVERIFY(editor);
    // Selecting everything lets the first typed key replace the old text. The new text must not be
    // empty: without a key the selected old text would stay.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

void TestZusatzkostenScreen::opensWithSettingsAndList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("countLabel");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstEntry");
    // The number of rows is the count in the installed configuration, while the label names the
    // limit: C207 opens with 6 rows and allows up to 10.
    QTest::newRow("C207") << "C207" << "C207: Setup: Sonderkosten" << "Anzahl Zeilen (0-10)"
                          << QStringList{"Bezeichnung", "Wert  [EUR]", "Wert base(Div.)", "Zuschlag [%]"} << 6
                          << "Erstmusterpr\u00FCfbericht (EMPB)";
    QTest::newRow("C208") << "C208" << "C208: Setup: Entwicklungskosten" << "Anzahl Zeilen (0-15)"
                          << QStringList{"Bezeichnung", "Wert [%]"} << 6 << "Formteilkonstruktion (CAD)";
    QTest::newRow("C209") << "C209" << "C209: Setup: Werkzeugkosten" << "Anzahl Zeilen (0-15)"
                          << QStringList{"Bezeichnung"} << 12 << "Werkzeugkonstruktion";
}

void TestZusatzkostenScreen::opensWithSettingsAndList()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, countLabel);
    QFETCH(QStringList, headings);
    QFETCH(int, rows);
    QFETCH(QString, firstEntry);
    openScreen(code);
    QCOMPARE(m_screen->objectName(), code);
    QCOMPARE(m_screen->windowTitle(), caption);

    QCOMPARE(settings().rows(), 2);
    QCOMPARE(settings().text(kCountRow, 1), countLabel);
    QCOMPARE(settings().text(kVorgabeRow, 1), QStringLiteral("Prozentvorschlag [%]"));
    QCOMPARE(settings().text(kCountRow, kValue), QString::number(rows));
    // Only the labels in column 1 are locked, bold and in the form's colour; the value beside each
    // must stay open for typing.
    for (int row = kCountRow; row <= kVorgabeRow; ++row) {
        QVERIFY(settings().isLocked(row, 1));
        QVERIFY(settings().isBold(row, 1));
        QCOMPARE(settings().backColour(row, 1), kFormColour);
        QVERIFY(!settings().isLocked(row, kValue));
    }

    QCOMPARE(list().rows(), rows);
    QCOMPARE(list().columns(), int(headings.size()));
    const QAbstractItemModel *model = m_screen->grid()->model();
    for (int column = 1; column <= headings.size(); ++column) {
        // headerData() counts columns from 0, the loop from 1 like the grids, hence the
        // subtraction on both sides.
        QCOMPARE(model->headerData(column - 1, Qt::Horizontal).toString(), headings.at(column - 1));
        QVERIFY(model->headerData(column - 1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    }
    QCOMPARE(list().text(1, 1), firstEntry);
    // The bottom edge of the settings lies above the top edge of the list, so the two grids do not
    // overlap.
    QVERIFY(m_screen->settingsGrid()->geometry().bottom() < m_screen->grid()->geometry().top());

    // One call only: the menus are disabled on opening and enabled again when the screen goes,
    // which the tests of leaving and closing check.
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    QTextBrowser expected;
    // The expected page goes through a QTextBrowser as well, so both sides are plain text made
    // from HTML in the same way. The check that it is not empty keeps two empty pages from passing
    // as equal.
    expected.setHtml(HelpPanel::pageHtml(m_bench->session().state, code, 1));
    QVERIFY(!expected.toPlainText().isEmpty());
    QCOMPARE(panel->view()->toPlainText(), expected.toPlainText());
}

void TestZusatzkostenScreen::toolbarTips_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("flexible");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("next");
    QTest::newRow("C207") << "C207" << 1.0 << "zur\u00FCck: \u00D6ffnet Fertigungskosten"
                          << "weiter: \u00D6ffnet Entwicklungskosten";
    // The back tip of C207 depends on FertigungskostenFlexibel: with 1 it names Fertigungskosten,
    // with 0 the variant with "(Tabelle)".
    QTest::newRow("C207 static production costs") << "C207" << 0.0
                                                  << "zur\u00FCck: \u00D6ffnet Fertigungskosten (Tabelle)"
                                                  << "weiter: \u00D6ffnet Entwicklungskosten";
    QTest::newRow("C208") << "C208" << 1.0 << "zur\u00FCck: \u00D6ffnet Sonderkosten"
                          << "weiter: \u00D6ffnet Werkzeugkosten";
    QTest::newRow("C209") << "C209" << 1.0 << "zur\u00FCck: \u00D6ffnet Entwicklungskosten"
                          << "weiter: \u00D6ffnet Zuschl\u00E4ge / DB";
}

void TestZusatzkostenScreen::toolbarTips()
{
    QFETCH(QString, code);
    QFETCH(double, flexible);
    QFETCH(QString, back);
    QFETCH(QString, next);
    // Set before opening, as the tips are read from the toolbar without any further step that
    // could refresh them.
    m_bench->config().FertigungskostenFlexibel = flexible;
    openScreen(code);
    const ScreenToolbar *toolbar = m_screen->toolbar();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), back);
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Ende: Schlie\u00DFt Fenster"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(), next);
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), QStringLiteral("Aktuelle Tabelle drucken"));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("PDF-Help-File"));
}

void TestZusatzkostenScreen::typedCountIsLimited_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");
    // Rows, shown text and saved count are separate columns because they can differ. C207 and C209
    // limit the count but leave the typed text in the cell: 12 in C207 gives 10 rows and saves 10,
    // yet the cell still reads 12.
    QTest::newRow("C207 12") << "C207" << "12" << 10 << "12" << 10;
    QTest::newRow("C207 -3") << "C207" << "-3" << 0 << "-3" << 0;
    QTest::newRow("C207 emptied") << "C207" << "" << 0 << "" << 0;
    // 40000 lies above 32767, the largest signed 16-bit number. Such a count is not cut down to 10
    // but dropped, so the 6 from before stays in the list and in the file.
    QTest::newRow("C207 beyond 16 bits keeps the count") << "C207" << "40000" << 6 << "40000" << 6;
    // C208 puts the limited number back into the cell: 20 turns into 15, and an empty cell or -4
    // into 0.
    QTest::newRow("C208 20 shows 15") << "C208" << "20" << 15 << "15" << 15;
    QTest::newRow("C208 emptied shows 0") << "C208" << "" << 0 << "0" << 0;
    QTest::newRow("C208 -4 shows 0") << "C208" << "-4" << 0 << "0" << 0;
    QTest::newRow("C208 9") << "C208" << "9" << 9 << "9" << 9;
    QTest::newRow("C209 16") << "C209" << "16" << 15 << "16" << 15;
    QTest::newRow("C209 emptied") << "C209" << "" << 0 << "" << 0;
}

// The list follows the count at once; the record holds the limited count and file 3
// gets it.
void TestZusatzkostenScreen::typedCountIsLimited()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(int, rows);
    QFETCH(QString, shown);
    QFETCH(int, saved);
    openScreen(code);
    QVERIFY(typeIntoCell(*m_screen->settingsGrid(), kCountRow, kValue, typed));
    // Checked before a key is pressed, so the list must already have changed when the cell is left
    // and not only on saving.
    QCOMPARE(list().rows(), rows);
    QCOMPARE(settings().text(kCountRow, kValue), shown);

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(file3()[linesOf(code).count], QStringLiteral("\"%1\"").arg(saved));
}

void TestZusatzkostenScreen::loweringTheCountKeepsLaterEntries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("countMember");
    QTest::newRow("C207") << "C207" << "SonderkostenAnzahl";
    QTest::newRow("C208") << "C208" << "EntwicklungskostenAnzahl";
    QTest::newRow("C209") << "C209" << "WerkzeugkostenAnzahl";
}

// Only the rows shown are taken from the list; the entries behind them stay in the
// record and in file 3, and a higher count shows them again.
void TestZusatzkostenScreen::loweringTheCountKeepsLaterEntries()
{
    QFETCH(QString, code);
    QFETCH(QString, countMember);
    const ListLines lines = linesOf(code);
    // Count and texts are set in memory before opening, so the list starts with eight known
    // entries whatever the installed files hold.
    assign(countMember + QStringLiteral("=8"));
    for (int entry = 1; entry <= 8; ++entry)
        assign(lines.textMember.arg(entry) + QStringLiteral("=Posten %1").arg(entry));
    openScreen(code);
    QCOMPARE(list().rows(), 8);
    QVERIFY(typeIntoCell(*m_screen->settingsGrid(), kCountRow, kValue, QStringLiteral("3")));
    QCOMPARE(list().rows(), 3);
    // Leaving with three rows is the critical step: the save must not clear or shift entries 4 to
    // 8, which the list no longer shows.
    pressKey(*m_screen, QStringLiteral("next"));

    QCOMPARE(m_bench->opened, QStringList{nextOf(code)});
    const QStringList lines3 = file3();
    QCOMPARE(lines3[lines.count], QStringLiteral("\"3\""));
    // All eight texts must be on their old lines. For C207 entry 8 is at 269 + 4 * 7 = 297. Texts
    // stand in the file without quotes, unlike the count above.
    for (int entry = 1; entry <= 8; ++entry)
        QCOMPARE(lines3[lines.textLine(entry)], QStringLiteral("Posten %1").arg(entry));

    // The new screen starts from the record saved with a count of 3; raising it to 8 must bring
    // back the old texts and not empty rows.
    openScreen(code);
    QVERIFY(typeIntoCell(*m_screen->settingsGrid(), kCountRow, kValue, QStringLiteral("8")));
    QCOMPARE(list().rows(), 8);
    for (int entry = 4; entry <= 8; ++entry)
        QCOMPARE(list().text(entry, 1), QStringLiteral("Posten %1").arg(entry));
}

void TestZusatzkostenScreen::typedValuesAreStored_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("inMemory");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("saved");
    // Typed, in memory and saved are three spellings of one value: 12,5 is typed with a comma,
    // held as 12.5 and written with a point and in quotes. The line is the entry's first line plus
    // the member's place: Wert1 of entry 1 is at 269 + 1 = 270, Wert3 of entry 2 at 273 + 3 = 276.
    QTest::newRow("C207 amount 12,5") << "C207" << "grid1" << 1 << 2 << "12,5" << "SonderkostenKlasse[1].Wert1"
                                      << "12.5" << 270 << "\"12.5\"";
    // Taken with the precision of the member, not rounded to a single on the way.
    QTest::newRow("C207 surcharge 12,3") << "C207" << "grid1" << 2 << 4 << "12,3" << "SonderkostenKlasse[2].Wert3"
                                         << "12.3" << 276 << "\"12.3\"";
    // A value below 1 is written without the zero before the point, in memory text and file alike.
    // Wert2 of entry 3 lies at 269 + 4 * 2 + 2 = 279.
    QTest::newRow("C207 base below 1") << "C207" << "grid1" << 3 << 3 << "0,75" << "SonderkostenKlasse[3].Wert2"
                                       << ".75" << 279 << "\".75\"";
    // A text goes into the file as it is: no quotes around it, and its own quotes and comma
    // unchanged.
    QTest::newRow("C207 text") << "C207" << "grid1" << 1 << 1 << "Pruefbericht, \"neu\" 2025"
                               << "SonderkostenKlasse[1].Text" << "Pruefbericht, \"neu\" 2025" << 269
                               << "Pruefbericht, \"neu\" 2025";
    // An emptied number becomes 0, whereas an emptied text, as in the C209 row further down, stays
    // an empty line.
    QTest::newRow("C207 emptied amount stores 0") << "C207" << "grid1" << 2 << 2 << "" << "SonderkostenKlasse[2].Wert1"
                                                  << "0" << 274 << "\"0\"";
    QTest::newRow("C207 proposal") << "C207" << "grid2" << kVorgabeRow << kValue << "12,5" << "SonderkostenVorgabe"
                                   << "12.5" << 268 << "\"12.5\"";
    // Entry 2 of C208 starts at 312 + 2 = 314 with its text, so its percentage is on 315.
    QTest::newRow("C208 percentage") << "C208" << "grid1" << 2 << 2 << "7,25" << "EntwicklungskostenPosten[2].Prozent"
                                     << "7.25" << 315 << "\"7.25\"";
    QTest::newRow("C208 text") << "C208" << "grid1" << 6 << 1 << "Zulassung" << "EntwicklungskostenPosten[6].Text"
                               << "Zulassung" << 322 << "Zulassung";
    QTest::newRow("C208 proposal emptied stores 0") << "C208" << "grid2" << kVorgabeRow << kValue << ""
                                                    << "EntwicklungskostenVorgabe" << "0" << 311 << "\"0\"";
    QTest::newRow("C209 text") << "C209" << "grid1" << 12 << 1 << "Lagerung" << "WerkzeugkostenText[12]"
                               << "Lagerung" << 374 << "Lagerung";
    QTest::newRow("C209 text emptied") << "C209" << "grid1" << 1 << 1 << "" << "WerkzeugkostenText[1]" << ""
                                       << 363 << "";
    QTest::newRow("C209 proposal") << "C209" << "grid2" << kVorgabeRow << kValue << "2,5" << "WerkzeugkostenVorgabe"
                                   << "2.5" << 362 << "\"2.5\"";
}

// A value typed with the regional separators is in CalcConfig when its cell is left
// and in file 3 after leaving the screen, in the locale-independent form.
void TestZusatzkostenScreen::typedValuesAreStored()
{
    QFETCH(QString, code);
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, member);
    QFETCH(QString, inMemory);
    QFETCH(int, line);
    QFETCH(QString, saved);
    // The member is looked up by name once. The access found can then be applied to any
    // CalcConfig, here to the one in memory and to the one read back from disk.
    const std::optional<MemberPath> path = MemberPath::fromString(member);
    QVERIFY(path);
    const MemberAccess<CalcConfig> access = FindCalcConfigMember(*path).access;
    QVERIFY(access);
    openScreen(code);
    QVERIFY(typeIntoCell(gridNamed(grid), row, column, typed));
    // Comes before the key press on purpose: leaving the cell alone has to bring the value into
    // the configuration.
    QCOMPARE(MemberText(access.cref(m_bench->config())), inMemory);

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(file3()[line], saved);
    QCOMPARE(MemberText(access.cref(m_bench->readBack())), inMemory);
}

void TestZusatzkostenScreen::valueTypedAndNotLeftIsTaken_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("saved");
    QTest::newRow("C207 amount") << "C207" << "next" << "grid1" << 1 << 2 << "99,5" << 270 << "\"99.5\"";
    // An open editor on the count matters twice, as the count also decides how many rows are taken
    // from the list.
    QTest::newRow("C207 count") << "C207" << "next" << "grid2" << kCountRow << kValue << "3" << 267 << "\"3\"";
    QTest::newRow("C208 text") << "C208" << "next" << "grid1" << 1 << 1 << "Neu" << 312 << "Neu";
    QTest::newRow("C209 proposal") << "C209" << "next" << "grid2" << kVorgabeRow << kValue << "4" << 362 << "\"4\"";
    // A text the cell refuses leaves the member as it was.
    QTest::newRow("C207 amount no number") << "C207" << "up" << "grid1" << 1 << 2 << "-" << 270 << "\"480\"";
    QTest::newRow("C207 count no number") << "C207" << "up" << "grid2" << kCountRow << kValue << "-" << 267 << "\"6\"";
    // A lone separator or sign can be typed as the start of a number but is none by itself. Entry
    // 3 of C208 has its percentage at 312 + 2 * 2 + 1 = 317, where the old 10 must remain.
    QTest::newRow("C208 percentage no number") << "C208" << "up" << "grid1" << 3 << 2 << "," << 317 << "\"10\"";
    QTest::newRow("C209 proposal no number") << "C209" << "up" << "grid2" << kVorgabeRow << kValue << "-," << 362
                                             << "\"5\"";
}

// A leaving key takes over what is still in an open editor.
void TestZusatzkostenScreen::valueTypedAndNotLeftIsTaken()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, line);
    QFETCH(QString, saved);
    openScreen(code);
    // The cell is not left here, unlike with typeIntoCell(), so it falls to the key to end the
    // editing before it saves.
    typeWithoutLeaving(gridNamed(grid), row, column, typed);
    pressKey(*m_screen, key);

    // The rows use two keys: next must open the neighbouring screen, up the start menu. A refused
    // text does not hold the user back in either case.
    if (key == u"next")
        QCOMPARE(m_bench->opened, QStringList{nextOf(code)});
    else
        QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(file3()[line], saved);
}

void TestZusatzkostenScreen::leavingKeysSaveAndOpenTheirScreens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    const QStringList codes = {QStringLiteral("C207"), QStringLiteral("C208"), QStringLiteral("C209")};
    // Paired with codes by position, so both lists must keep the same order: back leads from C208
    // to C207. C207 goes back to C204, which is not its neighbour by number.
    const QStringList backs = {QStringLiteral("C204"), QStringLiteral("C207"), QStringLiteral("C208")};
    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes.at(i);
        QTest::addRow("%s back", qPrintable(code)) << code << "back" << backs.at(i);
        QTest::addRow("%s up", qPrintable(code)) << code << "up" << "C01";
        QTest::addRow("%s next", qPrintable(code)) << code << "next" << nextOf(code);
    }
}

void TestZusatzkostenScreen::leavingKeysSaveAndOpenTheirScreens()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(QString, target);
    openScreen(code);
    // An edit before leaving shows that each of the three keys saves, not only next.
    QVERIFY(typeIntoCell(*m_screen->settingsGrid(), kVorgabeRow, kValue, QStringLiteral("3")));
    pressKey(*m_screen, key);

    // Compares the whole list of open screens, so the screen that was left must be gone and not
    // just covered.
    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    QCOMPARE(file3()[linesOf(code).vorgabe], QStringLiteral("\"3\""));
    // All six files are written, file 1 among them.
    QCOMPARE(m_bench->readBack().Kalkulationsbasis, 100.0);
    // The list is in parentheses because the preprocessor would otherwise take the comma between
    // its braces for one between macro arguments.
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

// Closing the window otherwise (with the main window) writes nothing.
void TestZusatzkostenScreen::closingOtherwiseSavesNothing()
{
    const auto before = m_bench->installed.fingerprint();
    openScreen(QStringLiteral("C208"));
    // The text is typed and its cell left, so there is a change that a save would carry into the
    // files.
    QVERIFY(typeIntoCell(*m_screen->grid(), 1, 1, QStringLiteral("nicht gespeichert")));
    // Closing succeeds here. The menus and the help panel must be put back as after a leaving key,
    // although nothing is saved.
    QVERIFY(m_screen->subWindow()->close());

    // The fingerprint was taken before opening, so it would also show a write made while the
    // screen opened.
    QCOMPARE(m_bench->installed.fingerprint(), before);
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

// The cells show two decimals; leaving the screen does not cut the values behind them.
void TestZusatzkostenScreen::valuesNotEditedKeepTheirDigits()
{
    assign(QStringLiteral("SonderkostenKlasse[1].Wert1=12.345"));
    assign(QStringLiteral("SonderkostenVorgabe=7.125"));
    openScreen(QStringLiteral("C207"));
    // Makes sure that the shown text really is shorter than the value: 12.345 appears as 12,35.
    // Reading the cells back on saving would turn the file's value into 12.35.
    QCOMPARE(list().text(1, 2), QStringLiteral("12,35"));
    QVERIFY(typeIntoCell(*m_screen->grid(), 2, 2, QStringLiteral("3")));
    pressKey(*m_screen, QStringLiteral("next"));

    const QStringList lines = file3();
    QCOMPARE(lines[270], QStringLiteral("\"12.345\""));
    QCOMPARE(lines[268], QStringLiteral("\"7.125\""));
    QCOMPARE(lines[274], QStringLiteral("\"3\""));
}

void TestZusatzkostenScreen::printPreviewOfTheList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("printKey");
    QTest::addColumn<QString>("pageName");
    // The key of the print request and the name in the page header are not the same for every
    // screen: C208 uses Entwicklung for one and Entwicklungskosten for the other.
    QTest::newRow("C207") << "C207" << "Sonderkosten" << "Sonderkosten";
    QTest::newRow("C208") << "C208" << "Entwicklung" << "Entwicklungskosten";
    QTest::newRow("C209") << "C209" << "Werkzeug" << "Werkzeugkosten";
}

void TestZusatzkostenScreen::printPreviewOfTheList()
{
    QFETCH(QString, code);
    QFETCH(QString, printKey);
    QFETCH(QString, pageName);
    openScreen(code);
    // The preview has to run first, since the request and the settings checked below belong to the
    // printout it makes.
    QVERIFY(!previewAndClose(*m_screen).isEmpty());

    const PrintRequest &request = m_screen->printout().request();
    QCOMPARE(request.PrintScreenKey, printKey);
    // The cast gives both sides the same type, which QCOMPARE asks for.
    QCOMPARE(request.PrintOrientation, qint16(1));
    QVERIFY(request.PrintPageCount >= 1);
    // In this test the local name hides the helper settings(), which returns the settings grid.
    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-Software"));
    // Only the start and the end of the header are fixed here; what stands between them is left
    // open, and the full text is printed if a check fails.
    QVERIFY2(settings.header.startsWith(QStringLiteral("/fn\"Arial\" /fz\"12\"/fb1/lTARVIN\u00AE//BRESOL//")),
             qPrintable(settings.header));
    QVERIFY2(settings.header.endsWith(QStringLiteral("/nSetup: ") + pageName
                                      + QStringLiteral("/n/fn\"Arial\" /fz\"11\"/l ")),
             qPrintable(settings.header));
    // Printing saves nothing and leaves the screen open.
    QCOMPARE(m_bench->bench.startMenus, 0);
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
}

void TestZusatzkostenScreen::helpKeyOpensThePage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::newRow("C207") << "C207" << "C207_Sonderkosten.html";
    QTest::newRow("C208") << "C208" << "C208_Entwicklung.html";
    QTest::newRow("C209") << "C209" << "C209_Werkzeugkosten.html";
}

void TestZusatzkostenScreen::helpKeyOpensThePage()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    openScreen(code);
    pressKey(*m_screen, QStringLiteral("help"));
    // The bench records the addresses, so the test can compare the whole list: exactly one page,
    // made of the help base and the file name for the screen.
    QCOMPARE(m_bench->urls.opened, QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + page)});
}

void TestZusatzkostenScreen::writeFailureKeepsTheScreenOpen_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("C207") << "C207";
    QTest::newRow("C208") << "C208";
    QTest::newRow("C209") << "C209";
}

void TestZusatzkostenScreen::writeFailureKeepsTheScreenOpen()
{
    QFETCH(QString, code);
    // A folder in the file's place cannot be replaced.
    const QString path = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg"));
    // Done after init() has installed the files and before the screen opens. remove() has to
    // succeed, as mkpath() could not make a folder while a file holds the name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    openScreen(code);
    QVERIFY(typeIntoCell(*m_screen->settingsGrid(), kVorgabeRow, kValue, QStringLiteral("4")));
    pressKey(*m_screen, QStringLiteral("next"));

    // One message, naming the file that failed. The screen and its help panel stay, and no other
    // screen is recorded as opened, so the user can try again.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_03.cfg")));
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->bench.area));

    QVERIFY(QDir(path).removeRecursively());
    // The same screen is used again without typing, so the 4 from before the failure must have
    // been kept. The single entry in the opened list also shows that the failed try added none.
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{nextOf(code)});
    QCOMPARE(file3()[linesOf(code).vorgabe], QStringLiteral("\"4\""));
}

// Supplies main() with an application object and runs the test slots. The moc file is included
// last because the class it refers to is defined above.
QTEST_MAIN(TestZusatzkostenScreen)
#include "tst_zusatzkostenscreen.moc"
