/*
 * Checks the surcharge setup screen C210, which edits the configuration record and the user list
 * together and saves both when it is left. init() builds a fresh bench per test row and reads
 * installation settings and users as at start-up; the tests then adjust the record, open the
 * screen, work in its three grids or option buttons and press a leaving key. Results are judged
 * from disk, through readBack() for the configuration and readUsers() for the user list, so what
 * merely remains in memory does not count. The chosen kind is the thread through most cases, as it
 * drives captions, the first surcharge text and the fifth switch.
 */
#include "calcconfig/calcconfigmembers.h"
#include "calcconfig/ui/c210skontoscreen.h"
#include "screenframe/ui/helppanelwindow.h"
#include "settings/helppanel.h"
#include "settings/installationsettings.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

#include "configscreenbench.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Columns count from 1. This one holds the check boxes of the page grid and the switch grid; in
// the surcharge grid the same column holds the text, hence the second constant.
constexpr int kSwitch = 2;
constexpr int kText = 2;
constexpr int kValue = 3;
// The one page row without a name, which is always unticked and locked; the tests below meet it as
// page 4.
constexpr int kBlankPage = C210SkontoScreen::kBlankPage;
const QColor kFormColour(0xC0, 0xC0, 0xFF);
// Relative to the data root, like file 3 below; the write failure test turns either path into a
// folder.
const QString kUserFile = QStringLiteral("QZ_INIT/tarvin_10.cfg");
const QString kFile3 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg");

// The first character stands for page 1, so callers read entry page - 1. "01011010" means pages 2,
// 4, 5 and 7 are on; a character other than 1 counts as off.
QList<bool> pageSwitches(const QString &pattern)
{
    QList<bool> switches;
    for (QChar c : pattern)
        switches << (c == QLatin1Char('1'));
    return switches;
}

} // namespace

// The grid accessors and option() follow m_screen and so need openScreen() first. readUsers()
// needs the installation settings that init() has put into the session, because the user file is
// read with a scrambler built from them.
class TestC210SkontoScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithLabelsAndToolbar();
    void storedKindWithoutItsOption_data();
    void storedKindWithoutItsOption();
    void kindChangeUpdatesTheScreen_data();
    void kindChangeUpdatesTheScreen();
    void pageSwitchesAreSaved_data();
    void pageSwitchesAreSaved();
    void specialOptionFixesTheKind();
    void surchargeValuesAreStored_data();
    void surchargeValuesAreStored();
    void leavingKeysSaveAndOpenTheirScreens_data();
    void leavingKeysSaveAndOpenTheirScreens();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen_data();
    void writeFailureKeepsTheScreenOpen();
    void percentagesInTheRegionalFormWhateverTheFirmsSeparators();
    void screenshotWhenAsked();

private:
    C210SkontoScreen *openScreen();
    GridModel &pages() const { return m_screen->pageGrid()->cells(); }
    GridModel &surcharges() const { return m_screen->surchargeGrid()->cells(); }
    GridModel &switches() const { return m_screen->switchGrid()->cells(); }
    QRadioButton *option(int kind) const;
    // Expected captions are looked up in the session's own text tables, so the tests check which
    // entry is shown where, not its wording.
    QString text(QStringView block, int entry) const { return m_bench->session().texts.text(block, entry); }
    QString ftConfig4(int entry) const { return m_bench->session().texts.ftConfig(4, entry); }
    QString heading(const Grid *grid, int column) const;
    UserList readUsers() const;

    // Owns session, files and windows for one test row.
    std::unique_ptr<ConfigScreenBench> m_bench;
    // Not owned; valid only after openScreen() in the same test.
    C210SkontoScreen *m_screen = nullptr;
};

// The demo firm QZ_FIRM01: kind DB, pages 1-3 and 5-7 switched on, percentages
// 2 (discount), 3 (commission), 18 (contribution margin) and 8 (general surcharge).
// The installed user list is read as at start-up, with switches 1 and 3 on.
void TestC210SkontoScreen::init()
{
    // C209 and C300 are the targets of the "back" and "next" keys.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C209"), QStringLiteral("C300")});
    QVERIFY(m_bench->bench.exposed());
    Session &session = m_bench->session();
    // The settings come first, since the scrambler for the user file is built from them a few
    // lines below.
    const InstallationSettingsReadResult installation = ReadInstallationSettings(session.state.DataRoot);
    QVERIFY2(installation.ok(), qPrintable(ProblemTexts(installation.problems).join('\n')));
    session.installation = installation.settings;
    ScriptedPrompter prompter;
    QVERIFY(!ReadUserFiles(session.state, TextScrambler(session.installation), session.users, prompter).programMustEnd);
    // With an empty user list the comparison of all users after leaving would loop over nothing
    // and pass.
    QVERIFY(session.users.UserCount >= 1);
    // Switch 5 starts off, which agrees with the demo firm's kind DB. Tests that need another
    // start overwrite it before opening the screen.
    for (int k = 1; k <= C210SkontoScreen::kSwitches; ++k)
        session.users.SurchargeSwitch[k] = qint16(k == 1 || k == 3);
}

void TestC210SkontoScreen::cleanup()
{
    m_bench.reset();
}

C210SkontoScreen *TestC210SkontoScreen::openScreen()
{
    m_screen = m_bench->open<C210SkontoScreen>();
    return m_screen;
}

QRadioButton *TestC210SkontoScreen::option(int kind) const
{
    // The buttons are named option0 to option2: 0 is DB, 1 is Gewinn and 2 is Individual.
    return m_screen->findChild<QRadioButton *>(QStringLiteral("option%1").arg(kind));
}

QString TestC210SkontoScreen::heading(const Grid *grid, int column) const
{
    // The column counts from 1 like the cells, while the model's sections count from 0.
    return grid->model()->headerData(column - 1, Qt::Horizontal).toString();
}

// The user file read into a fresh list, as at the next start.
UserList TestC210SkontoScreen::readUsers() const
{
    const Session &session = m_bench->bench.session;
    // An empty list instead of the session's, so that only what stands in the file can come back.
    UserList fresh;
    ScriptedPrompter prompter;
    const ReadUserFilesResult result =
        ReadUserFiles(session.state, TextScrambler(session.installation), fresh, prompter);
    failOnProblems(ProblemTexts(result.problems));
    return fresh;
}

void TestC210SkontoScreen::opensWithLabelsAndToolbar()
{
    // A reference to the live record, which the comparisons below read after the screen has
    // opened.
    const CalcConfig &config = m_bench->config();
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C210: Setup: ") + config.IndividualDialogName[10]);

    QGroupBox *frame = m_screen->findChild<QGroupBox *>(QStringLiteral("Art"));
    QVERIFY(frame && frame->isEnabled());
    QCOMPARE(frame->title(), ftConfig4(10));
    QCOMPARE(option(0)->text(), text(u"E210", 1));
    QCOMPARE(option(1)->text(), text(u"E210", 2));
    QCOMPARE(option(2)->text(), text(u"C210", 1));
    // The stored kind DB selects option 0. Option 1 can be chosen, option 2 cannot.
    QVERIFY(option(0)->isChecked() && option(1)->isEnabled() && !option(2)->isEnabled());

    QCOMPARE(heading(m_screen->pageGrid(), 1), ftConfig4(9) + QLatin1Char(' ') + text(u"E210", 1));
    QCOMPARE(heading(m_screen->pageGrid(), 2), ftConfig4(16));
    for (int page = 1; page <= C210SkontoScreen::kPages; ++page) {
        // Page 1 is named by entry 2 of IndividualDialogName, page 2 by entry 3 and so on; the
        // blank page ignores both its name entry and its stored switch.
        const bool blank = page == kBlankPage;
        QCOMPARE(pages().text(page, 1), blank ? QString() : config.IndividualDialogName[page + 1]);
        QCOMPARE(pages().isChecked(page, kSwitch), !blank && config.ZuschlagVorgabe[page] == 1);
        QCOMPARE(pages().isLocked(page, kSwitch), blank);
        QVERIFY(pages().isLocked(page, 1));
        QCOMPARE(pages().backColour(page, 1), kFormColour);
    }

    QCOMPARE(heading(m_screen->surchargeGrid(), 1), ftConfig4(10));
    QCOMPARE(heading(m_screen->surchargeGrid(), 2), ftConfig4(15));
    QCOMPARE(heading(m_screen->surchargeGrid(), 3), ftConfig4(17) + QStringLiteral(" [%]"));
    const QStringList labels = {text(u"E210", 1), ftConfig4(13), ftConfig4(14), ftConfig4(18)};
    // The rows do not follow the numbers of the members: row 1 shows ZuschlagWert3 (18), row 2
    // ZuschlagWert2 (3), row 3 ZuschlagWert1 (2) and row 4 ZuschlagWert4 (8). The texts of rows 1
    // and 2, by contrast, are ZuschlagText[1] and ZuschlagText[2].
    const QStringList values = {QStringLiteral("18"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("8")};
    for (int row = 1; row <= C210SkontoScreen::kSurcharges; ++row) {
        QCOMPARE(surcharges().text(row, 1), labels[row - 1]);
        QCOMPARE(surcharges().text(row, kValue), values[row - 1]);
        // The first text is locked because it follows from the kind; its percentage can still be
        // edited like the others.
        QCOMPARE(surcharges().isLocked(row, kText), row == 1);
        QVERIFY(!surcharges().isLocked(row, kValue));
    }
    QCOMPARE(surcharges().text(1, kText), text(u"E210", 10));
    QCOMPARE(surcharges().text(2, kText), config.ZuschlagText[2]);
    QCOMPARE(surcharges().backColour(1, kText), kFormColour);

    QCOMPARE(heading(m_screen->switchGrid(), 1), text(u"C210", 3));
    QCOMPARE(heading(m_screen->switchGrid(), 2), text(u"C210", 4));
    QCOMPARE(switches().text(3, 1), QStringLiteral("E180: ") + text(u"C210", 7));
    QCOMPARE(switches().text(5, 1), text(u"C210", 9));
    for (int row = 1; row <= C210SkontoScreen::kSwitches; ++row) {
        QCOMPARE(switches().isChecked(row, kSwitch), row == 1 || row == 3);
        // Switch 5 is set by the kind and not by hand, hence locked.
        QCOMPARE(switches().isLocked(row, kSwitch), row == 5);
    }
    // The label exists without the special option too, but stays empty.
    QCOMPARE(m_screen->findChild<QLabel *>(QStringLiteral("specialOptionNotice"))->text(), QString());

    // The frame, the three grids and the notice stand below each other, each grid
    // showing all its rows.
    const QList<QWidget *> stack = {frame, m_screen->pageGrid(), m_screen->surchargeGrid(),
                              m_screen->switchGrid(),
                              m_screen->findChild<QLabel *>(QStringLiteral("specialOptionNotice"))};
    // The top of each widget must lie at or below the bottom of the one before it.
    for (int i = 1; i < stack.size(); ++i)
        QVERIFY2(stack[i]->geometry().top() >= stack[i - 1]->geometry().bottom(), qPrintable(QString::number(i)));
    // The length of the vertical header is the sum of the row heights; if it fits into the
    // viewport, no row has to be scrolled into view.
    for (Grid *grid : {m_screen->pageGrid(), m_screen->surchargeGrid(), m_screen->switchGrid()})
        QVERIFY2(grid->verticalHeader()->length() <= grid->viewport()->height(), qPrintable(grid->objectName()));

    const ScreenToolbar *toolbar = m_screen->toolbar();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), config.IndividualDialogName[9]);
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), text(u"C00", 18));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(),
             m_bench->session().texts.ftConfig(1, 36) + QStringLiteral(" : ") + config.IndividualDialogZeile[0][1]);
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), text(u"C210", 2));
    // The toolbar answers with null for a key it does not have: this screen cannot print.
    QVERIFY(!toolbar->action(QStringLiteral("print")));

    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    QTextBrowser expected;
    expected.setHtml(HelpPanel::pageHtml(m_bench->session().state, QStringLiteral("C210"), 1));
    // Keeps two empty pages from comparing equal.
    QVERIFY(!expected.toPlainText().isEmpty());
    QCOMPARE(panel->view()->toPlainText(), expected.toPlainText());
}

void TestC210SkontoScreen::storedKindWithoutItsOption_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<int>("kindSwitch");
    // The same kind with the fifth switch off and on: for this kind either state is kept, so the
    // screen must not derive the switch.
    QTest::newRow("Individual, switch off") << "Individual" << 2 << 0;
    QTest::newRow("Individual, switch on") << "Individual" << 2 << 1;
    // A kind none of the buttons stands for leaves all of them unselected.
    QTest::newRow("unknown kind") << "Prozent" << -1 << 1;
}

// Option 2 cannot be chosen but shows a stored "Individual"; neither it nor an
// unknown kind changes the kind, its text or the fifth switch.
void TestC210SkontoScreen::storedKindWithoutItsOption()
{
    QFETCH(QString, kind);
    QFETCH(int, selected);
    QFETCH(int, kindSwitch);
    // A text of the firm's own, which would be lost if the screen replaced it with the standard
    // text of a kind.
    const QString ownText = QStringLiteral("Individuell kalkuliert");
    m_bench->config().GewinnArt = kind;
    m_bench->config().ZuschlagText[1] = ownText;
    m_bench->session().users.SurchargeSwitch[5] = qint16(kindSwitch);
    openScreen();
    // With selected at -1 the comparison is false for all three buttons, so none may be checked.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(option(k)->isChecked(), k == selected);
    QVERIFY(!option(2)->isEnabled());
    // Only "Individual" disables the page grid; an unknown kind leaves it usable.
    QCOMPARE(m_screen->pageGrid()->isEnabled(), selected != 2);
    QVERIFY(m_screen->surchargeGrid()->isEnabled() && m_screen->switchGrid()->isEnabled());
    QCOMPARE(surcharges().text(1, kText), ownText);
    QCOMPARE(switches().isChecked(5, kSwitch), kindSwitch == 1);

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->bench.startMenus, 1);
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.GewinnArt, kind);
    QCOMPARE(fresh.ZuschlagText[1], ownText);
    // The test sets ZuschlagText[1] only; saving carries the same text over into
    // GewinnBezeichnung.
    QCOMPARE(fresh.GewinnBezeichnung, ownText);
    QCOMPARE(readUsers().SurchargeSwitch[5], qint16(kindSwitch));
}

void TestC210SkontoScreen::kindChangeUpdatesTheScreen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("captionEntry"); // of block E210
    QTest::addColumn<int>("textEntry");
    QTest::addColumn<int>("kindSwitch");
    // DB goes with caption 1, text 10 and the fifth switch off, Gewinn with caption 2, text 11 and
    // the switch on. Each row changes from one set to the other.
    QTest::newRow("DB to Gewinn") << "DB" << 1 << "Gewinn" << 2 << 11 << 1;
    QTest::newRow("Gewinn to DB") << "Gewinn" << 0 << "DB" << 1 << 10 << 0;
}

void TestC210SkontoScreen::kindChangeUpdatesTheScreen()
{
    QFETCH(QString, stored);
    QFETCH(int, clicked);
    QFETCH(QString, kind);
    QFETCH(int, captionEntry);
    QFETCH(int, textEntry);
    QFETCH(int, kindSwitch);
    m_bench->config().GewinnArt = stored;
    openScreen();
    // Before the click the switch shows the state of the stored kind. In the row "Gewinn to DB" it
    // is ticked although init() left it at 0, so the screen has set it on opening.
    QCOMPARE(switches().isChecked(5, kSwitch), kindSwitch != 1);
    QTest::mouseClick(option(clicked), Qt::LeftButton);

    QVERIFY(option(clicked)->isChecked());
    // The click changes the record at once, before any leaving key.
    QCOMPARE(m_bench->config().GewinnArt, kind);
    const QString caption = text(u"E210", captionEntry);
    const QString profitText = text(u"E210", textEntry);
    QCOMPARE(heading(m_screen->pageGrid(), 1), ftConfig4(9) + QLatin1Char(' ') + caption);
    QCOMPARE(surcharges().text(1, 1), caption);
    QCOMPARE(surcharges().text(1, kText), profitText);
    QCOMPARE(switches().isChecked(5, kSwitch), kindSwitch == 1);
    // A switch set by hand, to be saved beside the one that follows the kind.
    toggleCell(*m_screen->switchGrid(), 2, kSwitch);

    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C300")});
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.GewinnArt, kind);
    QCOMPARE(fresh.ZuschlagText[1], profitText);
    QCOMPARE(fresh.GewinnBezeichnung, profitText);
    QCOMPARE(m_bench->file(3)[432], profitText);
    const UserList users = readUsers();
    QCOMPARE(users.SurchargeSwitch[5], qint16(kindSwitch));
    // Switch 2 was ticked above; 1 and 4 must come back as init() set them.
    QCOMPARE(users.SurchargeSwitch[2], qint16(1));
    QCOMPARE(users.SurchargeSwitch[1], qint16(1));
    QCOMPARE(users.SurchargeSwitch[4], qint16(0));
}

void TestC210SkontoScreen::pageSwitchesAreSaved_data()
{
    // Without the option, pages 1 and 2 change places: page 1 goes on and page 2 off. The click on
    // page 4 has no effect because its cell is locked, and its stored 1 is saved as 0.
    QTest::addColumn<bool>("special");
    QTest::addColumn<QString>("shownAfterClicks");
    QTest::addColumn<QString>("saved");
    // Stored 01011010; the clicks go to pages 1, 2 and 4.
    QTest::newRow("special option off") << false << "10001010" << "10001010";
    // With the option all pages but the blank one appear ticked and locked, so the clicks change
    // nothing. That display is not saved: the stored 01011010 returns, page 4 included.
    QTest::newRow("special option on") << true << "11101111" << "01011010";
}

// Page 4 is saved as 0 unless the special option leaves every page as stored.
void TestC210SkontoScreen::pageSwitchesAreSaved()
{
    QFETCH(bool, special);
    QFETCH(QString, shownAfterClicks);
    QFETCH(QString, saved);
    const QList<bool> stored = pageSwitches(QStringLiteral("01011010"));
    CalcConfig &config = m_bench->config();
    // Must be set before the screen opens, as locks and ticks are checked straight after that.
    config.OptionDBin100 = special ? 1 : 0;
    for (int page = 1; page <= C210SkontoScreen::kPages; ++page)
        config.ZuschlagVorgabe[page] = stored[page - 1] ? 1 : 0;
    openScreen();
    for (int page = 1; page <= C210SkontoScreen::kPages; ++page)
        QCOMPARE(pages().isLocked(page, kSwitch), special || page == kBlankPage);
    for (int page : {1, 2, kBlankPage})
        toggleCell(*m_screen->pageGrid(), page, kSwitch);
    const QList<bool> shown = pageSwitches(shownAfterClicks);
    for (int page = 1; page <= C210SkontoScreen::kPages; ++page)
        QCOMPARE(pages().isChecked(page, kSwitch), shown[page - 1]);

    pressKey(*m_screen, QStringLiteral("up"));
    const CalcConfig fresh = m_bench->readBack();
    const QList<bool> expected = pageSwitches(saved);
    for (int page = 1; page <= C210SkontoScreen::kPages; ++page)
        QCOMPARE(fresh.ZuschlagVorgabe[page], expected[page - 1] ? 1.0 : 0.0);
}

// A stored "Gewinn" gives way to DB, which cannot be changed while the option is on.
void TestC210SkontoScreen::specialOptionFixesTheKind()
{
    m_bench->config().OptionDBin100 = 1;
    m_bench->config().GewinnArt = QStringLiteral("Gewinn");
    // The value that goes with Gewinn. It has to drop to 0 together with the kind.
    m_bench->session().users.SurchargeSwitch[5] = 1;
    openScreen();
    QVERIFY(option(0)->isChecked());
    QVERIFY(!m_screen->findChild<QGroupBox *>(QStringLiteral("Art"))->isEnabled());
    QVERIFY(!option(1)->isEnabled() && !option(2)->isEnabled());
    QCOMPARE(m_screen->findChild<QLabel *>(QStringLiteral("specialOptionNotice"))->text(),
             QStringLiteral("Sonderoption DB in 100 aktiviert!"));
    QCOMPARE(surcharges().text(1, kText), text(u"E210", 10));
    QVERIFY(!switches().isChecked(5, kSwitch));
    // The button is disabled, so a click must not take the selection away from DB.
    QTest::mouseClick(option(1), Qt::LeftButton);
    QVERIFY(option(0)->isChecked());

    pressKey(*m_screen, QStringLiteral("back"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C209")});
    const CalcConfig fresh = m_bench->readBack();
    // The replaced kind is also what gets saved: leaving the screen overwrites the stored "Gewinn"
    // for good.
    QCOMPARE(fresh.GewinnArt, QStringLiteral("DB"));
    QCOMPARE(fresh.GewinnBezeichnung, text(u"E210", 10));
    QCOMPARE(fresh.OptionDBin100, 1.0);
    QCOMPARE(readUsers().SurchargeSwitch[5], qint16(0));
}

// Each row names the grid row, the member behind it and the line of file 3 that holds it. The
// saved text is the file's number form: decimal point, no grouping, no zero before the point.
void TestC210SkontoScreen::surchargeValuesAreStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before"); // NAME=VALUE, or nothing
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // nothing typed when null
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("line");
    QTest::newRow("profit 2,5") << 1 << "" << "18" << "2,5" << "ZuschlagWert3" << "2.5" << 382;
    // The typed number itself, not its nearest single, in a 64-bit member.
    QTest::newRow("commission 7,3") << 2 << "" << "3" << "7,3" << "ZuschlagWert2" << "7.3" << 381;
    // The point is the German thousands separator here and the comma the decimal one, so 1.250,5
    // is read as 1250.5.
    QTest::newRow("commission with thousands") << 2 << "" << "3" << "1.250,5" << "ZuschlagWert2" << "1250.5" << 381;
    // An emptied cell is saved as 0. The typed text is empty but not null, so the test really
    // clears the cell.
    QTest::newRow("discount emptied") << 3 << "" << "2" << "" << "ZuschlagWert1" << "0" << 380;
    QTest::newRow("discount negative") << 3 << "" << "2" << "-0,75" << "ZuschlagWert1" << "-.75" << 380;
    // Input that is not entirely a number keeps the former value: both "acht" and "12%" leave the
    // 8, and the 12 is not picked out.
    QTest::newRow("general surcharge no number") << 4 << "" << "8" << "acht" << "ZuschlagWert4" << "8" << 383;
    QTest::newRow("general surcharge with a sign after") << 4 << "" << "8" << "12%" << "ZuschlagWert4" << "8" << 383;
    // A null text means nothing is typed. The stored 2.375 must pass through display and saving
    // without being rounded to two decimals.
    QTest::newRow("untouched keeps its digits") << 3 << "ZuschlagWert1=2.375" << "2,375" << QString()
                                                << "ZuschlagWert1" << "2.375" << 380;
    // 0.1 has no exact binary form. It must appear as 0,1 and return as .1, without the stray
    // digits of a single.
    QTest::newRow("untouched single below 1") << 1 << "ZuschlagWert3=0.1" << "0,1" << QString() << "ZuschlagWert3"
                                              << ".1" << 382;
}

// Percentages typed with the regional separators reach file 3 in the
// locale-independent form.
void TestC210SkontoScreen::surchargeValuesAreStored()
{
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, member);
    QFETCH(QString, saved);
    QFETCH(int, line);
    if (!before.isEmpty())
        QVERIFY(AssignCalcConfigValue(m_bench->config(), before).status == AssignmentStatus::Ok);
    openScreen();
    QCOMPARE(surcharges().text(row, kValue), shown);
    if (!typed.isNull())
        QVERIFY(typeIntoCell(*m_screen->surchargeGrid(), row, kValue, typed));

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->file(3)[line - 1], QStringLiteral("\"%1\"").arg(saved));
    // Looks the member up by its name, so one test body serves all rows; the value read back must
    // give the same text as the file.
    const MemberAccess<CalcConfig> access = FindCalcConfigMember(MemberPath(member)).access;
    QCOMPARE(MemberText(access.cref(m_bench->readBack())), saved);
}

void TestC210SkontoScreen::leavingKeysSaveAndOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C209";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C300";
}

// Every leaving key writes the six files and the user file with every user.
void TestC210SkontoScreen::leavingKeysSaveAndOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    ProgramState &state = m_bench->session().state;
    // Two different numbers other than 1, so that both a reset and a mix-up of the two would be
    // noticed.
    state.TabellenNr = 5;
    state.TextBlockNr = 7;
    // Goes into a field outside the surcharges. Its return from disk shows that the record is
    // saved beyond the values this screen edits.
    const QString marker = QStringLiteral("C210 %1").arg(key);
    m_bench->config().LetzteNeurechnung = marker;
    // A copy made before the screen opens, for comparing the users after saving.
    const UserList before = m_bench->session().users;
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->surchargeGrid(), 2, kText, QStringLiteral("Vertreterprovision")));
    toggleCell(*m_screen->switchGrid(), 4, kSwitch);
    pressKey(*m_screen, key);

    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    // Only the way to the master data sets both numbers to 1; "back" and "up" leave 5 and 7 alone.
    const bool toMasterData = target == u"C300";
    QCOMPARE(state.TabellenNr, qint16(toMasterData ? 1 : 5));
    QCOMPARE(state.TextBlockNr, qint16(toMasterData ? 1 : 7));
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.ZuschlagText[2], QStringLiteral("Vertreterprovision"));
    QCOMPARE(fresh.LetzteNeurechnung, marker);
    const UserList users = readUsers();
    QCOMPARE(users.SurchargeSwitch[4], qint16(1));
    QCOMPARE(users.UserCount, before.UserCount);
    // Saving the switches rewrites the user file, so the users themselves must survive unchanged.
    // They are numbered from 1.
    for (int i = 1; i <= before.UserCount; ++i)
        QVERIFY(users.user(i) == before.user(i));
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
    // A successful save asks and reports nothing.
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

void TestC210SkontoScreen::helpKeyOpensThePage()
{
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C210_Zuschlaege.html"))});
    QVERIFY(m_screen->isVisible());
}

void TestC210SkontoScreen::writeFailureKeepsTheScreenOpen_data()
{
    QTest::addColumn<QString>("file");
    // The second column is the bare file name that the error message has to contain.
    QTest::addColumn<QString>("named");
    QTest::newRow("configuration file 3") << kFile3 << "BRESOL20_CFG_03.cfg";
    QTest::newRow("user file") << kUserFile << "tarvin_10.cfg";
}

// A folder in the file's place cannot be replaced. The configuration is written
// before the user file; a failure stops there and the next leaving key saves again.
void TestC210SkontoScreen::writeFailureKeepsTheScreenOpen()
{
    QFETCH(QString, file);
    QFETCH(QString, named);
    const TestDataRoot &root = m_bench->installed.root;
    // Read before the file is replaced by a folder, to show later that a failed configuration save
    // did not reach it.
    const QByteArray userFileBefore = root.readBytes(kUserFile);
    const QString path = root.path(file);
    // The file has to go first, because a folder cannot be created under a name that is taken.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->surchargeGrid(), 2, kText, QStringLiteral("Vertreterprovision")));
    toggleCell(*m_screen->switchGrid(), 4, kSwitch);
    pressKey(*m_screen, QStringLiteral("next"));

    // One failure gives one message: the save stops at the first file it cannot write.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY2(m_bench->bench.prompter.asked().first().text.contains(named),
             qPrintable(m_bench->bench.prompter.asked().first().text));
    // No target opens, and screen and help panel stay, so the edits are still there for another
    // attempt.
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->bench.area));
    // With file 3 blocked, the user file must be byte for byte the old one. With the user file
    // blocked, the configuration has already been written and holds the new text.
    if (file == kFile3)
        QCOMPARE(root.readBytes(kUserFile), userFileBefore);
    else
        QCOMPARE(m_bench->readBack().ZuschlagText[2], QStringLiteral("Vertreterprovision"));

    // Clears the way for the second attempt, which then has to create the file anew.
    QVERIFY(QDir(path).removeRecursively());
    pressKey(*m_screen, QStringLiteral("next"));
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C300")});
    // Still the one message from the first attempt; the second save went through without another.
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QCOMPARE(m_bench->readBack().ZuschlagText[2], QStringLiteral("Vertreterprovision"));
    // The tick made before the failure is saved now, although it was not entered again.
    QCOMPARE(readUsers().SurchargeSwitch[4], qint16(1));
}

// With TARVIN_SCREENSHOT_DIR set, the screen beside its help panel is saved there
// as c210-de.png.
void TestC210SkontoScreen::screenshotWhenAsked()
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    // QSKIP ends the test here and reports it as skipped, so ordinary runs leave no picture.
    if (folder.isEmpty())
        QSKIP("TARVIN_SCREENSHOT_DIR is not set");
    openScreen();
    // Lets pending layout and paint events run before the area is captured.
    QApplication::processEvents();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_bench->bench.area.grab().save(QDir(folder).filePath(QStringLiteral("c210-de.png"))));
}

// The firm's own grid separators ("." and "," on a German system) do not change
// how the percentages, held in text cells, are shown and read.
void TestC210SkontoScreen::percentagesInTheRegionalFormWhateverTheFirmsSeparators()
{
    // Read with the firm's separators, the "2,5" typed below would have a thousands comma and
    // could end up as 25.
    for (const char *assignment :
         {"SpezielleGridVorgaben=1", "Dezimaltrennung=.", "TausenderTrennung=,", "ZuschlagWert1=2.375"})
        QVERIFY(AssignCalcConfigValue(m_bench->config(), QString::fromLatin1(assignment)).status
                == AssignmentStatus::Ok);
    openScreen();
    // Shows the comma and all three decimals even though the firm's decimal separator is a point.
    QCOMPARE(surcharges().text(3, kValue), QStringLiteral("2,375"));
    QVERIFY(typeIntoCell(*m_screen->surchargeGrid(), 1, kValue, QStringLiteral("2,5")));
    pressKey(*m_screen, QStringLiteral("up"));
    // 2.5 is exact in binary, so comparing a single for equality is sound here.
    QCOMPARE(m_bench->readBack().ZuschlagWert3, 2.5f);
}

// Supplies main() for this test program; the moc output is included because the Q_OBJECT class has
// no header of its own.
QTEST_MAIN(TestC210SkontoScreen)
#include "tst_c210skontoscreen.moc"
