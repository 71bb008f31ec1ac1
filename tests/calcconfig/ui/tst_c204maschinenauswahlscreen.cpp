#include "calcconfig/calcconfigmembers.h"
#include "calcconfig/ui/c204maschinenauswahlscreen.h"
#include "screenframe/ui/helppanelwindow.h"
#include "settings/helppanel.h"

#include "configscreenbench.h"

#include <QCloseEvent>
#include <QFont>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <utility>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Cells are addressed from 1: labels stand in column 1 and the editable values in this one. Header
// sections of the Qt model are counted from 0 instead.
constexpr int kValue = C204MaschinenauswahlScreen::kValueColumn;
// Expected background of the label cells and of the cells that hold check boxes.
const QColor kFormColour(0xC0, 0xC0, 0xFF);
// Relative to the bench's data root, which is how writeLines() takes it.
const QString kFile3 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg");

// Stands in for the master-data editor under its code; tells the test once when it
// closes.
class EditorStandIn : public Screen
{
public:
    EditorStandIn(Session &session, ScreenHost &host, std::function<void()> closing)
        : Screen(QStringLiteral("C300"), session, host), m_closing(std::move(closing))
    {
        setMenuRule(MenuRule::Untouched);
    }

protected:
    // The callback runs before the base class handles the event, so it sees the windows and the
    // program state as they are while the editor is still closing.
    void closeEvent(QCloseEvent *event) override
    {
        if (m_closing)
            std::exchange(m_closing, nullptr)();
        Screen::closeEvent(event);
    }

private:
    std::function<void()> m_closing;
};

// What the stand-in editor found in the program state as it opened and closed.
struct EditorVisit
{
    // The counters start at 0, the state fields at -1. The tests expect 0, 1 or 13 in those
    // fields, so an editor that was never opened cannot pass for one that found the right numbers.
    int opened = 0;
    QString caller;
    qint16 docked = -1;
    qint16 table = -1;
    qint16 textBlock = -1;
    int closed = 0;
    qint16 dockedAtClose = -1;
    QStringList shownAtClose;
};

} // namespace

// Each slot ending in _data() feeds the slot of the same name, row by row. The members are shared
// by all rows of the one test object, hence the renewal of bench and visit record in init().
class TestC204MaschinenauswahlScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsAViewBesideItsHelp();
    void valueRowsShowFile3_data();
    void valueRowsShowFile3();
    void switchRowsShowFile3_data();
    void switchRowsShowFile3();
    void numbersInTheRegionalForm_data();
    void numbersInTheRegionalForm();
    void editsReachNeitherRecordNorFiles_data();
    void editsReachNeitherRecordNorFiles();
    void editorOpensDockedOnThePersonnelTable();
    void noEditorWhileTheProgramHasNone();
    void chainKeysOpenTheirScreensAndCloseTheEditor_data();
    void chainKeysOpenTheirScreensAndCloseTheEditor();
    void rowHelpPages_data();
    void rowHelpPages();
    void printPreviewWithTitleLine();
    void helpKeyOpensThePage();

private:
    C204MaschinenauswahlScreen *openScreen();
    // Goes through m_screen, so it may be called only after openScreen() in the same test.
    GridModel &cells() const { return m_screen->grid()->cells(); }
    void registerEditor();
    void writeFile3Line(int line, const QString &text);
    void assign(const QString &assignment);
    QString helpPanelText() const;

    // Owns the session, the installed files and the windows the tests work with; its end is the
    // end of a test row.
    std::unique_ptr<ConfigScreenBench> m_bench;
    // Not owned. openScreen() sets it, and after a second opening it means the newer screen.
    C204MaschinenauswahlScreen *m_screen = nullptr;
    EditorVisit m_editor;
};

void TestC204MaschinenauswahlScreen::init()
{
    // C202 and C207 are the targets of this screen's "back" and "next" keys, given to the bench so
    // that those keys have something to open.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C202"), QStringLiteral("C207")});
    // Without this the counts of one row would carry over into the next, and a check such as
    // "closed once" would fail from the second row on.
    m_editor = {};
    QVERIFY(m_bench->bench.exposed());
}

void TestC204MaschinenauswahlScreen::cleanup()
{
    m_bench.reset();
}

C204MaschinenauswahlScreen *TestC204MaschinenauswahlScreen::openScreen()
{
    // Anything the screen is to show or find must be in place before this call: file 3, the
    // configuration record, the default locale and the registered editor.
    m_screen = m_bench->open<C204MaschinenauswahlScreen>();
    return m_screen;
}

// The editor as the program will have it, noting the state it finds.
void TestC204MaschinenauswahlScreen::registerEditor()
{
    // Must run before openScreen(), since C204 asks for its editor while it opens. The session is
    // captured by reference and belongs to the bench, as does the navigator that keeps this
    // factory.
    Session &session = m_bench->session();
    m_bench->bench.navigator.add(QStringLiteral("C300"), [this, &session] {
        // A reference, not a copy: the closing callback below reads through it what the state
        // holds at that later moment.
        const ProgramState &state = session.state;
        ++m_editor.opened;
        m_editor.caller = state.EditorCaller;
        m_editor.docked = state.EditorDocked;
        m_editor.table = state.TabellenNr;
        m_editor.textBlock = state.TextBlockNr;
        // The captured reference stays bound to the session's state after the factory has
        // returned, so the callback may run long after this function ends.
        return new EditorStandIn(session, m_bench->bench.host, [this, &state] {
            ++m_editor.closed;
            m_editor.dockedAtClose = state.EditorDocked;
            // A snapshot of the open screens at the moment of closing, from which the chain key
            // test learns whether C204 was still there.
            m_editor.shownAtClose = m_bench->bench.openScreens();
        });
    });
}

// One line of file 3 (from 1) replaced, then the six files read as at the next start.
void TestC204MaschinenauswahlScreen::writeFile3Line(int line, const QString &text)
{
    QStringList lines = m_bench->file(3);
    // A failing QCOMPARE leaves only this helper, with the file unwritten; the calling test
    // carries on, already marked as failed.
    QCOMPARE(lines.size(), 458);
    lines[line - 1] = text;
    m_bench->installed.root.writeLines(kFile3, lines);
    // The record is replaced as a whole by what the reader makes of the files, so the tests cover
    // reader and screen together, including values the reader changes.
    m_bench->config() = m_bench->readBack();
}

// NAME=VALUE as the command line tool assigns it.
void TestC204MaschinenauswahlScreen::assign(const QString &assignment)
{
    // The number in the assignment has a decimal point under a German default locale too, as the
    // 12.5 in the regional test shows.
    QVERIFY2(AssignCalcConfigValue(m_bench->config(), assignment).status == AssignmentStatus::Ok,
             qPrintable(assignment));
}

QString TestC204MaschinenauswahlScreen::helpPanelText() const
{
    // A missing panel yields a text of its own, so a comparison fails with a readable message
    // instead of following a null pointer.
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    return panel ? panel->view()->toPlainText() : QStringLiteral("<no panel>");
}

void TestC204MaschinenauswahlScreen::opensAsAViewBesideItsHelp()
{
    const CalcConfig &config = m_bench->config();
    // Checks the premise of the title below, which is compared with a literal: the demo firm must
    // carry this name in entry 3.
    QCOMPARE(config.IndividualDialogName[3], QStringLiteral("Spritzgie\u00DFen / R\u00FCsten"));
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C204 Setup: Spritzgie\u00DFen / R\u00FCsten"));
    QCOMPARE(cells().rows(), 32);
    QCOMPARE(cells().columns(), 2);
    // Sections count from 0 here, so section 0 is the heading above cell column 1.
    const QAbstractItemModel *model = m_screen->grid()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorgabewert"));
    for (int column : {0, 1})
        QVERIFY(model->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // All rows follow one pattern, switches included: the label is locked on the form colour and
    // the value can be edited. The row number is printed when a value cell turns out locked.
    for (int row = 1; row <= 32; ++row) {
        QVERIFY(cells().isLocked(row, 1));
        QCOMPARE(cells().backColour(row, 1), kFormColour);
        QVERIFY2(!cells().isLocked(row, kValue), qPrintable(QString::number(row)));
    }

    const ScreenToolbar *toolbar = m_screen->toolbar();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), QStringLiteral("Fertigungskosten"));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Zur\u00FCck zum Startmen\u00FC"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(), QStringLiteral("Sonderkosten"));
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), QStringLiteral("Tabelle drucken"));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("Online-Hilfe \u00F6ffnen"));
    // Opening the screen disables the menus once; the matching "enable" is expected by the chain
    // key test when the screen is left.
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});

    // At the top left, two thirds of the inner height: the lower third is the editor's.
    const QWidget *inner = m_bench->bench.area.viewport();
    // The geometry of the MDI subwindow, frame included, in coordinates of the area's viewport.
    const QRect geometry = m_screen->subWindow()->geometry();
    QCOMPARE(geometry.topLeft(), QPoint(0, 0));
    // A twip is 1/1440 inch: at 96 dots per inch 10500 twips make 700 pixels.
    QCOMPARE(geometry.width(), Twips::toPixelsX(*inner, 10500));
    // The conversion cuts off the fraction: an inner height of 800 gives 533.33 and so 533 pixels.
    // Rounding differently here or in the screen would miss by one pixel at some heights.
    QCOMPARE(geometry.height(), int(inner->height() * 2.0 / 3));
    // The columns share the grid's width less 900 twips, 80 % and 20 %.
    const Grid &grid = *m_screen->grid();
    // With a grid 10000 twips wide, 9100 remain, of which the columns get 7280 and 1820. The
    // allowance of 30 twips is two pixels at 96 dots per inch, because column widths end up in
    // whole pixels.
    const int rest = grid.gridWidthTwips() - 900;
    QVERIFY2(qAbs(grid.columnWidthTwips(1) - 0.8 * rest) <= 30, qPrintable(QString::number(grid.columnWidthTwips(1))));
    QVERIFY2(qAbs(grid.columnWidthTwips(2) - 0.2 * rest) <= 30, qPrintable(QString::number(grid.columnWidthTwips(2))));

    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    // The expected page goes through a text browser as well, so that both sides have passed the
    // same conversion from HTML to plain text.
    QTextBrowser expected;
    expected.setHtml(HelpPanel::pageHtml(m_bench->session().state, QStringLiteral("C204"), 1));
    // Two empty texts would compare equal and hide a page that was not found.
    QVERIFY(!expected.toPlainText().isEmpty());
    QCOMPARE(helpPanelText(), expected.toPlainText());
    QVERIFY(panel->geometry().left() >= geometry.right());
}

void TestC204MaschinenauswahlScreen::valueRowsShowFile3_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("line"); // of file 3, from 1
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    const QString setUp = QStringLiteral("R\u00FCstzeit [min] Stufe  %1");
    const QString moulding = QStringLiteral("Spritzgie\u00DFen: ");
    // Texts stand in the file without enclosing quotation marks, so quotation marks inside a text
    // belong to it and must come through to the cell.
    QTest::newRow("1 wage class text") << 1 << 13 << "Einrichter \"Nacht\"" << "Lohnklasse 1: Bezeichnung"
                                       << "Einrichter \"Nacht\"";
    QTest::newRow("2 wage class text") << 2 << 15 << "Maschinenf\u00FChrer" << "Lohnklasse 2: Bezeichnung"
                                       << "Maschinenf\u00FChrer";
    QTest::newRow("3 wage class text") << 3 << 17 << "Bediener" << "Lohnklasse 3: Bezeichnung" << "Bediener";
    // Wages show as many decimals as they have, with a leading zero added and no thousands
    // separator: 12.5 becomes 12,5, .75 becomes 0,75 and 1234.5 becomes 1234,5.
    QTest::newRow("4 wage 12.5") << 4 << 14 << "\"12.5\"" << "Lohnklasse 1: Stundensatz" << "12,5";
    QTest::newRow("5 wage below 1") << 5 << 16 << "\".75\"" << "Lohnklasse 2: Stundensatz" << "0,75";
    QTest::newRow("6 wage without grouping") << 6 << 18 << "\"1234.5\"" << "Lohnklasse 3: Stundensatz" << "1234,5";
    // This row and the overheads, quantities and prices show two fixed decimals instead, so 2.5
    // appears as 2,50 and 12 as 12,00.
    QTest::newRow("7 additional costs") << 7 << 25 << "\"2.5\"" << moulding + "Zusatzkosten je Stunde" << "2,50";
    QTest::newRow("8 overheads") << 8 << 452 << "\"12\""
                                 << moulding + "Gemeinkostenvorgabe f\u00FCr Personalanteil [%]" << "12,00";
    QTest::newRow("9 personnel share") << 9 << 24 << "\".3\""
                                       << moulding + "Vorgabe Personalanteil (Personen je Maschine)" << "0,3";
    // A percentage above 100 is shown as stored, without being cut to 100.
    QTest::newRow("10 utilisation 150") << 10 << 454 << "\"150\""
                                        << moulding + "Vorgabe Maschinenauslastung [%]" << "150";
    QTest::newRow("11 set-up wage class") << 11 << 9 << "\"2\"" << "Maschine: Vorgabe Lohnklasse R\u00FCsten" << "2";
    QTest::newRow("12 machine") << 12 << 10 << "Engel e-mac 50" << "Maschine: Bezeichnung" << "Engel e-mac 50";
    QTest::newRow("13 moulding wage class") << 13 << 11 << "\"3\"" << "Maschine: Vorgabe Lohnklasse Spritzen" << "3";
    QTest::newRow("14 machine number") << 14 << 12 << "\"10003\"" << "Maschine: Vorgabe Maschinennummer" << "10003";
    // The set-up times stand unquoted in the file and appear as whole minutes, rounded to the
    // nearest: 45.4 gives 45 and 89.6 gives 90.
    QTest::newRow("15 step 1") << 15 << 19 << "20" << setUp.arg(1) << "20";
    QTest::newRow("16 step 2 rounded") << 16 << 20 << "45.4" << setUp.arg(2) << "45";
    QTest::newRow("17 step 3") << 17 << 21 << "60" << setUp.arg(3) << "60";
    QTest::newRow("18 step 4 rounded up") << 18 << 22 << "89.6" << setUp.arg(4) << "90";
    QTest::newRow("19 step 5") << 19 << 23 << "120" << setUp.arg(5) << "120";
    QTest::newRow("20 material 1") << 20 << 439 << "Reinigungsgranulat" << "R\u00FCstmaterial 1: Bezeichnung"
                                   << "Reinigungsgranulat";
    QTest::newRow("21 quantity 1") << 21 << 440 << "\"2\"" << "R\u00FCstmaterial 1: Menge" << "2,00";
    QTest::newRow("22 price 1") << 22 << 441 << "\"4.5\"" << "R\u00FCstmaterial 1: Preis" << "4,50";
    QTest::newRow("23 material 2") << 23 << 442 << "Anfahrmaterial" << "R\u00FCstmaterial 2: Bezeichnung"
                                   << "Anfahrmaterial";
    QTest::newRow("24 quantity 2") << 24 << 443 << "\"1234.5\"" << "R\u00FCstmaterial 2: Menge" << "1234,50";
    QTest::newRow("25 price 2") << 25 << 444 << "\"2.8\"" << "R\u00FCstmaterial 2: Preis" << "2,80";
}

void TestC204MaschinenauswahlScreen::valueRowsShowFile3()
{
    QFETCH(int, row);
    QFETCH(int, line);
    QFETCH(QString, written);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // Comes before the opening, since the helper exchanges the record the screen is to show.
    writeFile3Line(line, written);
    openScreen();
    QCOMPARE(cells().text(row, 1), label);
    QCOMPARE(cells().text(row, kValue), shown);
}

void TestC204MaschinenauswahlScreen::switchRowsShowFile3_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("line"); // of file 3, from 1
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ticked");
    const QString material = QStringLiteral("R\u00FCsten: Zusatzkosten (Material) aktivieren [x]");
    const QString flatRate = QStringLiteral("R\u00FCstkosten pauschal (neues Verfahren) [x]");
    const QString table3 = QStringLiteral("Tabelle Spritzgie\u00DFmaschinen3 einblenden [x]");
    QTest::newRow("26 on") << 26 << 437 << "\"1\"" << material << true;
    QTest::newRow("26 off") << 26 << 437 << "\"0\"" << material << false;
    QTest::newRow("27 on") << 27 << 457 << "\"1\"" << "Keine Restgemeinkosten (RGK) auf Zusatzmaterial [x]" << true;
    QTest::newRow("28 on") << 28 << 435 << "\"1\"" << "R\u00FCsten: Personenanteil in Minuten eingeben [x]" << true;
    QTest::newRow("29 on") << 29 << 421 << "\"1\"" << flatRate << true;
    // The reader makes a value above 1 the old method.
    QTest::newRow("29 of 5 off") << 29 << 421 << "\"5\"" << flatRate << false;
    QTest::newRow("30 on") << 30 << 417 << "\"1\"" << "Produktion: Vorgabe Stunden/Tage verwenden [x]" << true;
    QTest::newRow("31 on") << 31 << 29 << "1" << "Maschinenstundensatz im Kalkulationsprogramm freigeben [x]"
                           << true;
    QTest::newRow("32 on") << 32 << 27 << "1" << table3 << true;
    QTest::newRow("32 of 2 off") << 32 << 27 << "2" << table3 << false;
}

// Only 1 ticks; the boxes stand on the form colour and can be clicked.
void TestC204MaschinenauswahlScreen::switchRowsShowFile3()
{
    QFETCH(int, row);
    QFETCH(int, line);
    QFETCH(QString, written);
    QFETCH(QString, label);
    QFETCH(bool, ticked);
    writeFile3Line(line, written);
    openScreen();
    QCOMPARE(cells().text(row, 1), label);
    // The kind is compared before the tick, so a cell that is no check box fails for that reason
    // and not for its state.
    QCOMPARE(cells().cellType(row, kValue).kind, CellKind::CheckBox);
    QCOMPARE(cells().isChecked(row, kValue), ticked);
    QCOMPARE(cells().backColour(row, kValue), kFormColour);
}

void TestC204MaschinenauswahlScreen::numbersInTheRegionalForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firmDecimal"); // empty: the grids keep the regional separators
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("additional");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Neither regional form groups the thousands: 1234.5 appears as 1234,50 or 1234.50.
    QTest::newRow("German") << german << "" << "12,5" << "1234,50";
    QTest::newRow("English") << english << "" << "12.5" << "1234.50";
    // The firm's grid separators are for number cells; the wage is a text in the regional form.
    QTest::newRow("German, firm's point") << german << "." << "12,5" << "1234.50";
    QTest::newRow("English, firm's comma") << english << "," << "12.5" << "1234,50";
}

void TestC204MaschinenauswahlScreen::numbersInTheRegionalForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, firmDecimal);
    QFETCH(QString, wage);
    QFETCH(QString, additional);
    // Set ahead of openScreen(), so that the screen works under the row's locale from its first
    // moment.
    QLocale::setDefault(locale);
    assign(QStringLiteral("RuestSpritzWert[1]=12.5"));
    assign(QStringLiteral("RuestSpritzZusatzwert=1234.5"));
    // With an empty firmDecimal the switch is 0 and the separators assigned below are ignored: the
    // plain German row shows 1234,50 although the record then holds an empty decimal separator and
    // a comma for thousands.
    assign(QStringLiteral("SpezielleGridVorgaben=%1").arg(firmDecimal.isEmpty() ? 0 : 1));
    assign(QStringLiteral("Dezimaltrennung=") + firmDecimal);
    // The thousands separator is the opposite of the decimal one: a point beside a decimal comma,
    // otherwise a comma.
    assign(QStringLiteral("TausenderTrennung=") + (firmDecimal == u"," ? QStringLiteral(".") : QStringLiteral(",")));
    openScreen();
    QCOMPARE(cells().text(4, kValue), wage);
    QCOMPARE(cells().text(7, kValue), additional);
}

void TestC204MaschinenauswahlScreen::editsReachNeitherRecordNorFiles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed"); // null: the box is ticked or unticked
    // The rows take one cell of each sort: free text, number held as text, number cell, and
    // switches from both the quoted and the unquoted lines.
    QTest::newRow("wage class text") << 1 << "Springer";
    QTest::newRow("wage") << 4 << "99,5";
    QTest::newRow("utilisation") << 10 << "75";
    QTest::newRow("material price") << 22 << "8,25";
    QTest::newRow("material switch") << 26 << QString();
    QTest::newRow("hourly rate switch") << 31 << QString();
}

// Typing and ticking change the grid only: "next" writes nothing, CalcConfig keeps
// what was read, and the screen opened again shows that.
void TestC204MaschinenauswahlScreen::editsReachNeitherRecordNorFiles()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    registerEditor();
    // Taken before the screen exists, so that a write while opening, editing or leaving would show
    // up in the later comparison.
    const auto files = m_bench->installed.fingerprint();
    // A copy of the whole record; the comparison after leaving covers fields this screen does not
    // show as well.
    const CalcConfig record = m_bench->config();
    openScreen();
    const QString shownBefore = cells().text(row, kValue);
    const bool tickedBefore = cells().isChecked(row, kValue);
    // Null stands for a click on the box. An empty but non-null text would count as typed.
    if (typed.isNull()) {
        toggleCell(*m_screen->grid(), row, kValue);
        QCOMPARE(cells().isChecked(row, kValue), !tickedBefore);
    } else {
        QVERIFY(typeIntoCell(*m_screen->grid(), row, kValue, typed));
        // Makes sure the edit arrived in the grid; otherwise the unchanged files and record below
        // would prove nothing.
        QVERIFY(cells().text(row, kValue) != shownBefore);
    }
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C207")});

    QVERIFY(m_bench->installed.fingerprint() == files);
    QVERIFY(m_bench->config() == record);
    // m_screen now means a new screen filled from the same record, so the old text and tick must
    // be back.
    openScreen();
    QCOMPARE(cells().text(row, kValue), shownBefore);
    QCOMPARE(cells().isChecked(row, kValue), tickedBefore);
}

void TestC204MaschinenauswahlScreen::editorOpensDockedOnThePersonnelTable()
{
    registerEditor();
    ProgramState &state = m_bench->session().state;
    // Both numbers start at 1 so that the 13 found by the editor can only have been set by C204 on
    // opening.
    state.TabellenNr = 1;
    state.TextBlockNr = 1;
    openScreen();

    QCOMPARE(m_editor.opened, 1);
    QCOMPARE(m_editor.caller, QStringLiteral("C204"));
    QCOMPARE(m_editor.docked, qint16(1));
    QCOMPARE(m_editor.table, qint16(13));
    QCOMPARE(m_editor.textBlock, qint16(13));
    // The screen keeps hold of the editor it opened, and the window carries the screen code as its
    // object name.
    QVERIFY(m_screen->editor());
    QCOMPARE(m_screen->editor()->objectName(), QStringLiteral("C300"));
    const QStringList shown = m_bench->bench.openScreens();
    QVERIFY2(shown.contains(QStringLiteral("C300")) && shown.contains(QStringLiteral("C204")),
             qPrintable(shown.join(QLatin1Char(' '))));
    QCOMPARE(m_editor.closed, 0);
}

// Without an editor nothing is marked docked, so that an editor registered and
// opened later from the menu does not take itself for C204's.
void TestC204MaschinenauswahlScreen::noEditorWhileTheProgramHasNone()
{
    ProgramState &state = m_bench->session().state;
    // Starting values other than 13, so that a screen that sets the table numbers without an
    // editor to open would be noticed.
    state.TabellenNr = 1;
    state.TextBlockNr = 1;
    openScreen();
    QVERIFY(!m_screen->editor());
    QCOMPARE(state.EditorCaller, QString());
    QCOMPARE(state.EditorDocked, qint16(0));
    QCOMPARE(state.TabellenNr, qint16(1));
    QCOMPARE(state.TextBlockNr, qint16(1));

    // Leaving has to work with no editor to close, too.
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->bench.openScreens(), QStringList{QStringLiteral("C207")});
}

void TestC204MaschinenauswahlScreen::chainKeysOpenTheirScreensAndCloseTheEditor_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C202";
    // C01 is not among the codes init() hands to the bench, so the test asks openScreens() for the
    // target, which reports it like the others.
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C207";
}

// The editor is closed first, no longer docked, while C204 still stands; then C204
// closes and the target opens. Nothing is written on the way.
void TestC204MaschinenauswahlScreen::chainKeysOpenTheirScreensAndCloseTheEditor()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    registerEditor();
    const auto files = m_bench->installed.fingerprint();
    openScreen();
    QVERIFY(m_screen->editor());
    pressKey(*m_screen, key);

    // The list is compared as a whole: besides the target neither C204 nor C300 may be left open.
    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    QCOMPARE(m_editor.closed, 1);
    // The flag must be cleared before the editor receives its close event. Clearing it only
    // afterwards would still satisfy the check of the final state below, but not this one.
    QCOMPARE(m_editor.dockedAtClose, qint16(0));
    QVERIFY2(m_editor.shownAtClose.contains(QStringLiteral("C204")),
             qPrintable(m_editor.shownAtClose.join(QLatin1Char(' '))));
    QCOMPARE(m_bench->session().state.EditorDocked, qint16(0));
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
    QVERIFY(m_bench->installed.fingerprint() == files);
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

void TestC204MaschinenauswahlScreen::rowHelpPages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");
    // Rows that belong together share the page numbered after their first row: 1 to 19 use page 1
    // and 20 to 25 page 20. The switches tested here have a page of their own.
    QTest::newRow("first wage class") << 1 << 1;
    QTest::newRow("last set-up step") << 19 << 1;
    QTest::newRow("first material") << 20 << 20;
    QTest::newRow("last material price") << 25 << 20;
    QTest::newRow("material switch") << 26 << 26;
    QTest::newRow("hourly rate switch") << 31 << 31;
    QTest::newRow("machine table switch") << 32 << 32;
}

void TestC204MaschinenauswahlScreen::rowHelpPages()
{
    // The pages written below take a two-digit number in the file name, so page 1 is
    // ft_C204-01.rtf. They must exist before openScreen(), which already loads page 1.
    QFETCH(int, row);
    QFETCH(int, page);
    // Pages that name themselves, so that the panel shows which one it loaded.
    for (int number : {1, 20, 26, 31, 32})
        m_bench->installed.root.writeBytes(
            QStringLiteral("QZ_INIT/DIALOG/GER/helppages/ft_C204-%1.rtf").arg(number, 2, 10, QLatin1Char('0')),
            QStringLiteral("{\\rtf1\\ansi Seite %1\\par}").arg(number).toLatin1());
    openScreen();
    QCOMPARE(helpPanelText(), QStringLiteral("Seite 1"));
    // From a row of another page, in either column.
    Grid &grid = *m_screen->grid();
    // Moves to a row with a different page first: row 20 when row 32 is tested, otherwise row 32.
    // Without the detour the rows of page 1 would pass on the page loaded at opening.
    grid.setCurrentCell(row == 32 ? 20 : 32, 1);
    grid.setCurrentCell(row, kValue);
    QCOMPARE(helpPanelText(), QStringLiteral("Seite %1").arg(page));
}

void TestC204MaschinenauswahlScreen::printPreviewWithTitleLine()
{
    const auto files = m_bench->installed.fingerprint();
    openScreen();
    // Runs the preview and closes it again; the returned text is the preview's page indicator,
    // which must end with the page count the printout worked out.
    const QString indicator = previewAndClose(*m_screen);
    const PrintRequest &request = m_screen->printout().request();
    QVERIFY2(indicator.endsWith(QStringLiteral(" %1").arg(request.PrintPageCount)), qPrintable(indicator));
    QCOMPARE(request.PrintScreenKey, QStringLiteral("Maschinenauswahl"));
    QCOMPARE(request.PrintOrientation, qint16(1));
    QCOMPARE(request.PrintMarginTop, qint16(350));
    QCOMPARE(request.PrintMarginBottom, qint16(350));
    QCOMPARE(request.PrintMarginLeft, qint16(720));
    QCOMPARE(request.PrintMarginRight, qint16(100));

    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN_Config_injection_molding"));
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Click Cancel um abzubrechen"));
    // The beginning and the end of the header are checked apart, because the version text between
    // them comes from the program state.
    QVERIFY2(settings.header.startsWith(QStringLiteral("/fn\"Arial\" /fz\"12\"/fb1/lTARVIN\u00AE|BRESOL-")
                                        + m_bench->session().state.VersionText + QStringLiteral(" | ")),
             qPrintable(settings.header));
    // The slash of the page name is doubled, as the header's codes need.
    QVERIFY2(settings.header.endsWith(QStringLiteral("/nKonfiguration: Spritzgie\u00DFen // R\u00FCsten"
                                                     "/n/fn\"Arial\" /fz\"11\"/l ")),
             qPrintable(settings.header));
    QVERIFY(settings.options.columnHeadings && !settings.options.rowHeadings && !settings.options.shadow);
    QVERIFY(settings.options.gridLines && settings.options.border && settings.options.colour
            && settings.options.onlyCellsWithData);
    // The preview leaves the screen open and the files untouched.
    QVERIFY(m_screen->isVisible());
    QVERIFY(m_bench->installed.fingerprint() == files);
}

void TestC204MaschinenauswahlScreen::helpKeyOpensThePage()
{
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    // The bench collects the addresses the program asks to open, so the test can compare the exact
    // page.
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C204_Maschinenauswahl.html"))});
    QVERIFY(m_screen->isVisible());
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestC204MaschinenauswahlScreen)
#include "tst_c204maschinenauswahlscreen.moc"
