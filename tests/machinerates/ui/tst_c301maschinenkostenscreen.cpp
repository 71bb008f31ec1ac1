/*
 * Drives the whole machine-cost screen as a user would: it types into cells, presses toolbar keys
 * and clicks buttons, then checks the sheet, the chart, the database, the settings and the
 * messages. For each test init sets up a fresh ConfigScreenBench and writes the worked example
 * into record 10001, and open() shows the screen on it. SQL that prepares a test therefore runs
 * before open(). Answers to questions are queued before the key that asks them. cleanup closes the
 * screen before the bench goes.
 */
#include "machinerates/ui/c301maschinenkostenscreen.h"

#include "configscreenbench.h"
#include "common/excelworkbookreader.h"
#include "machinerates/ui/automaticvaluespanel.h"
#include "machinerates/ui/hourlyratechart.h"
#include "machinerates/ui/machinecostsheet.h"
#include "machinerates/ui/ratetransferpanel.h"
#include "machinerates/ui/ratetransferpreview.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/pagedtablemodel.h"
#include "screenframe/ui/tablegrid.h"

#include <QBarSet>
#include <QChartView>
#include <QGroupBox>
#include <QStackedBarSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Shift model j, counted from 1, stands in column kFirstShift - 1 + j.
constexpr int kFirstShift = MachineCostSheet::kFirstShiftColumn;

// The worked example of a machine: base price 100000, interest 8.5 %, depreciation
// over 12, 8, 6, 4 and 2 years, 1700 to 7000 hours, 20 m² at 3.5 a month, 100 kW
// of which 60 % at 0.09.
const QString kExampleMachine = QStringLiteral(
    "UPDATE Maschinenkosten SET Grundpreis = 100000, Zusatz_01_Kosten = 0, Zusatz_02_Kosten = 0, "
    "Zusatz_03_Kosten = 0, Zusatz_04_Kosten = 0, Zinsen = 8.5, Flaeche = 20, \"Miete_/_FE\" = 3.5, "
    "Fix_Zusatzkosten1 = 0, Fix_Zusatzkosten2 = 0, Kalk_Abschr_1S_J = 12, Kalk_Abschr_2S_J = 8, "
    "Kalk_Abschr_3S_J = 6, Kalk_Abschr_4S_J = 4, Kalk_Abschr_5S_J = 2, Stunden_1S = 1700, Stunden_2S = 3400, "
    "Stunden_3S = 5100, Stunden_4S = 6000, Stunden_5S = 7000, Stromanschlusswert_KW = 100, "
    "\"Stromanteil_%\" = 60, \"Strom_/_KWh\" = 0.09, Wasser_m3 = 0, \"Wasser_K/E\" = 0, Wartung = 3.4, "
    "Var_Zusatzkosten1 = 0, Var_Zusatzkosten2 = 0 WHERE Masch_Nr = '10001'");

} // namespace

// The machine-cost screen on the demo databases of a copy of the installed tree,
// under German regional settings.
class TestC301MaschinenkostenScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTableOpensOnAPlaceholderRecord();
    void sheetOfTheExampleMachine();
    void zeroHoursLeaveTheOtherShiftModelsAlone();
    void unchangedValueWritesNothing();
    void newNumberMovesTheRecordAndItStaysCurrent();
    void refusedWriteIsReportedAndTheStoredValueShown();
    void newAndDeleteRecords();
    void maintenanceModeSwitch();
    void automaticValuesWithOnlyTheInterestTicked();
    void transferAllAfterThePreview();
    void transferOfTheCurrentRecord();
    void printPreviewsOfListAndSheet();
    void exportsOfListAndSheet();
    void chainKeysSetTheNextScreensTable();

private:
    C301MaschinenkostenScreen *open();
    // Returns the error text, empty on success, which is why the tests compare it with QString().
    QString sql(const QString &statement, const QVariantList &values = {}) const;
    // The values of a field of a table of the master database, in key order.
    QStringList column(const QString &table, const QString &field, const QString &key) const;
    int updatesCounted() const;
    double sheetNumber(int row, int column) const;
    QString sheetText(int row, int column) const;
    // The height of the chart's stacked bar of shift model j.
    double chartBar(int shiftModel) const;
    // Needs at least one message shown before, as last() must not be called on an empty list. The
    // list grows over the whole test.
    PromptMessage lastAsked() const { return m_bench->bench.prompter.asked().last(); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Has to be null whenever the screen has closed itself, because cleanup closes whatever it
    // points to.
    C301MaschinenkostenScreen *m_screen = nullptr;
};

void TestC301MaschinenkostenScreen::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{"C300", "C400", "C01"});
    // The statement sets every cost input of the record, so the expected figures do not depend on
    // the demo data.
    QCOMPARE(sql(kExampleMachine), QString());
}

void TestC301MaschinenkostenScreen::cleanup()
{
    // The screen works on the session of the bench, so it is closed while the bench still exists.
    if (m_screen)
        m_screen->closeScreen();
    m_screen = nullptr;
    m_bench.reset();
    // The default locale belongs to the process and would outlive the bench, so it is put back to
    // C.
    QLocale::setDefault(QLocale::c());
}

C301MaschinenkostenScreen *TestC301MaschinenkostenScreen::open()
{
    m_screen = m_bench->open<C301MaschinenkostenScreen>();
    return m_screen;
}

QString TestC301MaschinenkostenScreen::sql(const QString &statement, const QVariantList &values) const
{
    // A connection for this one statement only. The query is declared after it and so is destroyed
    // before it, as Qt requires of queries on a connection being closed.
    const DatabaseConnection connection(m_bench->session().state.MasterDatabase);
    QSqlQuery query(connection.database());
    return connection.execute(query, statement, values);
}

QStringList TestC301MaschinenkostenScreen::column(const QString &table, const QString &field, const QString &key) const
{
    const DatabaseConnection connection(m_bench->session().state.MasterDatabase);
    QSqlQuery query(connection.database());
    // The field is quoted because of names like Miete_/_FE; table and key go in as they are. A
    // failed query returns a text of its own, since an empty list would pass for an empty table.
    if (!connection.execute(query, QStringLiteral("SELECT \"%1\" FROM %2 ORDER BY %3").arg(field, table, key)).isEmpty())
        return {QStringLiteral("<failed>")};
    QStringList values;
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return values;
}

int TestC301MaschinenkostenScreen::updatesCounted() const
{
    // The table exists only in the test that sets up the counting trigger.
    const QStringList counted = column(QStringLiteral("updates"), QStringLiteral("n"), QStringLiteral("n"));
    return counted.isEmpty() ? 0 : counted.first().toInt();
}

double TestC301MaschinenkostenScreen::sheetNumber(int row, int column) const
{
    // A cell without a number gives -1, which no expected cost equals, so the comparison fails
    // instead of taking it for 0.
    return m_screen->sheetGrid()->cells().number(row, column).value_or(-1);
}

QString TestC301MaschinenkostenScreen::sheetText(int row, int column) const
{
    // The text as displayed, with German decimal comma and thousands point, where sheetNumber
    // gives the bare value.
    return m_screen->sheetGrid()->cells().text(row, column);
}

double TestC301MaschinenkostenScreen::chartBar(int shiftModel) const
{
    const QList<QAbstractSeries *> series = m_screen->chart()->findChild<QChartView *>()->chart()->series();
    auto *bars = series.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries *>(series.first());
    // Without bars the result is -1, so that a missing chart is not mistaken for a bar of height
    // 0.
    if (!bars)
        return -1;
    double height = 0;
    // Each bar set is one layer of the stack and holds one value per shift model, counted from 0.
    for (const QBarSet *set : bars->barSets())
        height += set->at(shiftModel - 1);
    return height;
}

void TestC301MaschinenkostenScreen::emptyTableOpensOnAPlaceholderRecord()
{
    // The rows go before the screen opens, so the record seen below is one the screen has provided
    // itself.
    QCOMPARE(sql(QStringLiteral("DELETE FROM Maschinenkosten")), QString());
    QVERIFY(open());
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C301 Maschinenkosten"));
    QCOMPARE(m_screen->listModel()->rowCount(), 1);
    QCOMPARE(m_screen->currentRecord(), 1);
    QCOMPARE(sheetText(2, 2), QStringLiteral("09999"));
    // The box shows the current record and, in brackets, how many there are.
    QCOMPARE(m_screen->recordBox()->text(), QStringLiteral("1 ( 1)"));
    QCOMPARE(m_bench->session().state.TabellenNr, qint16(16));
    // Opening on an empty table is no error, so nothing is asked or reported.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
}

void TestC301MaschinenkostenScreen::sheetOfTheExampleMachine()
{
    QVERIFY(open());
    // Column 2 holds the values of the machine as a whole: number in row 2, name in row 3, base
    // price in row 5, interest rate in row 12 and area in row 13. From kFirstShift on, the same
    // rows hold other quantities, one column per shift model.
    QCOMPARE(sheetText(2, 2), QStringLiteral("10001"));
    const int rows = m_screen->listModel()->rowCount();
    QCOMPARE(m_screen->recordBox()->text(), QStringLiteral("1 ( %1)").arg(rows));
    // Captions are taken from the text catalogue by block and number, so the test holds whatever
    // their wording.
    QVERIFY(m_screen->detailFrame()->title().startsWith(m_bench->session().texts.text(u"C301", 32) + " | "));
    const double depreciation[] = {8333.333, 12500, 16666.667, 25000, 50000};
    const QString rate[] = {"8,3", "12,5", "16,7", "25,0", "50,0"};
    for (int j = 1; j <= kShiftModels; ++j) {
        const int column = kFirstShift - 1 + j;
        // Interest (row 4), rent (row 8) and power per hour (row 18) depend neither on hours nor
        // on years and are the same in all five columns. Depreciation (rows 6 and 7) follows the
        // years.
        QCOMPARE(sheetNumber(4, column), 4250.0);
        QCOMPARE(QString::number(sheetNumber(6, column), 'f', 3), QString::number(depreciation[j - 1], 'f', 3));
        QCOMPARE(sheetText(7, column), rate[j - 1]);
        QCOMPARE(sheetNumber(8, column), 840.0);
        QCOMPARE(QString::number(sheetNumber(18, column), 'f', 3), QStringLiteral("5.400"));
    }
    // Row 11 is the fixed costs per year and row 13 the same per hour: 13423.333 / 1700 = 7.896.
    QCOMPARE(sheetText(11, kFirstShift), QStringLiteral("13.423,333"));
    QCOMPARE(sheetText(13, kFirstShift), QStringLiteral("7,896"));
    // In column 2, row 11 is a computed amount: the base price plus additional costs, which are 0
    // here.
    QCOMPARE(sheetText(11, 2), QStringLiteral("100.000,000"));
    const DialogTextCatalogue &texts = m_bench->session().texts;
    // These captions carry input values, the interest rate and the share of power used, so they
    // have to be rebuilt when the inputs change.
    QCOMPARE(sheetText(4, 3), "8,5 % " + texts.text(u"C301", 16) + " /" + texts.text(u"C301", 61));
    QCOMPARE(sheetText(18, 3), "(60 %) " + texts.text(u"C301", 63) + ":  /h");
    // The editable cells are white, the computed ones locked.
    const GridModel &cells = m_screen->sheetGrid()->cells();
    // Row 5 in column 2 is the base price and row 12 in a shift column the hours, both inputs. Row
    // 25 is the full rate.
    QVERIFY(!cells.isLocked(5, 2));
    QVERIFY(!cells.isLocked(12, kFirstShift));
    QVERIFY(cells.isLocked(11, 2));
    QVERIFY(cells.isLocked(25, kFirstShift));
    QCOMPARE(cells.backColour(5, 2), QColor(Qt::white));
    QCOMPARE(cells.backColour(4, kFirstShift), QColor(255, 224, 192));
    QCOMPARE(cells.backColour(25, kFirstShift), QColor(255, 255, 192));
    QVERIFY(cells.isBold(25, kFirstShift));
    // The chart's bars end at the full rates.
    for (int j = 1; j <= kShiftModels; ++j)
        QCOMPARE(QString::number(chartBar(j), 'f', 3), QString::number(sheetNumber(25, kFirstShift - 1 + j), 'f', 3));
}

void TestC301MaschinenkostenScreen::zeroHoursLeaveTheOtherShiftModelsAlone()
{
    QVERIFY(open());
    // The column of shift model 3.
    const int third = kFirstShift + 2;
    const double secondRate = sheetNumber(25, kFirstShift + 1);
    // The rate is above 0 to begin with, so the 0 found below is the effect of the edit.
    QVERIFY(sheetNumber(25, third) > 0);
    // Leaving the cell is enough: the value is stored, and sheet and chart are calculated anew
    // without any save key.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 12, third, QStringLiteral("0")));
    QCOMPARE(sheetNumber(13, third), 0.0);
    QCOMPARE(sheetNumber(25, third), 0.0);
    QCOMPARE(sheetNumber(25, kFirstShift + 1), secondRate);
    // The record in the example has the lowest number, so first() in key order is the one being
    // edited.
    QCOMPARE(column("Maschinenkosten", "Stunden_3S", "Masch_Nr").first(), QStringLiteral("0"));
    QCOMPARE(chartBar(3), 0.0);
    // A depreciation period of 0: no depreciation in that shift model.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 5, kFirstShift, QStringLiteral("0")));
    QCOMPARE(sheetNumber(6, kFirstShift), 0.0);
    // The neighbour still depreciates over its 8 years: 100000 / 8 = 12500.
    QCOMPARE(sheetNumber(6, kFirstShift + 1), 12500.0);
}

void TestC301MaschinenkostenScreen::unchangedValueWritesNothing()
{
    QCOMPARE(sql("CREATE TABLE updates (n INTEGER)"), QString());
    QCOMPARE(sql("INSERT INTO updates VALUES (0)"), QString());
    // The trigger counts each updated row, even where the new value equals the old one, so a
    // needless write shows in the count.
    QCOMPARE(sql("CREATE TRIGGER counted AFTER UPDATE ON Maschinenkosten BEGIN UPDATE updates SET n = n + 1; END"),
             QString());
    QCOMPARE(sql("UPDATE Maschinenkosten SET Flaeche = 12.5, Grundpreis = 1234567.89 WHERE Masch_Nr = '10001'"),
             QString());
    // The trigger was already active for the preparing UPDATE above and has counted it, so the
    // counter starts again from 0.
    QCOMPARE(sql("UPDATE updates SET n = 0"), QString());
    QVERIFY(open());
    // The name is typed again exactly as it stands.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 3, 2, sheetText(3, 2)));
    QCOMPARE(sheetText(13, 2), QStringLiteral("12,50"));
    // 12,5 is another text than the displayed 12,50 but the same number, so the check for a change
    // has to compare values and not texts.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 13, 2, QStringLiteral("12,5")));
    QCOMPARE(updatesCounted(), 0);
    // A change that single precision would not tell apart is written all the same.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 5, 2, QStringLiteral("1234567,88")));
    QCOMPARE(updatesCounted(), 1);
    QCOMPARE(column("Maschinenkosten", "Grundpreis", "Masch_Nr").first(), QStringLiteral("1234567.88"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
}

void TestC301MaschinenkostenScreen::newNumberMovesTheRecordAndItStaysCurrent()
{
    QVERIFY(open());
    const QString frame = m_screen->detailFrame()->title();
    const QString name = sheetText(3, 2);
    // The list is sorted by number, so 99999 moves the record from the first row to the last. The
    // screen has to look for it under its new number; staying on row 1 would show another machine.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 2, 2, QStringLiteral("99999")));
    QCOMPARE(m_screen->currentRecord(), m_screen->listModel()->rowCount());
    QCOMPARE(m_screen->detailFrame()->title(), frame);
    QCOMPARE(sheetText(2, 2), QStringLiteral("99999"));
    // The name shows that it is the same record and not just another one in the last row.
    QCOMPARE(sheetText(3, 2), name);
    // The list counts its rows from 0, the screen its records from 1.
    QCOMPARE(m_screen->list()->currentIndex().row() + 1, m_screen->currentRecord());
    QCOMPARE(column("Maschinenkosten", "Masch_Nr", "Masch_Nr").last(), QStringLiteral("99999"));
}

// The database refuses the write: the message names the field and the reason, and
// the sheet shows what is stored.
void TestC301MaschinenkostenScreen::refusedWriteIsReportedAndTheStoredValueShown()
{
    // OF Bezeichnung limits the refusal to this one field. RAISE(ABORT) fails the statement with
    // the given text, which has to turn up in the message.
    QCOMPARE(sql("CREATE TRIGGER locked BEFORE UPDATE OF Bezeichnung ON Maschinenkosten "
                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"),
             QString());
    QVERIFY(open());
    const QString stored = sheetText(3, 2);
    // The typing itself succeeds; the refusal shows only in the message and in the cell
    // afterwards.
    QVERIFY(typeIntoCell(*m_screen->sheetGrid(), 3, 2, QStringLiteral("Neue Bezeichnung")));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const QString message = lastAsked().text;
    QVERIFY2(message.contains(QStringLiteral("field Bezeichnung")) && message.contains(QStringLiteral("gesperrt")),
             qPrintable(message));
    // The typed text must not stay, or the sheet would show a name the database does not hold.
    QCOMPARE(sheetText(3, 2), stored);
}

void TestC301MaschinenkostenScreen::newAndDeleteRecords()
{
    QVERIFY(open());
    const int rows = m_screen->listModel()->rowCount();
    const QStringList numbers = column("Maschinenkosten", "Masch_Nr", "Masch_Nr");
    pressKey(*m_screen, QStringLiteral("DSNew"));
    QCOMPARE(m_screen->listModel()->rowCount(), rows + 1);
    // A new record has an empty number, which sorts before all others, so it becomes record 1.
    QCOMPARE(m_screen->currentRecord(), 1);
    QCOMPARE(sheetText(2, 2), QString());
    // No keeps the record.
    m_bench->bench.prompter.queue(PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("DSDel"));
    QCOMPARE(lastAsked().title, "TARVIN-" + m_bench->session().texts.text(u"C301", 52));
    // The question is set to No, so a hasty Enter does not delete.
    QCOMPARE(lastAsked().defaultAnswer, PromptAnswer::No);
    QCOMPARE(m_screen->listModel()->rowCount(), rows + 1);
    // Row 1 deleted: the former row 2 is current.
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    pressKey(*m_screen, QStringLiteral("DSDel"));
    // Just the new record is gone; the numbers are those from before it was added.
    QCOMPARE(column("Maschinenkosten", "Masch_Nr", "Masch_Nr"), numbers);
    QCOMPARE(m_screen->currentRecord(), 1);
    QCOMPARE(sheetText(2, 2), numbers.first());
    // Row 3 deleted: row 2 is current.
    pressKey(*m_screen, QStringLiteral("DSVor"));
    pressKey(*m_screen, QStringLiteral("DSVor"));
    QCOMPARE(m_screen->recordBox()->text(), QStringLiteral("3 ( %1)").arg(rows));
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    pressKey(*m_screen, QStringLiteral("DSDel"));
    // After a deletion the record before it becomes current. Row 1 has none before it, so there
    // the next one moves up.
    QCOMPARE(m_screen->currentRecord(), 2);
    QCOMPARE(sheetText(2, 2), numbers.at(1));
    QCOMPARE(m_screen->listModel()->rowCount(), rows - 1);
    // The navigation keys stop at either end.
    pressKey(*m_screen, QStringLiteral("DBEnd"));
    pressKey(*m_screen, QStringLiteral("DSVor"));
    // The new record came and went, and one of the original ones was deleted, which leaves rows -
    // 1.
    QCOMPARE(m_screen->currentRecord(), rows - 1);
    pressKey(*m_screen, QStringLiteral("DBStart"));
    pressKey(*m_screen, QStringLiteral("DSBack"));
    QCOMPARE(m_screen->currentRecord(), 1);
}

void TestC301MaschinenkostenScreen::maintenanceModeSwitch()
{
    QVERIFY(open());
    const DialogTextCatalogue &texts = m_bench->session().texts;
    // The caption is kept to show that a No changes nothing and that a Yes gives it a new ending.
    const QString absolute = sheetText(23, 1);
    // Taken per hour, the 3.4 entered appears unchanged in the sheet.
    QCOMPARE(sheetNumber(20, kFirstShift), 3.4);
    m_bench->bench.prompter.queue(PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("WProzentEin"));
    QCOMPARE(lastAsked().text, texts.text(u"C301", 70) + "\r" + texts.text(u"C301", 71));
    // After a No the setting, the state of the key and the caption all have to agree on the old
    // mode, although the key was pressed.
    QCOMPARE(m_bench->config().WartungskostenProzent, qint16(0));
    QVERIFY(!m_screen->toolbar()->isKeyChecked(QStringLiteral("WProzentEin")));
    QCOMPARE(sheetText(23, 1), absolute);

    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    pressKey(*m_screen, QStringLiteral("WProzentEin"));
    QVERIFY(m_screen->toolbar()->isKeyChecked(QStringLiteral("WProzentEin")));
    QVERIFY(sheetText(23, 1).endsWith(" (% " + texts.text(u"C301", 68) + "/" + texts.text(u"C301", 69) + ")"));
    // 3.4 % of 100000 a year over 1700 hours.
    QCOMPARE(QString::number(sheetNumber(20, kFirstShift), 'f', 3), QStringLiteral("2.000"));
    QCOMPARE(m_bench->readBack().WartungskostenProzent, qint16(1));
    pressKey(*m_screen, QStringLiteral("MAuto"));
    // The panel has one row more in percent mode: 15 here, 14 when maintenance is given per hour.
    QCOMPARE(m_screen->automaticValuesPanel()->grid()->cells().rows(), 15);
}

void TestC301MaschinenkostenScreen::automaticValuesWithOnlyTheInterestTicked()
{
    QVERIFY(open());
    // Kept to show later that fields without a tick are left alone.
    const QStringList hours = column("Maschinenkosten", "Stunden_1S", "Masch_Nr");
    pressKey(*m_screen, QStringLiteral("MAuto"));
    AutomaticValuesPanel *panel = m_screen->automaticValuesPanel();
    QVERIFY(panel->isVisible());
    Grid &grid = *panel->grid();
    QCOMPARE(grid.cells().rows(), 14);
    // Rows 1 to 12 start ticked and row 13 does not. Every tick but that of row 11, the interest,
    // is taken away.
    for (int row = 1; row <= 12; ++row) {
        QVERIFY(grid.cells().isChecked(row, 2));
        if (row != 11)
            toggleCell(grid, row, 2);
    }
    QVERIFY(!grid.cells().isChecked(13, 2));
    QVERIFY(typeIntoCell(grid, 11, 3, QStringLiteral("7,5")));
    // Row 6 is the hours of shift model 1. It has no tick, so its 0 must not reach the records,
    // but it is still kept among the settings.
    QVERIFY(typeIntoCell(grid, 6, 3, QStringLiteral("0")));
    QTest::mouseClick(panel->updateButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    const int records = m_screen->listModel()->rowCount();
    // The update goes over all records of the table, not just the current one.
    QCOMPARE(column("Maschinenkosten", "Zinsen", "Masch_Nr"), QStringList(records, QStringLiteral("7.5")));
    QCOMPARE(column("Maschinenkosten", "Stunden_1S", "Masch_Nr"), hours);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    QCOMPARE(lastAsked().text, QStringLiteral(" %1 ").arg(records) + texts.text(u"C301", 27));
    QCOMPARE(lastAsked().title, "TARVIN-" + texts.text(u"C301", 26));
    // The sheet of the current record is read again after the update.
    QCOMPARE(sheetNumber(12, 2), 7.5);
    // The values are kept; a 0 reads back as its standard value.
    ConfigModuleSettings read;
    ReadConfigModuleSettings(m_bench->session().state, read);
    // The index into Autowerte is the row of the panel.
    QCOMPARE(read.Autowerte[11], 7.5f);
    QCOMPARE(read.Autowerte[6], 1700.0f);
}

void TestC301MaschinenkostenScreen::transferAllAfterThePreview()
{
    // Emptied first, so whatever the table holds afterwards comes from the transfer.
    QCOMPARE(sql("DELETE FROM SpritzgiessMaschinen1"), QString());
    const QStringList productionBefore =
        column("Fertigung_Maschinen", "FT_Maschine_Voll_S1", "FT_MASCHINE_ID");
    QVERIFY(open());
    pressKey(*m_screen, QStringLiteral("MTransfer"));
    RateTransferPanel *panel = m_screen->transferPanel();
    QVERIFY(panel->isVisible());
    // The narrower choice is preset; all records have to be chosen on purpose.
    QVERIFY(panel->currentRecordOption()->isChecked());
    panel->allRecordsOption()->setChecked(true);
    QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    RateTransferPreview *preview = m_screen->transferPreview();
    QVERIFY(preview->isVisible());
    // OK leads to the preview without a message, and nothing is written before the preview is
    // confirmed.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
    // Cancel writes nothing.
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("Abbruch")), Qt::LeftButton);
    QCOMPARE(column("SpritzgiessMaschinen1", "Masch_NR", "Masch_NR"), QStringList());
    QCOMPARE(column("Fertigung_Maschinen", "FT_Maschine_Voll_S1", "FT_MASCHINE_ID"), productionBefore);

    // The option is not set again: the panel keeps the choice of all records from the first time.
    pressKey(*m_screen, QStringLiteral("MTransfer"));
    QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("Uebertragen")), Qt::LeftButton);
    const QList<PromptMessage> &asked = m_bench->bench.prompter.asked();
    // One message per table, the injection machines first.
    QCOMPARE(asked.size(), 2);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    const QStringList injection = column("SpritzgiessMaschinen1", "Masch_NR", "Masch_NR");
    QVERIFY(!injection.isEmpty());
    // The table was empty, so the number of its rows has to be the number reported.
    QCOMPARE(asked.first().text, QStringLiteral(" %1 ").arg(injection.size()) + texts.text(u"C301", 50)
                                     + " 'Spritzgiessmaschinen1' " + texts.text(u"C301", 51));
    QCOMPARE(asked.first().title, "TARVIN-" + texts.text(u"C301", 49));
    QVERIFY(asked.last().text.contains(QStringLiteral("'FT_Maschine'")));
    // After "all" the last record is current; its rates are those of the sheet.
    QCOMPARE(m_screen->currentRecord(), m_screen->listModel()->rowCount());
    // Back to the first record, so that the sheet and first() of the columns below speak of the
    // same machine.
    pressKey(*m_screen, QStringLiteral("DBStart"));
    QCOMPARE(sheetText(2, 2), QStringLiteral("10001"));
    const QLocale german;
    // QLocale without arguments takes the default locale, German here, so the stored numbers can
    // be compared with the cells as text. Row 25 is the full rate, row 23 the variable costs.
    for (int j = 1; j <= kShiftModels; ++j) {
        const QString full = column("SpritzgiessMaschinen1", QStringLiteral("K_VOLL_S%1").arg(j), "Masch_NR").first();
        const QString variable = column("SpritzgiessMaschinen1", QStringLiteral("K_VAR_S%1").arg(j), "Masch_NR").first();
        QCOMPARE(german.toString(full.toDouble(), 'f', 3), sheetText(25, kFirstShift - 1 + j).remove('.'));
        QCOMPARE(german.toString(variable.toDouble(), 'f', 3), sheetText(23, kFirstShift - 1 + j).remove('.'));
    }
}

void TestC301MaschinenkostenScreen::transferOfTheCurrentRecord()
{
    QCOMPARE(sql("DELETE FROM SpritzgiessMaschinen1"), QString());
    QVERIFY(open());
    pressKey(*m_screen, QStringLiteral("MTransfer"));
    // No option is touched, so the preset current record is transferred.
    QTest::mouseClick(m_screen->transferPanel()->okButton(), Qt::LeftButton);
    QTest::mouseClick(m_screen->transferPreview()->findChild<QPushButton *>(QStringLiteral("Uebertragen")),
                      Qt::LeftButton);
    const QList<PromptMessage> &asked = m_bench->bench.prompter.asked();
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked.first().text.startsWith(QStringLiteral(" 1 ")), qPrintable(asked.first().text));
    // The table that got nothing is reported as well, with a count of 0.
    QVERIFY2(asked.last().text.startsWith(QStringLiteral(" 0 ")), qPrintable(asked.last().text));
    QCOMPARE(column("SpritzgiessMaschinen1", "Masch_NR", "Masch_NR"), QStringList{"10001"});
    // The transfer of one record leaves the position alone, whereas the transfer of all ends on
    // the last.
    QCOMPARE(m_screen->currentRecord(), 1);
}

void TestC301MaschinenkostenScreen::printPreviewsOfListAndSheet()
{
    QVERIFY(open());
    // List and sheet have separate keys and separate printouts. The returned preview text has to
    // contain the German word for page.
    QVERIFY(previewAndClose(*m_screen, QStringLiteral("Print_Preview")).contains(QStringLiteral("Seite")));
    QCOMPARE(m_screen->printout().settings().jobName, QStringLiteral("TARVIN\u00AE-Software_Setup_Maschinenkosten"));
    QCOMPARE(m_screen->printout().settings().orientation, GridPrintSettings::kLandscape);
    QVERIFY(previewAndClose(*m_screen, QStringLiteral("Print_Preview_Grid5")).contains(QStringLiteral("Seite")));
    // The sheet uses the job name of the list but has page settings of its own.
    const GridPrintSettings &sheet = m_screen->sheetPrintout().settings();
    QCOMPARE(sheet.jobName, QStringLiteral("TARVIN\u00AE-Software_Setup_Maschinenkosten"));
    QCOMPARE(sheet.marginLeft, 288);
    QVERIFY(m_screen->sheetPrintout().request().PrintPageCount >= 1);
}

void TestC301MaschinenkostenScreen::exportsOfListAndSheet()
{
    // The test creates the export folder itself before a key writes into it.
    QVERIFY(QDir().mkpath(m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export"))));
    QVERIFY(open());
    pressKey(*m_screen, QStringLiteral("EXCEL"));
    // The message shows the path with backslashes; the file is opened below with forward slashes.
    QVERIFY2(lastAsked().text.contains(QStringLiteral("\\export\\Stammdaten_Maschinenkosten.xls")),
             qPrintable(lastAsked().text));
    const ExcelWorkbookReader::Rows list = ExcelWorkbookReader(
        m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export/Stammdaten_Maschinenkosten.xls"))).readRows();
    QVERIFY2(list.ok(), qPrintable(list.error));
    // The list is exported with a heading row, hence one row more than there are records.
    QCOMPARE(list.rows.size(), m_screen->listModel()->rowCount() + 1);
    QCOMPARE(list.rows.first().first(), m_screen->listModel()->headerData(0, Qt::Horizontal).toString());
    QCOMPARE(list.rows.at(1).first(), QStringLiteral("10001"));

    pressKey(*m_screen, QStringLiteral("EXCEL_Grid5"));
    // This name differs from that of the list only by a blank in place of the underscore. That is
    // enough for the two exports not to overwrite each other.
    QVERIFY2(lastAsked().text.contains(QStringLiteral("\\export\\Stammdaten Maschinenkosten.xls")),
             qPrintable(lastAsked().text));
    const ExcelWorkbookReader::Rows sheet = ExcelWorkbookReader(
        m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export/Stammdaten Maschinenkosten.xls"))).readRows();
    QVERIFY2(sheet.ok(), qPrintable(sheet.error));
    // The sheet goes out whole, without an extra heading row.
    QCOMPARE(sheet.rows.size(), MachineCostSheet::kRows);
    // The rows read back count from 0, so at(1).at(1) is cell (2, 2) of the sheet, the machine
    // number.
    QCOMPARE(sheet.rows.at(1).at(1), QStringLiteral("10001"));
    // Amounts are exported as plain numbers with a decimal point, not as the German text of the
    // cell.
    QCOMPARE(sheet.rows.at(3).at(kFirstShift - 1), QStringLiteral("4250"));
    // The export keeps more digits than the sheet displays; the first nine characters reach to the
    // third decimal.
    QCOMPARE(sheet.rows.at(10).at(kFirstShift - 1).left(9), QStringLiteral("13423.333"));
}

void TestC301MaschinenkostenScreen::chainKeysSetTheNextScreensTable()
{
    QVERIFY(open());
    pressKey(*m_screen, QStringLiteral("back"));
    // The key has closed the screen, so the pointer is cleared before cleanup could close it a
    // second time.
    m_screen = nullptr;
    QCOMPARE(m_bench->opened, QStringList{"C300"});
    // The table and text block for the next screen are set in the session, where that screen finds
    // them when it opens.
    QCOMPARE(m_bench->session().state.TabellenNr, qint16(1));
    QCOMPARE(m_bench->session().state.TextBlockNr, qint16(1));
    // A second screen on the same bench, as each of the two keys closes the one it is pressed on.
    QVERIFY(open());
    pressKey(*m_screen, QStringLiteral("next"));
    m_screen = nullptr;
    // The list still holds C300 from the first key, so only the last entry is compared.
    QCOMPARE(m_bench->opened.last(), QStringLiteral("C400"));
    QCOMPARE(m_bench->session().state.TextBlockNr, qint16(20));
}

// Widgets need a full QApplication, so this is not the variant without a user interface.
QTEST_MAIN(TestC301MaschinenkostenScreen)
#include "tst_c301maschinenkostenscreen.moc"
