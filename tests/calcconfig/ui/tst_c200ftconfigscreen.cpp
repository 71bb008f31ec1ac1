/*
 * Drives the C200 configuration screen through its grid, toolbar keys and window frame, and checks
 * what ends up in the cells, in the configuration in memory and in the written files. Each test
 * gets a fresh bench from init(), prepares the configuration or the disk, and only then calls
 * openScreen(), because opening already corrects some values. Edits go through typeInto() or
 * chooseListEntry() and are visible in m_bench->config() at once; a leaving key or closing the
 * window writes the files, which file() and readBack() then show. Once the screen has been left,
 * the tests look only at the bench.
 */
#include "calcconfig/calcconfigmembers.h"
#include "calcconfig/ui/c200ftconfigscreen.h"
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

// Cell rows and columns count from 1, with the labels in column 1. The Qt model behind the grid
// counts from 0, so a model index needs 1 subtracted from both.
constexpr int kValue = C200FtConfigScreen::kValueColumn;
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kFormColour(0xC0, 0xC0, 0xFF);
// Spelt otherwise than the program asks for it: the name is matched without regard to case.
const QString kMarker = QStringLiteral("QZ_FIRM01/zrn_init/ZRN_CALC_default_walzplattieren.DAT");

} // namespace

class TestC200FtConfigScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithLabelsAndToolbar();
    void offerNumberPreview_data();
    void offerNumberPreview();
    void listRowColours_data();
    void listRowColours();
    void maxVariantenNummerLimits_data();
    void maxVariantenNummerLimits();
    void offerNumberAssignmentLimitedTo1To3_data();
    void offerNumberAssignmentLimitedTo1To3();
    void weightUnitZeroIsShownAsKgAndSavedAs1();
    void leavingRowsOneAndTwoStoresWhatTheyShow_data();
    void leavingRowsOneAndTwoStoresWhatTheyShow();
    void variantAutoListIsAlwaysOff();
    void zrnLinkFollowsTheMarkerFile_data();
    void zrnLinkFollowsTheMarkerFile();
    void typedNumbersAreStored_data();
    void typedNumbersAreStored();
    void listChoicesAreStored_data();
    void listChoicesAreStored();
    void changedPartLengthIsReportedAfterWriting_data();
    void changedPartLengthIsReportedAfterWriting();
    void leavingKeysSaveAndOpenTheirScreens_data();
    void leavingKeysSaveAndOpenTheirScreens();
    void closingTheWindowSavesToo();
    void rowHelpPages_data();
    void rowHelpPages();
    void printPreviewWithScreenKey();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen();
    void closeBoxAfterAFailedSaveKeepsTheScreen();
    void numbersInTheRegionalFormWhateverTheFirmsSeparators();

private:
    C200FtConfigScreen *openScreen();
    GridModel &cells() const { return m_screen->grid()->cells(); }
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its
    // remaining statements still run. The same holds for assign().
    void typeInto(int row, const QString &text) { QVERIFY(typeIntoCell(*m_screen->grid(), row, kValue, text)); }
    void assign(const QString &assignment);
    QString helpPanelText() const;

    // Owns the whole surroundings of a test; init() makes it and cleanup() destroys it, so no
    // configuration or file carries over to the next data row.
    std::unique_ptr<ConfigScreenBench> m_bench;
    // Not owned, and null until openScreen() has run. It must not be used after the screen has
    // been closed.
    C200FtConfigScreen *m_screen = nullptr;
};

// The demo firm QZ_FIRM01: offer number A / 25- / 0006, weight in [g], automatic
// assignment, MaxVariantenNummer 99, ZrnLink 0 without a marker file.
void TestC200FtConfigScreen::init()
{
    // C150 and C201 are the screens that the keys back and next lead to. The tests read from
    // m_bench->opened which of them was asked for.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C150"), QStringLiteral("C201")});
    QVERIFY(m_bench->bench.exposed());
}

void TestC200FtConfigScreen::cleanup()
{
    // Destroys the bench along with its windows. m_screen is not cleared, so every test has to
    // call openScreen() before it touches the grid.
    m_bench.reset();
}

C200FtConfigScreen *TestC200FtConfigScreen::openScreen()
{
    // What the screen corrects on opening has already happened when this returns; a test that
    // needs a certain stored value must set it earlier.
    m_screen = m_bench->open<C200FtConfigScreen>();
    return m_screen;
}

// NAME=VALUE as the command line tool assigns it.
void TestC200FtConfigScreen::assign(const QString &assignment)
{
    QVERIFY(AssignCalcConfigValue(m_bench->config(), assignment).status == AssignmentStatus::Ok);
}

QString TestC200FtConfigScreen::helpPanelText() const
{
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    // The replacement text keeps a panel that is gone apart from one that is open but empty, for
    // which rowHelpPages expects an empty string.
    return panel ? panel->view()->toPlainText() : QStringLiteral("<no panel>");
}

void TestC200FtConfigScreen::opensWithLabelsAndToolbar()
{
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C200: Grundkonfiguration"));
    QCOMPARE(cells().rows(), 25);
    QCOMPARE(cells().columns(), 2);
    const QAbstractItemModel *model = m_screen->grid()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" "));
    // Section 1 of the model is the value column; its heading is a single blank, but in bold.
    QVERIFY(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    QCOMPARE(cells().text(1, 1), QStringLiteral("Kalkulationsbasis [EUR]/x Teile"));
    QCOMPARE(cells().text(1, kValue), QStringLiteral("100"));
    QCOMPARE(cells().text(2, kValue), QStringLiteral("[g]"));
    QCOMPARE(cells().text(3, 1), QStringLiteral("Angebotsnummer und Freigaben"));
    QCOMPARE(cells().text(5, 1), QStringLiteral("Angebotsnummer: 2. Teil"));
    QCOMPARE(cells().text(6, kValue), QStringLiteral("0006"));
    QCOMPARE(cells().text(7, 1), QStringLiteral("Angebotsnummer, Vorschau (max. 25 Zeichen)"));
    // The three parts joined without a separator: A, 25- and 0006. The hyphen belongs to the
    // second part.
    QCOMPARE(cells().text(7, kValue), QStringLiteral("A25-0006"));
    QCOMPARE(cells().text(8, kValue), QStringLiteral("3. Teil"));
    QCOMPARE(cells().text(9, kValue), QStringLiteral("automatisch"));
    QCOMPARE(cells().text(15, 1), QStringLiteral("H\u00F6chste Variantennummer zum Listen (1-999)"));
    QCOMPARE(cells().text(15, kValue), QStringLiteral("99"));
    QCOMPARE(cells().text(16, kValue), QStringLiteral("16,00"));
    QCOMPARE(cells().text(19, 1), QStringLiteral("Materialkosten: Vorgabe Ausschuss [%]"));
    QCOMPARE(cells().text(19, kValue), QStringLiteral("2,50"));
    QCOMPARE(cells().text(20, 1), QStringLiteral("Gemeinkosten auf Kaufteile/Zusatzmaterialien individuell?"));
    QCOMPARE(cells().text(21, kValue), QStringLiteral("Sekunden"));
    QCOMPARE(cells().text(25, 1), QStringLiteral("Sonderfall: ZRN-Schnittstelle"));
    // Model row 6 is grid row 7, the label of the preview, which is set in 8 point.
    QCOMPARE(model->index(6, 0).data(Qt::FontRole).value<QFont>().pointSizeF(), 8.0);

    for (int row = 1; row <= 25; ++row) {
        QVERIFY(cells().isLocked(row, 1));
        QVERIFY(!cells().isBold(row, 1));
    }
    QCOMPARE(cells().backColour(1, 1), kFormColour);
    // Rows 3 and 13 are headings, 7 is the computed preview, and 14 and 25 show values that the
    // user cannot choose.
    for (int row : {3, 7, 13, 14, 25})
        QVERIFY2(cells().isLocked(row, kValue), qPrintable(QString::number(row)));
    // A selection, not the full list: rows 5, 6, 10 to 12, 17 to 19 and 22 are not checked here,
    // though other tests edit most of them.
    for (int row : {1, 2, 4, 8, 9, 15, 16, 20, 21, 23, 24})
        QVERIFY2(!cells().isLocked(row, kValue), qPrintable(QString::number(row)));
    // Heading and preview rows take the colour of the label column across both cells. The
    // comparison is relative, so no heading colour is fixed here.
    QCOMPARE(cells().backColour(3, kValue), cells().backColour(3, 1));
    QCOMPARE(cells().backColour(7, kValue), cells().backColour(3, 1));
    QCOMPARE(cells().backColour(13, 1), cells().backColour(3, 1));

    const ScreenToolbar *toolbar = m_screen->toolbar();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), texts.ftConfig(1, 21));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Zur\u00FCck zum Startmen\u00FC"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(), QStringLiteral("L\u00E4ndereinstellungen"));
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), QStringLiteral("print"));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("PDF-Help-File"));

    // Opening disables the menus exactly once. The matching "enable" belongs to leaving and is
    // checked in the tests that close the screen.
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    // The expected page is rendered by a second browser and compared as plain text, so both sides
    // pass through the same HTML conversion. The check for a non-empty text stops two empty pages
    // from counting as equal.
    QTextBrowser expected;
    expected.setHtml(HelpPanel::pageHtml(m_bench->session().state, QStringLiteral("C200"), 1));
    QVERIFY(!expected.toPlainText().isEmpty());
    QCOMPARE(helpPanelText(), expected.toPlainText());
    // The help panel has to start at or beyond the right edge of the screen's window, without
    // covering it.
    QVERIFY(panel->geometry().left() >= m_screen->subWindow()->geometry().right());
}

void TestC200FtConfigScreen::offerNumberPreview_data()
{
    QTest::addColumn<QString>("part1");
    QTest::addColumn<QString>("part2");
    QTest::addColumn<QString>("part3");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    // The limit is 25 characters for the three parts together. With parts of 4 and 5 characters, a
    // third part of 17 gives 26 and one of 16 gives exactly 25.
    const QString seventeen = QStringLiteral("12345678901234567");
    QTest::newRow("26 characters") << "ABC-" << "2024-" << seventeen
                                   << "!! ABC-2024-" + seventeen + " !!" << true;
    QTest::newRow("25 characters") << "ABC-" << "2024-" << seventeen.left(16) << "ABC-2024-" + seventeen.left(16)
                                   << false;
    // The parts hold 6, 6 and 18 characters as typed, 30 in all. Trimmed they are 4, 5 and 16, so
    // the number is 25 long and gets no warning.
    QTest::newRow("outer blanks do not count") << "  ABC-" << "2024- " << " " + seventeen.left(16) + " "
                                               << "ABC-2024-" + seventeen.left(16) << false;
    QTest::newRow("30 characters") << "ABCDEFGH" << "2024-2025-" << "123456789012"
                                   << "!! ABCDEFGH2024-2025-123456789012 !!" << true;
    QTest::newRow("all empty") << "" << "" << "" << "" << false;
}

void TestC200FtConfigScreen::offerNumberPreview()
{
    QFETCH(QString, part1);
    QFETCH(QString, part2);
    QFETCH(QString, part3);
    QFETCH(QString, shown);
    QFETCH(bool, red);
    openScreen();
    typeInto(4, part1);
    typeInto(5, part2);
    typeInto(6, part3);

    QCOMPARE(cells().text(7, kValue), shown);
    // Beyond the limit the preview is put between exclamation marks and turns red; the number
    // itself is not shortened.
    QCOMPARE(cells().textColour(7, kValue), red ? kRed : QColor(Qt::black));
    // The stored parts are trimmed, but they are kept in full even when the joined number is too
    // long.
    QCOMPARE(m_bench->config().AngebotsNummerTeil[1], part1.trimmed());
    QCOMPARE(m_bench->config().AngebotsNummerTeil[3], part3.trimmed());

    pressKey(*m_screen, QStringLiteral("up"));
    const QStringList file1 = m_bench->file(1);
    QCOMPARE(file1[11], part1.trimmed());
    QCOMPARE(file1[13], part2.trimmed());
    QCOMPARE(file1[15], part3.trimmed());
}

void TestC200FtConfigScreen::listRowColours_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("builtColour");
    // The entry picked from the list, counted from 0. It is not the stored value: entry 0 of row 9
    // stands for a stored 1.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QColor>("chosenColour");
    QTest::newRow("9 automatic, then manual") << "AngebotsNummerVergabe=1" << 9 << kGreen << 1 << kRed;
    QTest::newRow("9 semi-automatic, then automatic") << "AngebotsNummerVergabe=3" << 9 << kRed << 0 << kGreen;
    QTest::newRow("10 locked, then released") << "FreigabeDatenbanktabellen=0" << 10 << kGreen << 1 << kRed;
    QTest::newRow("11 released, then locked") << "FreigabeDatenaktualisierung=1" << 11 << kRed << 0 << kGreen;
    QTest::newRow("12 off, then on") << "Eurokonvertierung=0" << 12 << kGreen << 1 << kRed;
    // Row 20 has its colours the other way round: 0 is red and 1 is green, while in rows 10, 11,
    // 12 and 24 the released or active state is red.
    QTest::newRow("20 off is red") << "GKKaufteileIndividuell=0" << 20 << kRed << 1 << kGreen;
    QTest::newRow("20 on is green") << "GKKaufteileIndividuell=1" << 20 << kGreen << 0 << kRed;
    QTest::newRow("24 on, then off") << "PlantComponent=1" << 24 << kRed << 0 << kGreen;
}

void TestC200FtConfigScreen::listRowColours()
{
    QFETCH(QString, assignment);
    QFETCH(int, row);
    QFETCH(QColor, builtColour);
    QFETCH(int, chosen);
    QFETCH(QColor, chosenColour);
    assign(assignment);
    openScreen();
    // The colour must be right as soon as the screen is built, before any choice is made.
    QCOMPARE(cells().backColour(row, kValue), builtColour);

    QVERIFY(chooseListEntry(*m_screen->grid(), row, kValue, chosen));
    QCOMPARE(cells().backColour(row, kValue), chosenColour);
    // Only the value cell changes colour; the label keeps the form colour.
    QCOMPARE(cells().backColour(row, 1), kFormColour);
}

void TestC200FtConfigScreen::maxVariantenNummerLimits_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed"); // nothing typed when null
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");
    // Opening and saving limit differently. A stored value above 999 is already shown as 999, but
    // 0 and -5 are shown as they are and become 1 on saving. Typed values stay in the cell as
    // typed and are brought into 1 to 999 on saving.
    QTest::newRow("stored 1500 shows 999") << 1500 << QString() << "999" << 999;
    QTest::newRow("stored 0 saved as 1") << 0 << QString() << "0" << 1;
    QTest::newRow("stored -5 saved as 1") << -5 << QString() << "-5" << 1;
    QTest::newRow("typed 1500") << 99 << "1500" << "1500" << 999;
    QTest::newRow("typed 1000") << 99 << "1000" << "1000" << 999;
    QTest::newRow("typed 0") << 99 << "0" << "0" << 1;
    QTest::newRow("typed 250") << 99 << "250" << "250" << 250;
    // The typed text is empty but not null, so the cell is really emptied. It then shows 0, which
    // is saved as 1.
    QTest::newRow("emptied stores 0") << 99 << "" << "0" << 1;
    // 40000 does not fit a signed 16-bit number, whose largest value is 32767. The entry is
    // refused and the cell goes back to 99.
    QTest::newRow("beyond 16 bits keeps the value") << 99 << "40000" << "99" << 99;
}

void TestC200FtConfigScreen::maxVariantenNummerLimits()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, saved);
    m_bench->config().MaxVariantenNummer = qint16(stored);
    openScreen();
    // Null means that the cell is left untouched, which separates the rows about stored values
    // from the one that empties the cell.
    if (!typed.isNull())
        typeInto(15, typed);
    QCOMPARE(cells().text(15, kValue), shown);

    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C201")});
    QCOMPARE(m_bench->file(1)[27], QString::number(saved));
    QCOMPARE(m_bench->readBack().MaxVariantenNummer, qint16(saved));
    // The limit is applied to the record in memory too, so it agrees with the file after the save.
    QCOMPARE(m_bench->config().MaxVariantenNummer, qint16(saved));
}

void TestC200FtConfigScreen::offerNumberAssignmentLimitedTo1To3_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("limited");
    QTest::newRow("5 becomes 3") << 5 << 3;
    QTest::newRow("0 becomes 1") << 0 << 1;
    QTest::newRow("-2 becomes 1") << -2 << 1;
    QTest::newRow("2 stays") << 2 << 2;
}

void TestC200FtConfigScreen::offerNumberAssignmentLimitedTo1To3()
{
    QFETCH(int, stored);
    QFETCH(int, limited);
    m_bench->config().AngebotsNummerVergabe = qint16(stored);
    openScreen();
    // Unlike the variant number, this value is limited on opening: the record is already changed
    // before anything is saved.
    QCOMPARE(m_bench->config().AngebotsNummerVergabe, qint16(limited));
    // Values 1 to 3 belong to list entries 0 to 2, so a value outside that range would have no
    // entry to show.
    QCOMPARE(cells().listIndex(9, kValue), limited - 1);

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->file(1)[23], QStringLiteral("\"%1\"").arg(limited));
}

void TestC200FtConfigScreen::weightUnitZeroIsShownAsKgAndSavedAs1()
{
    m_bench->config().GewichtsEinheit = 0;
    openScreen();
    QCOMPARE(cells().text(2, kValue), QStringLiteral("[kg]"));
    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->file(1)[19], QStringLiteral("\"1\""));
    QCOMPARE(m_bench->readBack().GewichtsEinheit, qint16(1));
}

// Leaving row 1 or 2 stores what the cell shows, changed or not: a weight unit
// outside the list shows no entry and is stored as none (0); without leaving the
// row the unit is written back as read.
void TestC200FtConfigScreen::leavingRowsOneAndTwoStoresWhatTheyShow_data()
{
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("written");
    QTest::newRow("row 2 left") << true << "0";
    QTest::newRow("row 2 not visited") << false << "5";
}

void TestC200FtConfigScreen::leavingRowsOneAndTwoStoresWhatTheyShow()
{
    QFETCH(bool, leave);
    QFETCH(QString, written);
    m_bench->config().GewichtsEinheit = 5;
    m_bench->config().Kalkulationsbasis = 12.5;
    openScreen();
    // 5 matches no list entry, so the cell is empty. Opening leaves the stored value alone.
    QCOMPARE(cells().text(2, kValue), QString());
    if (leave) {
        // Each move leaves one row: from 2 to 1 stores the unit, from 1 to 4 stores the
        // calculation base. Row 4 is merely a place outside both.
        m_screen->grid()->setCurrentCell(2, kValue);
        m_screen->grid()->setCurrentCell(1, kValue);
        m_screen->grid()->setCurrentCell(4, kValue);
        QCOMPARE(m_bench->config().GewichtsEinheit, qint16(0));
        // The expected value is read from the cell and not spelled out, because the rule is that
        // the record takes what the cell shows, whatever became of 12.5 there.
        QCOMPARE(m_bench->config().Kalkulationsbasis, double(cells().number(1, kValue).value()));
    }
    pressKey(*m_screen, QStringLiteral("up"));
    // The 0 stored by leaving row 2 reaches the file as 0. A 0 that is there when the screen opens
    // ends up as 1, as the weight unit test above shows.
    QCOMPARE(m_bench->file(1)[19], QStringLiteral("\"%1\"").arg(written));
}

// The row cannot be changed; whatever the file held, it is written as 0.
void TestC200FtConfigScreen::variantAutoListIsAlwaysOff()
{
    m_bench->config().VariantenAutolisten = 1;
    openScreen();
    // The stored 1 is replaced on opening, not first on saving.
    QCOMPARE(m_bench->config().VariantenAutolisten, 0.0);
    QCOMPARE(cells().listIndex(14, kValue), 0);
    QCOMPARE(cells().text(14, kValue), QStringLiteral("nein"));
    QCOMPARE(cells().backColour(14, kValue), kGreen);
    // The row is locked, so choosing "ja" must be refused and the entry stays as it was.
    QVERIFY(!chooseListEntry(*m_screen->grid(), 14, kValue, 1));
    QCOMPARE(cells().listIndex(14, kValue), 0);

    pressKey(*m_screen, QStringLiteral("back"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C150")});
    QCOMPARE(m_bench->file(1)[25], QStringLiteral("\"0\""));
}

void TestC200FtConfigScreen::zrnLinkFollowsTheMarkerFile_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("marker"); // "file", "folder" or none
    QTest::addColumn<int>("expected");
    QTest::newRow("1 without marker becomes 0") << 1.0 << "" << 0;
    QTest::newRow("0 with marker becomes 1") << 0.0 << "file" << 1;
    QTest::newRow("1 with marker stays 1") << 1.0 << "file" << 1;
    QTest::newRow("a folder of that name is no marker") << 1.0 << "folder" << 0;
}

void TestC200FtConfigScreen::zrnLinkFollowsTheMarkerFile()
{
    QFETCH(double, stored);
    QFETCH(QString, marker);
    QFETCH(int, expected);
    m_bench->config().ZrnLink = stored;
    // The marker has to be in place before the screen opens, because the expected value is already
    // in the record right after openScreen().
    if (marker == u"file")
        m_bench->installed.root.writeBytes(kMarker, "x");
    else if (marker == u"folder")
        QVERIFY(QDir().mkpath(m_bench->installed.root.path(kMarker)));
    openScreen();
    QCOMPARE(m_bench->config().ZrnLink, double(expected));
    QCOMPARE(cells().listIndex(25, kValue), expected);
    QCOMPARE(cells().backColour(25, kValue), expected == 1 ? kRed : kGreen);
    // Tries the opposite entry, 1 - expected. The row is locked in both states, so the user cannot
    // override what the marker decides.
    QVERIFY(!chooseListEntry(*m_screen->grid(), 25, kValue, 1 - expected));

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->file(3)[431], QStringLiteral("\"%1\"").arg(expected));
}

void TestC200FtConfigScreen::typedNumbersAreStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("inMemory");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("line");
    QTest::newRow("calculation base") << 1 << "250" << "Kalkulationsbasis" << "250" << "\"250\"" << 1 << 6;
    // The writer puts 100 for a calculation base of 0.
    QTest::newRow("calculation base emptied") << 1 << "" << "Kalkulationsbasis" << "0" << "\"100\"" << 1 << 6;
    // The entry does not fit 16 bits and is refused, so the demo firm's value of 100 stays in
    // memory and in the file.
    QTest::newRow("calculation base beyond 16 bits") << 1 << "40000" << "Kalkulationsbasis" << "100" << "\"100\""
                                                     << 1 << 6;
    QTest::newRow("production hours") << 16 << "12,5" << "ProduktionsStunden" << "12.5" << "\"12.5\"" << 3 << 415;
    QTest::newRow("production days") << 17 << "230,25" << "ProduktionsTage" << "230.25" << "\"230.25\"" << 3
                                     << 416;
    QTest::newRow("overheads") << 18 << "7,3" << "MaterialkostenVorgabe1" << "7.3" << "\"7.3\"" << 3 << 4;
    // Typed with a decimal comma, held as a number, and written with a point and without the
    // leading zero: 0,75 becomes .75.
    QTest::newRow("scrap below 1") << 19 << "0,75" << "MaterialkostenVorgabe2" << ".75" << "\".75\"" << 3 << 5;
    QTest::newRow("scrap emptied") << 19 << "" << "MaterialkostenVorgabe2" << "0" << "\"0\"" << 3 << 5;
    QTest::newRow("hours per day") << 22 << "7,3" << "StundenProTag" << "7.3" << "\"7.3\"" << 3 << 156;
    QTest::newRow("days per month") << 23 << "20,5" << "TageProMonat" << "20.5" << "\"20.5\"" << 3 << 158;
}

// A value typed with the regional separators is in CalcConfig at once and in its
// file after leaving, in the locale-independent form.
void TestC200FtConfigScreen::typedNumbersAreStored()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, member);
    QFETCH(QString, inMemory);
    QFETCH(QString, saved);
    QFETCH(int, file);
    QFETCH(int, line);
    // The accessor is looked up once and then applied to two records, the one in memory and the
    // one read back.
    const MemberAccess<CalcConfig> access = FindCalcConfigMember(MemberPath(member)).access;
    openScreen();
    typeInto(row, typed);
    QCOMPARE(MemberText(access.cref(m_bench->config())), inMemory);
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->bench.startMenus, 1);
    // The line numbers in the rows count from 1, the list from 0.
    QCOMPARE(m_bench->file(file)[line - 1], saved);
    // For the emptied calculation base both sides have to be 100 here, although memory held 0
    // before the key was pressed. Saving must therefore correct the record as well as the file.
    QCOMPARE(MemberText(access.cref(m_bench->readBack())), MemberText(access.cref(m_bench->config())));
}

void TestC200FtConfigScreen::listChoicesAreStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");
    // In rows 2, 8 and 9 the stored value is the list entry plus 1; in rows 10, 11, 12, 20, 21 and
    // 24 it is the entry itself.
    QTest::newRow("weight in kg") << 2 << 0 << "GewichtsEinheit" << "1";
    QTest::newRow("first part counted") << 8 << 0 << "AngebotsNummerFlag" << "1";
    QTest::newRow("manual assignment") << 9 << 1 << "AngebotsNummerVergabe" << "2";
    QTest::newRow("tables released") << 10 << 1 << "FreigabeDatenbanktabellen" << "1";
    QTest::newRow("updating locked") << 11 << 0 << "FreigabeDatenaktualisierung" << "0";
    QTest::newRow("euro conversion") << 12 << 1 << "Eurokonvertierung" << "1";
    QTest::newRow("overheads not individual") << 20 << 0 << "GKKaufteileIndividuell" << "0";
    QTest::newRow("hours per 1000") << 21 << 4 << "FertigungszeitEingabe" << "4";
    QTest::newRow("plant component") << 24 << 1 << "PlantComponent" << "1";
}

void TestC200FtConfigScreen::listChoicesAreStored()
{
    QFETCH(int, row);
    QFETCH(int, chosen);
    QFETCH(QString, member);
    QFETCH(QString, expected);
    openScreen();
    QVERIFY(chooseListEntry(*m_screen->grid(), row, kValue, chosen));
    const MemberPath path(member);
    // The choice is in the record at once, before the screen is left.
    QCOMPARE(MemberText(FindCalcConfigMember(path).access.cref(m_bench->config())), expected);

    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(MemberText(FindCalcConfigMember(path).access.cref(m_bench->readBack())), expected);
}

void TestC200FtConfigScreen::changedPartLengthIsReportedAfterWriting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reported");
    // What counts is the length, not the content: AB to XY changes both characters but stays at 2,
    // so nothing is reported.
    QTest::newRow("AB to ABC") << "ABC" << true;
    QTest::newRow("AB to XY") << "XY" << false;
    QTest::newRow("AB to A") << "A" << true;
}

void TestC200FtConfigScreen::changedPartLengthIsReportedAfterWriting()
{
    QFETCH(QString, typed);
    QFETCH(bool, reported);
    // Set before opening, so that the screen starts with a part of length 2.
    m_bench->config().AngebotsNummerTeil[1] = QStringLiteral("AB");
    openScreen();
    typeInto(4, typed);
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->file(1)[11], typed);
    const QList<PromptMessage> &asked = m_bench->bench.prompter.asked();
    // The message appears at most once per save, and a part of unchanged length causes none.
    QCOMPARE(asked.size(), reported ? 1 : 0);
    if (reported) {
        const DialogTextCatalogue &texts = m_bench->session().texts;
        // Makes sure that the catalogue really has this text; otherwise two empty strings would
        // compare as equal below.
        QVERIFY(!texts.ftConfig(2, 4).isEmpty());
        QCOMPARE(asked.first().title, texts.ftConfig(2, 3));
        QCOMPARE(asked.first().text, texts.ftConfig(2, 4));
        QVERIFY(asked.first().buttons == PromptButtons::Ok);
        QVERIFY(asked.first().icon == PromptIcon::Question);
    }
    // The message only informs. The screen is left all the same.
    QCOMPARE(m_bench->bench.startMenus, 1);
}

void TestC200FtConfigScreen::leavingKeysSaveAndOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C150";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C201";
}

void TestC200FtConfigScreen::leavingKeysSaveAndOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    // Written whole, even what the screen does not show.
    const QString marker = QStringLiteral("C200 %1").arg(key);
    m_bench->config().LetzteNeurechnung = marker;
    openScreen();
    // Row 16 belongs to file 3 and the marker to file 7, so a save that wrote only some of the
    // files would be noticed.
    typeInto(16, QStringLiteral("8"));
    pressKey(*m_screen, key);

    // The target is the only screen left, which shows that C200 itself has gone.
    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.ProduktionsStunden, 8.0);
    QCOMPARE(fresh.LetzteNeurechnung, marker);
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

// Closing the window by its frame (or with the main window) saves as the keys do;
// the editor still open gives its text first.
void TestC200FtConfigScreen::closingTheWindowSavesToo()
{
    openScreen();
    Grid *grid = m_screen->grid();
    // Model row 14 is grid row 15, the variant number.
    const QModelIndex cell = grid->model()->index(14, kValue - 1);
    grid->setCurrentIndex(cell);
    // F2 opens the cell editor. It is never confirmed with Enter, so the text exists only in the
    // editor when the window closes.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = grid->indexWidget(cell);
    QVERIFY(editor);
    // Selects the old 99 first, so that typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("1500"));
    QVERIFY(m_screen->subWindow()->close());

    // 1500 had to be taken from the open editor and then limited to 999, so both steps must come
    // before the writing.
    QCOMPARE(m_bench->file(1)[27], QStringLiteral("999"));
    QVERIFY(m_bench->bench.openScreens().isEmpty());
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

void TestC200FtConfigScreen::rowHelpPages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page"); // 0: the panel is emptied
    QTest::newRow("calculation base") << 1 << 1;
    QTest::newRow("weight") << 2 << 2;
    QTest::newRow("heading") << 3 << 0;
    QTest::newRow("part 1") << 4 << 4;
    // Rows and pages mostly share their number, but row 6 shows page 4, and headings and the
    // preview have no page.
    QTest::newRow("part 3 shares page 4") << 6 << 4;
    QTest::newRow("preview") << 7 << 0;
    QTest::newRow("assignment") << 9 << 9;
    QTest::newRow("second heading") << 13 << 0;
    QTest::newRow("variant number") << 15 << 15;
    QTest::newRow("ZRN") << 25 << 25;
}

void TestC200FtConfigScreen::rowHelpPages()
{
    QFETCH(int, row);
    QFETCH(int, page);
    // Pages that name themselves, so that the panel shows which one it loaded.
    for (int number : {1, 2, 4, 9, 15, 25})
        m_bench->installed.root.writeBytes(
            QStringLiteral("QZ_INIT/DIALOG/GER/helppages/ft_C200-%1.rtf").arg(number, 2, 10, QLatin1Char('0')),
            QStringLiteral("{\\rtf1\\ansi Seite %1\\par}").arg(number).toLatin1());
    openScreen();
    // A page is loaded when the current row changes, so the test first goes to another row. Row 1
    // is approached from row 2, every other row from row 1.
    m_screen->grid()->setCurrentCell(row == 1 ? 2 : 1, kValue);
    m_screen->grid()->setCurrentCell(row, kValue);
    QCOMPARE(helpPanelText(), page == 0 ? QString() : QStringLiteral("Seite %1").arg(page));

    // Leaving from the label column loads the page of the row moved to as well.
    m_screen->grid()->setCurrentCell(row, 1);
    // For the data row with row 2 this is no move at all; page 2 is then already in the panel from
    // the step above.
    m_screen->grid()->setCurrentCell(2, 1);
    QCOMPARE(helpPanelText(), QStringLiteral("Seite 2"));
}

void TestC200FtConfigScreen::printPreviewWithScreenKey()
{
    openScreen();
    const QString indicator = previewAndClose(*m_screen);

    // The request is read after the preview has been closed and must still hold the values it was
    // shown with.
    const PrintRequest &request = m_screen->printout().request();
    QCOMPARE(request.PrintScreenKey, QStringLiteral("C200_FTConfig_CFG"));
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
    QCOMPARE(request.PrintOrientation, qint16(1));
    QCOMPARE(request.PrintMarginTop, qint16(350));
    QCOMPARE(request.PrintMarginBottom, qint16(350));
    QCOMPARE(request.PrintMarginLeft, qint16(720));
    QCOMPARE(request.PrintMarginRight, qint16(100));
    QVERIFY(request.PrintPageCount >= 1);
    // The page indicator of the preview must end with the same page count as the request, preceded
    // by a blank.
    QVERIFY2(indicator.endsWith(QStringLiteral(" %1").arg(request.PrintPageCount)), qPrintable(indicator));

    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Click Cancel um abzubrechen"));
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN_C200_Main_Config"));
    // The header is checked at its start and its end. The part between the version and the title
    // is left open.
    QVERIFY2(settings.header.startsWith(QStringLiteral("/fn\"Arial\" /fz\"12\"/fb1/lTARVIN\u00AE|BRESOL-")
                                        + m_bench->session().state.VersionText + QStringLiteral(" | ")),
             qPrintable(settings.header));
    QVERIFY(settings.header.endsWith(QStringLiteral("/nSetup: C200 Grundkonfiguration/n/fn\"Arial\" /fz\"11\"/l ")));
    QVERIFY(settings.options.columnHeadings && !settings.options.rowHeadings && !settings.options.shadow);
    QVERIFY(settings.options.gridLines && settings.options.border && settings.options.colour
            && settings.options.onlyCellsWithData);
    // The preview saves nothing.
    QVERIFY(m_screen->isVisible());
    QVERIFY(m_bench->bench.openScreens().contains(QStringLiteral("C200")));
}

void TestC200FtConfigScreen::helpKeyOpensThePage()
{
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C200_Grundkonfiguration.html"))});
    QVERIFY(m_screen->isVisible());
}

void TestC200FtConfigScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString path = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg"));
    // The real file has to go first, because a folder cannot be created under a name that is
    // taken.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    // Going from AB to ABC changes the length, so a successful save would bring up the length
    // message. That makes a message shown too early visible in the count below.
    m_bench->config().AngebotsNummerTeil[1] = QStringLiteral("AB");
    openScreen();
    typeInto(4, QStringLiteral("ABC"));
    pressKey(*m_screen, QStringLiteral("next"));

    // Only the failure, not the length message of a save that did not happen.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_01.cfg")));
    QVERIFY(m_bench->bench.prompter.asked().first().text.startsWith(
        QStringLiteral("The calculation configuration could not be saved.")));
    // The next screen must not open after a failed save, and the help panel has to stay as well.
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->bench.area));

    QVERIFY(QDir(path).removeRecursively());
    // With the folder gone the same key succeeds. The typed ABC is still there, and the length
    // change is still known, so the second message is the one about the length.
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C201")});
    QCOMPARE(m_bench->file(1)[11], QStringLiteral("ABC"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 2);
    QCOMPARE(m_bench->bench.prompter.asked().last().text, m_bench->session().texts.ftConfig(2, 4));
}

// The firm's own grid separators ("." and "," on a German system) leave this screen alone.
// Closing by the window's close box saves too; a save that fails must not lose
// what was typed.
void TestC200FtConfigScreen::closeBoxAfterAFailedSaveKeepsTheScreen()
{
    const QString path = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    openScreen();
    typeInto(4, QStringLiteral("XYZ"));
    // close() gives false when the window refuses to close, which is how the failed save keeps the
    // screen.
    QVERIFY(!m_screen->subWindow()->close());
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_screen->isVisible());
    QVERIFY(m_bench->bench.openScreens().contains(QStringLiteral("C200")));
    // The typed text is in the record even though it could not be written, so the second attempt
    // has it to save.
    QCOMPARE(m_bench->config().AngebotsNummerTeil[1], QStringLiteral("XYZ"));

    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(m_screen->subWindow()->close());
    QCOMPARE(m_bench->file(1)[11], QStringLiteral("XYZ"));
    // The failed attempt leaves no trace here: the menus are enabled once, by the close that
    // succeeded.
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
}

void TestC200FtConfigScreen::numbersInTheRegionalFormWhateverTheFirmsSeparators()
{
    // Sets the point as decimal separator and the comma for thousands in the firm's own settings,
    // the reverse of what the screen has to use.
    for (const char *assignment : {"SpezielleGridVorgaben=1", "Dezimaltrennung=.", "TausenderTrennung=,"})
        assign(QString::fromLatin1(assignment));
    openScreen();
    QCOMPARE(cells().text(16, kValue), QStringLiteral("16,00"));
    // Read with the firm's separators, the comma would not mark the decimals. The expected 8.5
    // shows that the regional form applies to input as well as to display.
    typeInto(18, QStringLiteral("8,5"));
    QCOMPARE(m_bench->config().MaterialkostenVorgabe1, 8.5);
}

// This test opens real windows and therefore needs the full application object, not the one
// without a user interface. The moc file below is included because the test class is declared in
// this source file.
QTEST_MAIN(TestC200FtConfigScreen)
#include "tst_c200ftconfigscreen.moc"
