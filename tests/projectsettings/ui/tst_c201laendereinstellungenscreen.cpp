/*
 * Works the grid of the C201 screen, with its currency unit, number separators and conversions,
 * and checks the cells, the configuration and the written file. Edits to the bench's configuration
 * belong before openScreen(), which fills the grid from it. Pressing back, up or next writes the
 * files, which file1() gives as raw lines and readBack() as a new configuration. Two ways of
 * counting meet here: cells() and typeInto() count rows and columns from 1, the item model from 0,
 * so cell (10, 2) is model index (9, 1).
 */
#include "calcconfig/calcconfigfiles.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "projectsettings/ui/c201laendereinstellungenscreen.h"
#include "screenframe/ui/helppanelwindow.h"

#include "configscreenbench.h"

#include <QAction>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Background of locked cells; cells open for input are white.
const QColor kFormColour(0xC0, 0xC0, 0xFF);
const QString kFile1 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg");

} // namespace

class TestC201LaendereinstellungenScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheTextsOfBlockC02();
    void firstConversionIsForcedAndLocked();
    void separatorCellsOpenOnlyWhileChecked_data();
    void separatorCellsOpenOnlyWhileChecked();
    void separatorsShowAtOnce_data();
    void separatorsShowAtOnce();
    void uncheckedBoxStoresCommaAndPoint_data();
    void uncheckedBoxStoresCommaAndPoint();
    void checkedBoxStoresTheTypedSeparators();
    void typedValuesAreStored_data();
    void typedValuesAreStored();
    void factorThatIsNotANumberKeepsItsValue();
    void factorBeyondSinglePrecisionKeepsItsValue();
    void factorsShowTheirShortestDecimal();
    void untouchedCellsKeepTheirMembersInFull();
    void conversions7To10SurviveASave();
    void leavingKeysOpenTheirScreens_data();
    void leavingKeysOpenTheirScreens();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen();

private:
    C201LaendereinstellungenScreen *openScreen();
    GridModel &cells() const { return m_screen->grid()->cells(); }
    // A failed check in this helper marks the test as failed but returns only from the helper, so
    // the test's next lines still run.
    void typeInto(int row, int column, const QString &text) { QVERIFY(typeIntoCell(*m_screen->grid(), row, column, text)); }
    void clickCheckBox(bool checked);
    void press(const QString &key) { pressKey(*m_screen, key); }
    CalcConfig readBack() { return m_chain->readBack(); }
    QStringList file1() const { return m_chain->file(1); }

    std::unique_ptr<ConfigScreenBench> m_chain;
    // Set by openScreen(). The helpers above go through it, so a test opens the screen before it
    // uses them and after it has prepared the configuration.
    C201LaendereinstellungenScreen *m_screen = nullptr;
};

// The demo firm QZ_FIRM01 (own separators "," and "." switched on, conversions
// EUR -> USD, CHF, GBP, PLN, CZK), with C200 and C202 standing in beside C201.
void TestC201LaendereinstellungenScreen::init()
{
    m_chain = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C200"), QStringLiteral("C202")});
    QVERIFY(m_chain->bench.exposed());
}

void TestC201LaendereinstellungenScreen::cleanup()
{
    m_chain.reset();
}

C201LaendereinstellungenScreen *TestC201LaendereinstellungenScreen::openScreen()
{
    m_screen = m_chain->open<C201LaendereinstellungenScreen>();
    return m_screen;
}

void TestC201LaendereinstellungenScreen::clickCheckBox(bool checked)
{
    QAbstractItemModel *model = m_screen->grid()->model();
    // Model index (1, 1) is the check box in cell (2, 2). The state is set, not toggled, so the
    // caller names the one it wants.
    QVERIFY(model->setData(model->index(1, 1), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

void TestC201LaendereinstellungenScreen::opensWithTheTextsOfBlockC02()
{
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C201: L\u00E4ndereinstellungen"));
    // Five rows hold the unit, the check box, the two separators and the headings, then come six
    // conversions: conversion n is in row n + 5.
    QCOMPARE(cells().rows(), 11);
    QCOMPARE(cells().columns(), 3);
    QCOMPARE(m_screen->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    QCOMPARE(cells().text(1, 1), QStringLiteral("W\u00E4hrungseinheit (max. 3 Zeichen)"));
    QCOMPARE(cells().text(2, 1), QStringLiteral("Eigene Trennzeichen f\u00FCr Zahlen verwenden"));
    QCOMPARE(cells().text(4, 1), QStringLiteral("Tausendertrennzeichen"));
    QCOMPARE(cells().text(2, 3), QStringLiteral("Beispiel:"));
    QCOMPARE(cells().text(5, 1), QStringLiteral("Ist-W\u00E4hrung"));
    QCOMPARE(cells().text(5, 2), QStringLiteral("Faktor"));
    QCOMPARE(cells().text(5, 3), QStringLiteral("Ziel-W\u00E4hrung"));
    QCOMPARE(cells().text(1, 3), QStringLiteral("EUR"));
    QVERIFY(cells().isChecked(2, 2));
    QCOMPARE(cells().text(3, 2), QStringLiteral(","));
    QCOMPARE(cells().text(4, 2), QStringLiteral("."));
    // The sample at opening ends in 12. After a change of separators, the tests below expect 78 at
    // the end.
    QCOMPARE(cells().text(3, 3), QStringLiteral("123.456,12"));
    QCOMPARE(cells().text(7, 1), QStringLiteral("EUR"));
    QCOMPARE(cells().text(7, 2), QStringLiteral("1,085600"));
    QCOMPARE(cells().text(11, 3), QStringLiteral("CZK"));

    ScreenToolbar *toolbar = m_screen->toolbar();
    const DialogTextCatalogue &texts = m_chain->session().texts;
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), texts.ftConfig(1, 9));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Zur\u00FCck zum Startmen\u00FC"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(), m_chain->config().IndividualDialogName[1]);
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("PDF-Help-File"));
    // Two empty texts would pass the comparison of the "back" tip above.
    QVERIFY(!toolbar->action(QStringLiteral("back"))->toolTip().isEmpty());

    // Labels, headings and the sample cannot be edited; the values can.
    for (const QPoint &cell : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 3), QPoint(3, 4), QPoint(2, 5)}) {
        // The points hold the column first: QPoint(3, 4) is row 4, column 3, which is why y() is
        // passed before x().
        QVERIFY(cells().isLocked(cell.y(), cell.x()));
        QCOMPARE(cells().backColour(cell.y(), cell.x()), kFormColour);
    }
    // One cell of each kind that takes input: the unit, the check box, a source currency, a factor
    // and a target currency.
    for (const QPoint &cell : {QPoint(3, 1), QPoint(2, 2), QPoint(1, 7), QPoint(2, 9), QPoint(3, 11)}) {
        QVERIFY(!cells().isLocked(cell.y(), cell.x()));
        QCOMPARE(cells().backColour(cell.y(), cell.x()), QColor(Qt::white));
    }

    HelpPanelWindow *panel = FindHelpPanel(&m_chain->bench.area);
    QVERIFY(panel);
    QVERIFY(panel->view()->toPlainText().startsWith(QStringLiteral("C201: L\u00E4ndereinstellungen")));
    QVERIFY(panel->geometry().left() >= m_screen->subWindow()->geometry().right());
    QCOMPARE(m_chain->bench.menus.calls, QStringList{QStringLiteral("disable")});
    // No close box: only the toolbar leaves the screen.
    QVERIFY(!m_screen->subWindow()->close());
    QVERIFY(m_screen->isVisible());
}

void TestC201LaendereinstellungenScreen::firstConversionIsForcedAndLocked()
{
    // Another currency and factor are stored, so DM and 0,511290 can only come from the screen.
    m_chain->config().Waehrungsumrechnung[1] = {QStringLiteral("ATS"), 13.7603f, QStringLiteral("EUR")};
    openScreen();
    QCOMPARE(cells().text(6, 1), QStringLiteral("DM"));
    QCOMPARE(cells().text(6, 2), QStringLiteral("0,511290"));
    QCOMPARE(cells().text(6, 3), QStringLiteral("EUR"));
    QAbstractItemModel *model = m_screen->grid()->model();
    for (int column = 1; column <= 3; ++column) {
        // The lock is checked twice, in the grid's cells and in the model's flags, which decide
        // whether a view offers an editor. Grid row 6 is model row 5.
        QVERIFY(cells().isLocked(6, column));
        QVERIFY(!(model->flags(model->index(5, column - 1)) & Qt::ItemIsEditable));
    }
    // What the user cannot type, a program cannot sneak in through the view either.
    QVERIFY(!model->setData(model->index(5, 1), QStringLiteral("2,5"), Qt::EditRole));
    press(QStringLiteral("next"));

    const QStringList lines = file1();
    // A conversion takes three lines, source, factor and target, and the first one starts at index
    // 37. The factor is quoted and has no zero before the point, so 0.51129 is written as .51129.
    QCOMPARE(lines.mid(37, 3), (QStringList{QStringLiteral("DM"), QStringLiteral("\".51129\""), QStringLiteral("EUR")}));
    const CalcConfig fresh = readBack();
    QCOMPARE(MemberText(&fresh.Waehrungsumrechnung[1].IstWaehrung), QStringLiteral("DM"));
    QCOMPARE(fresh.Waehrungsumrechnung[1].Faktor, 0.51129f);

    // Opened again after the calculation program changed it: DM again.
    m_chain->config().Waehrungsumrechnung[1].IstWaehrung = QStringLiteral("ATS");
    openScreen();
    QCOMPARE(cells().text(6, 1), QStringLiteral("DM"));
}

void TestC201LaendereinstellungenScreen::separatorCellsOpenOnlyWhileChecked_data()
{
    QTest::addColumn<bool>("checkedAtOpen");
    QTest::newRow("opened unchecked") << false;
    QTest::newRow("opened checked") << true;
}

void TestC201LaendereinstellungenScreen::separatorCellsOpenOnlyWhileChecked()
{
    QFETCH(bool, checkedAtOpen);
    m_chain->config().SpezielleGridVorgaben = checkedAtOpen ? 1 : 0;
    openScreen();
    QAbstractItemModel *model = m_screen->grid()->model();
    // Lock, colour and editable flag have to agree for both separator cells. Index (row - 1, 1) is
    // the model's count for column 2 of the grid row.
    auto expectOpen = [&](bool open) {
        for (int row = 3; row <= 4; ++row) {
            QCOMPARE(cells().isLocked(row, 2), !open);
            QCOMPARE(cells().backColour(row, 2), open ? QColor(Qt::white) : kFormColour);
            QCOMPARE(bool(model->flags(model->index(row - 1, 1)) & Qt::ItemIsEditable), open);
        }
    };
    expectOpen(checkedAtOpen);
    // The demo firm has separators stored, but a screen opened unchecked does not show them.
    if (!checkedAtOpen) {
        QVERIFY(cells().text(3, 2).isEmpty());
        QVERIFY(cells().text(4, 2).isEmpty());
    }
    // Goes to the other state and back, so with both data rows each change is tested from both
    // starting states.
    clickCheckBox(!checkedAtOpen);
    expectOpen(!checkedAtOpen);
    clickCheckBox(checkedAtOpen);
    expectOpen(checkedAtOpen);
}

void TestC201LaendereinstellungenScreen::separatorsShowAtOnce_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("factor");
    // The same character twice cannot be read back, so no thousands separators are shown.
    QTest::newRow("point as decimal separator") << "." << "" << "123456.78" << "1.085600";
    QTest::newRow("point and apostrophe") << "." << "'" << "123'456.78" << "1.085600";
    QTest::newRow("only the thousands separator") << "" << " " << "123 456,78" << "1,085600";
}

void TestC201LaendereinstellungenScreen::separatorsShowAtOnce()
{
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, sample);
    QFETCH(QString, factor);
    openScreen();
    // An empty text in the table means that the cell is left alone, so the demo firm's comma or
    // point stays in force.
    if (!decimal.isEmpty())
        typeInto(3, 2, decimal);
    // In the row with the apostrophe, the decimal point just typed equals the stored thousands
    // separator. Typing the second cell ends the clash, and the groups show again as 123'456.78.
    if (!thousands.isEmpty())
        typeInto(4, 2, thousands);
    QCOMPARE(cells().text(3, 3), sample);
    QCOMPARE(cells().text(7, 2), factor);
    // Taken into the configuration at once, before any save.
    if (!decimal.isEmpty())
        QCOMPARE(MemberText(&m_chain->config().Dezimaltrennung), decimal);
    if (!thousands.isEmpty())
        QCOMPARE(m_chain->config().TausenderTrennung, thousands);
}

void TestC201LaendereinstellungenScreen::uncheckedBoxStoresCommaAndPoint_data()
{
    QTest::addColumn<bool>("checkedAtOpen");
    QTest::addColumn<QString>("key");
    QTest::newRow("unchecked by the user, next") << true << "next";
    QTest::newRow("unchecked by the user, up") << true << "up";
    QTest::newRow("opened unchecked with other separators, back") << false << "back";
}

void TestC201LaendereinstellungenScreen::uncheckedBoxStoresCommaAndPoint()
{
    QFETCH(bool, checkedAtOpen);
    QFETCH(QString, key);
    CalcConfig &config = m_chain->config();
    config.SpezielleGridVorgaben = checkedAtOpen ? 1 : 0;
    // Separators other than comma and point are stored, so the comma and point found in the file
    // cannot be left over from before.
    config.Dezimaltrennung = QStringLiteral(";");
    config.TausenderTrennung = QStringLiteral("'");
    openScreen();
    // In the row opened unchecked nothing is touched: saving alone has to replace the stored
    // separators.
    if (checkedAtOpen) {
        typeInto(3, 2, QStringLiteral("."));
        typeInto(4, 2, QStringLiteral(" "));
        clickCheckBox(false);
        // The grid goes back to comma and point at once.
        QCOMPARE(cells().text(3, 3), QStringLiteral("123.456,78"));
        QCOMPARE(cells().text(8, 2), QStringLiteral("0,941500"));
    }
    press(key);

    const QStringList lines = file1();
    QCOMPARE(lines.size(), 134);
    // Index 33 holds the decimal separator, 35 the thousands separator and 79 the check box.
    QCOMPARE(lines[33], QStringLiteral(","));
    QCOMPARE(lines[35], QStringLiteral("."));
    QCOMPARE(lines[79], QStringLiteral("\"0\""));
    const CalcConfig fresh = readBack();
    QCOMPARE(fresh.SpezielleGridVorgaben, 0.0);
    QCOMPARE(MemberText(&fresh.Dezimaltrennung), QStringLiteral(","));
    QCOMPARE(fresh.TausenderTrennung, QStringLiteral("."));
    QVERIFY(m_chain->bench.prompter.asked().isEmpty());
}

void TestC201LaendereinstellungenScreen::checkedBoxStoresTheTypedSeparators()
{
    m_chain->config().SpezielleGridVorgaben = 0;
    openScreen();
    clickCheckBox(true);
    // The cells were empty: the separators taken are empty until typed.
    QVERIFY(MemberText(&m_chain->config().Dezimaltrennung).isEmpty());
    typeInto(3, 2, QStringLiteral("."));
    typeInto(4, 2, QStringLiteral("'"));
    QCOMPARE(cells().text(3, 3), QStringLiteral("123'456.78"));
    press(QStringLiteral("next"));

    const QStringList lines = file1();
    QCOMPARE(lines[33], QStringLiteral("."));
    QCOMPARE(lines[35], QStringLiteral("'"));
    QCOMPARE(lines[79], QStringLiteral("\"1\""));
    QCOMPARE(readBack().SpezielleGridVorgaben, 1.0);
}

void TestC201LaendereinstellungenScreen::typedValuesAreStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // The member is a name looked up in the values table of the test. The expected text has the
    // form MemberText() gives, so .8437 has no zero in front.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");
    QTest::newRow("currency unit") << 1 << 3 << "CHF" << "WaehrungsEinheit" << "CHF";
    QTest::newRow("currency unit cut to 3 characters") << 1 << 3 << "EURO" << "WaehrungsEinheit" << "EUR";
    QTest::newRow("empty currency unit") << 1 << 3 << "" << "WaehrungsEinheit" << "";
    QTest::newRow("source currency 2") << 7 << 1 << "USD" << "Waehrungsumrechnung[2].IstWaehrung" << "USD";
    // Read with the demo firm's separators, the point groups thousands and the comma starts the
    // decimals: 1.234,5 is 1234.5.
    QTest::newRow("factor 3 in the grid's form") << 8 << 2 << "1.234,5" << "Waehrungsumrechnung[3].Faktor" << "1234.5";
    // An empty factor cell is not taken as 0; the stored factor stays, as it does in the next row.
    QTest::newRow("emptied factor keeps its value") << 9 << 2 << "" << "Waehrungsumrechnung[4].Faktor" << ".8437";
    QTest::newRow("letters cannot be typed into a factor") << 10 << 2 << "abc" << "Waehrungsumrechnung[5].Faktor" << "4.295";
    QTest::newRow("target currency 6") << 11 << 3 << "HUF" << "Waehrungsumrechnung[6].ZielWaehrung" << "HUF";
}

// Each value is read back from the files into a fresh configuration.
void TestC201LaendereinstellungenScreen::typedValuesAreStored()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, member);
    QFETCH(QString, expected);
    openScreen();
    typeInto(row, column, typed);
    press(QStringLiteral("next"));
    // The save goes through in each row, also where the typed text was not taken.
    QCOMPARE(m_chain->opened, QStringList{QStringLiteral("C202")});

    CalcConfig fresh = readBack();
    auto texts = [](const WaehrungsumrechnungEintrag &entry) {
        return QStringList{MemberText(&entry.IstWaehrung), MemberText(&entry.Faktor), entry.ZielWaehrung};
    };
    // A name that is not in this table gives an empty text, so a data row for another member needs
    // an entry here.
    const QHash<QString, QString> values = {
        {QStringLiteral("WaehrungsEinheit"), MemberText(&fresh.WaehrungsEinheit)},
        {QStringLiteral("Waehrungsumrechnung[2].IstWaehrung"), texts(fresh.Waehrungsumrechnung[2])[0]},
        {QStringLiteral("Waehrungsumrechnung[3].Faktor"), texts(fresh.Waehrungsumrechnung[3])[1]},
        {QStringLiteral("Waehrungsumrechnung[4].Faktor"), texts(fresh.Waehrungsumrechnung[4])[1]},
        {QStringLiteral("Waehrungsumrechnung[5].Faktor"), texts(fresh.Waehrungsumrechnung[5])[1]},
        {QStringLiteral("Waehrungsumrechnung[6].ZielWaehrung"), texts(fresh.Waehrungsumrechnung[6])[2]}};
    // An empty unit is written empty; the reader's closing step makes it EUR again.
    QCOMPARE(values.value(member), expected.isEmpty() ? QStringLiteral("EUR") : expected);
    // WaehrungsKuerzel has to match WaehrungsEinheit in memory, also in the rows that do not touch
    // the unit.
    const QString written = m_chain->config().WaehrungsKuerzel;
    QCOMPARE(written, MemberText(&m_chain->config().WaehrungsEinheit));
    if (member == u"WaehrungsEinheit") {
        QCOMPARE(written, expected);
        // The raw line shows what was written. For the empty unit it has to be looked at here,
        // since readBack() turns an empty line into EUR.
        QCOMPARE(file1()[7], expected);
    }
}

void TestC201LaendereinstellungenScreen::factorThatIsNotANumberKeepsItsValue()
{
    openScreen();
    // A valid 7,5 is typed first, so the value kept must be this one and not the stored 4.295.
    typeInto(10, 2, QStringLiteral("7,5"));
    // A text pasted or handed to the cell that is no number is refused.
    QAbstractItemModel *model = m_screen->grid()->model();
    // Goes straight to the model, past the cell's editor, which does not let letters in.
    QVERIFY(!model->setData(model->index(9, 1), QStringLiteral("abc"), Qt::EditRole));
    QCOMPARE(cells().text(10, 2), QStringLiteral("7,500000"));
    press(QStringLiteral("next"));
    QCOMPARE(readBack().Waehrungsumrechnung[5].Faktor, 7.5f);
}

// Beyond single precision the factor would be written as 0.
void TestC201LaendereinstellungenScreen::factorBeyondSinglePrecisionKeepsItsValue()
{
    const float before = m_chain->config().Waehrungsumrechnung[5].Faktor;
    openScreen();
    // A 1 with 40 zeros is 1e40, above the largest single of about 3.4e38, so the stored factor
    // stays.
    typeInto(10, 2, QStringLiteral("1") + QString(40, QLatin1Char('0')));
    press(QStringLiteral("next"));
    QCOMPARE(readBack().Waehrungsumrechnung[5].Faktor, before);
}

// A single holds 25.185 as 25.18499946...; the grid shows what was typed.
void TestC201LaendereinstellungenScreen::factorsShowTheirShortestDecimal()
{
    m_chain->config().Waehrungsumrechnung[6].Faktor = 25.185f;
    openScreen();
    // Rounding 25.18499946 to six decimals would show 25,184999. Going through the shortest
    // decimal that gives the same single shows 25,185000.
    QCOMPARE(cells().text(11, 2), QStringLiteral("25,185000"));
    press(QStringLiteral("next"));
    QCOMPARE(readBack().Waehrungsumrechnung[6].Faktor, 25.185f);
}

void TestC201LaendereinstellungenScreen::untouchedCellsKeepTheirMembersInFull()
{
    CalcConfig &config = m_chain->config();
    // Set past the cell's limit of 3 characters: the cell shows EUR while the member holds EURO.
    config.WaehrungsEinheit = QStringLiteral("EURO");
    config.Waehrungsumrechnung[2] = {QStringLiteral("VND"), 0.0000366f, QStringLiteral("EUR")};
    openScreen();
    QCOMPARE(cells().text(1, 3), QStringLiteral("EUR"));
    // The cell rounds 0.0000366 to six decimals. If saving took the text of untouched cells, the
    // member would lose its last digits.
    QCOMPARE(cells().text(7, 2), QStringLiteral("0,000037"));
    // One real edit shows that saving a changed cell does not take in the shortened texts of the
    // others.
    typeInto(8, 2, QStringLiteral("2"));
    press(QStringLiteral("up"));

    const CalcConfig fresh = readBack();
    QCOMPARE(MemberText(&fresh.WaehrungsEinheit), QStringLiteral("EURO"));
    QCOMPARE(fresh.Waehrungsumrechnung[2].Faktor, 0.0000366f);
    QCOMPARE(fresh.Waehrungsumrechnung[3].Faktor, 2.0f);
    QCOMPARE(m_chain->bench.startMenus, 1);
}

void TestC201LaendereinstellungenScreen::conversions7To10SurviveASave()
{
    CalcConfig &config = m_chain->config();
    // Entry 7 becomes S7, 3.5 and Z7. Halves are exact in single precision, so the factors can be
    // compared after the round trip through text.
    for (int entry = 7; entry <= 10; ++entry)
        config.Waehrungsumrechnung[entry] = {QStringLiteral("S%1").arg(entry), 0.5f * entry, QStringLiteral("Z%1").arg(entry)};
    openScreen();
    // Still six conversion rows: entries 7 to 10 have no cells, so their values must pass from the
    // configuration to the file without being shown.
    QCOMPARE(cells().rows(), 11);
    press(QStringLiteral("back"));

    const CalcConfig fresh = readBack();
    for (int entry = 7; entry <= 10; ++entry) {
        QCOMPARE(MemberText(&fresh.Waehrungsumrechnung[entry].IstWaehrung), QStringLiteral("S%1").arg(entry));
        QCOMPARE(fresh.Waehrungsumrechnung[entry].Faktor, 0.5f * entry);
        QCOMPARE(fresh.Waehrungsumrechnung[entry].ZielWaehrung, QStringLiteral("Z%1").arg(entry));
    }
}

void TestC201LaendereinstellungenScreen::leavingKeysOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C200";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C202";
}

void TestC201LaendereinstellungenScreen::leavingKeysOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    openScreen();
    press(key);
    // The key "up" is counted in startMenus and not listed in opened. C01 is put in for it so that
    // one comparison serves the three rows.
    const QStringList opened = m_chain->bench.startMenus == 1 ? QStringList{QStringLiteral("C01")} : m_chain->opened;
    QCOMPARE(opened, QStringList{target});
    QVERIFY(!FindHelpPanel(&m_chain->bench.area));
    // Leaving turns the menus on again, once and after the disable of the opening.
    QCOMPARE(m_chain->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QCOMPARE(file1().size(), 134);
}

void TestC201LaendereinstellungenScreen::helpKeyOpensThePage()
{
    openScreen();
    press(QStringLiteral("help"));
    QCOMPARE(m_chain->urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.example/tarvin/C201_Laenderkonfiguration.html"))});
    QVERIFY(m_screen->isVisible());
}

void TestC201LaendereinstellungenScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString path = m_chain->installed.root.path(kFile1);
    QVERIFY(QFile::remove(path));
    // mkpath() cannot make a folder while the file is there, hence the remove() before it.
    QVERIFY(QDir().mkpath(path));
    openScreen();
    typeInto(1, 3, QStringLiteral("CHF"));
    press(QStringLiteral("next"));

    QCOMPARE(m_chain->bench.prompter.asked().size(), 1);
    QVERIFY(m_chain->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_01.cfg")));
    QVERIFY(m_chain->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    // The help panel stays as well: a failed save closes nothing.
    QVERIFY(FindHelpPanel(&m_chain->bench.area));

    QVERIFY(QDir(path).removeRecursively());
    // CHF is not typed again, so the second press has to write the input that the failed save left
    // in place.
    press(QStringLiteral("next"));
    QCOMPARE(m_chain->opened, QStringList{QStringLiteral("C202")});
    // Index 7 is the currency unit. The demo firm's EUR here would mean that the input was lost.
    QCOMPARE(file1()[7], QStringLiteral("CHF"));
}

// The .moc file included below holds the generated code for the Q_OBJECT class above, which no
// header declares.
QTEST_MAIN(TestC201LaendereinstellungenScreen)
#include "tst_c201laendereinstellungenscreen.moc"
