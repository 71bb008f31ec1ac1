/*
 * Opens the C150 screen on a test bench, works its widgets and checks the result in memory and on
 * disk. A test edits the bench's configuration first, since the widgets are filled from it at
 * opening, then calls openScreen(), and only then uses the widget helpers, which go through
 * m_screen. Pressing back, up or next writes the files. After that file1() gives the raw lines and
 * readBack() a newly read configuration, so writing and reading are checked apart.
 */
#include "calcconfig/calcconfigfiles.h"
#include "common/ui/screentoolbar.h"
#include "projectsettings/ui/c150einblattsetupscreen.h"

#include "configscreenbench.h"
#include "widgetlookup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

const QString kFile1 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg");
// Switch k is at index 102 + k - 1, so switch 25 is at index 126, just before the free texts,
// which start at 127.
constexpr int kFirstSwitchLine = 102; // 0-based: line 103 holds EinBlattLayout[1]
// Position block n is at index 96 + n, with n counted from 0: block 4 is at index 100.
constexpr int kFirstPositionLine = 96; // line 97 holds E101Eingabezeilen[0]
constexpr int kColourLine = 132;

// The check box of EinBlattLayout[k] by the name of its control.
const QHash<int, QString> kSwitchNames = {
    {1, "Fertigung(4)"},      {2, "Fertigung(5)"},      {3, "Fertigung(6)"},      {4, "Fertigung(8)"},
    {5, "Fertigung(0)"},      {6, "Fertigung(1)"},      {7, "Fertigung(7)"},      {8, "Fertigung(9)"},
    {9, "Fertigung(10)"},     {10, "Fertigung(2)"},     {11, "Fertigung(3)"},     {12, "WeitereKosten(0)"},
    {13, "WeitereKosten(1)"}, {14, "WeitereKosten(2)"}, {15, "WeitereKosten(6)"}, {16, "WeitereKosten(3)"},
    {17, "WeitereKosten(4)"}, {18, "WeitereKosten(5)"}, {19, "Info(0)"},          {20, "Info(1)"},
    {21, "Info(2)"}};

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each of its data rows, so
// no test can build on the configuration or files another one left.
class TestC150EinBlattSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsCaptions();
    void opensWithTheStoredSwitches();
    void toolbarAlwaysHasTheLargePictures();
    void positionLists_data();
    void positionLists();
    void chosenPositionsAreTakenAtOnce();
    void checkedBoxesAreStored();
    void literkostenAndSwitches22To25StayOff();
    void freeTextsAreStoredTrimmed_data();
    void freeTextsAreStoredTrimmed();
    void lineColours_data();
    void lineColours();
    void blackIsFoundByItsNumber_data();
    void blackIsFoundByItsNumber();
    void unknownColourIsKept();
    void leavingKeysOpenTheirScreens_data();
    void leavingKeysOpenTheirScreens();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen();

private:
    C150EinBlattSetupScreen *openScreen();
    QCheckBox *switchBox(int k) const;
    QComboBox *positions(int block) const;
    QRadioButton *colourOption(int option) const;
    void press(const QString &key) { pressKey(*m_screen, key); }
    CalcConfig readBack() { return m_chain->readBack(); }
    QStringList file1() const { return m_chain->file(1); }

    std::unique_ptr<ConfigScreenBench> m_chain;
    // Points to the screen opened last. cleanup() does not reset it, so a test must call
    // openScreen() before it reads a widget or presses a key.
    C150EinBlattSetupScreen *m_screen = nullptr;
};

// The demo firm QZ_FIRM01 (blue lines, surcharges "Provision", "Skonto",
// "Verwaltung/Vertrieb"), with C101 and C200 standing in beside C150.
void TestC150EinBlattSetupScreen::init()
{
    // The keys "back" and "next" lead to these two. "up" leads to the start menu, which the bench
    // counts in startMenus.
    m_chain = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C101"), QStringLiteral("C200")});
    QVERIFY(m_chain->bench.exposed());
}

void TestC150EinBlattSetupScreen::cleanup()
{
    m_chain.reset();
}

C150EinBlattSetupScreen *TestC150EinBlattSetupScreen::openScreen()
{
    m_screen = m_chain->open<C150EinBlattSetupScreen>();
    return m_screen;
}

QCheckBox *TestC150EinBlattSetupScreen::switchBox(int k) const
{
    // The map covers 1 to 21 only, as switches 22 to 25 have no box. findChild() gives null when
    // no check box has the name, so a control renamed in the screen must be renamed in
    // kSwitchNames too.
    return m_screen->findChild<QCheckBox *>(kSwitchNames.value(k));
}

QComboBox *TestC150EinBlattSetupScreen::positions(int block) const
{
    return m_screen->findChild<QComboBox *>(QStringLiteral("AuswahlPositionen(%1)").arg(block));
}

QRadioButton *TestC150EinBlattSetupScreen::colourOption(int option) const
{
    return m_screen->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(option));
}

void TestC150EinBlattSetupScreen::opensWithItsCaptions()
{
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C150: Setup: 1-Blatt"));
    QVERIFY(m_screen->subWindow()->isMaximized());
    QCOMPARE(m_chain->bench.menus.calls, QStringList{QStringLiteral("disable")});
    const QStringList frames = textsOf<QGroupBox>(*m_screen);
    for (const QString &title : {QStringLiteral(""), QStringLiteral("Herstellkosten"), QStringLiteral("Weitere Kosten"),
                                 QStringLiteral("Zuschl\u00E4ge"), QStringLiteral("Informationen"), QStringLiteral("Linienfarbe")})
        QVERIFY2(frames.contains(title), qPrintable(title));

    // Boxes 16 to 18 carry the demo firm's surcharge names, so these three captions depend on its
    // data.
    const QHash<int, QString> captions = {{1, QStringLiteral("Materialkosten")},
                                          {3, QStringLiteral("- Literkosten")},
                                          {5, QStringLiteral("Spritzgie\u00DFen")},
                                          {8, QStringLiteral("- Verschlei\u00DF")},
                                          {15, QStringLiteral("Gewinn")},
                                          {16, QStringLiteral("Provision")},
                                          {17, QStringLiteral("Skonto")},
                                          {18, QStringLiteral("Verwaltung/Vertrieb")},
                                          {19, QStringLiteral("Los-/Staffelmengen")},
                                          {20, QStringLiteral("Mengenanalyse")},
                                          {21, QStringLiteral("Kostenstruktur (Diagramm)")}};
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        QCOMPARE(switchBox(it.key())->text(), it.value());
    // The total rules out further boxes for switches 22 to 25.
    QCOMPARE(textsOf<QCheckBox>(*m_screen).size(), 21);
    QCOMPARE(positions(2)->count(), 4);
    QCOMPARE(positions(2)->itemText(3), QStringLiteral("4 Pos."));
    QCOMPARE(positions(2)->placeholderText(), QStringLiteral("xPos. (1-4)"));
    for (int option = 0; option < 9; ++option)
        QCOMPARE(colourOption(option)->text(), QStringLiteral("------"));

    ScreenToolbar *toolbar = m_screen->toolbar();
    const Session &s = m_chain->session();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), s.config.IndividualDialogName[9]);
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Zur\u00FCck zum Startmen\u00FC"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(),
             s.texts.ftConfig(1, 36) + QStringLiteral(" : ") + s.config.IndividualDialogZeile[0][1]);
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("Online-Hilfe \u00F6ffnen"));
    // Guards the comparison of the "back" tip above, which two empty texts would also pass.
    QVERIFY(!s.config.IndividualDialogName[9].isEmpty());
    // No close box: only the toolbar leaves the screen.
    QVERIFY(!m_screen->subWindow()->close());
    QVERIFY(m_screen->isVisible());
}

void TestC150EinBlattSetupScreen::opensWithTheStoredSwitches()
{
    // Switches 1 and 3 get the opposite of what the screen enforces: 1 is on, 3 is off, and the
    // user can change neither.
    CalcConfig &config = m_chain->config();
    config.EinBlattLayout[1] = 0;
    config.EinBlattLayout[3] = 1;
    config.EinBlattText[2] = QStringLiteral("  zzgl. MwSt.  ");
    openScreen();
    QVERIFY(switchBox(1)->isChecked());
    QVERIFY(!switchBox(1)->isEnabled());
    QVERIFY(!switchBox(3)->isChecked());
    QVERIFY(!switchBox(3)->isEnabled());
    // Opening alone corrects the stored 1 in memory, before a key is pressed.
    QCOMPARE(config.EinBlattLayout[3], 0.0);
    for (int k = 4; k <= 21; ++k)
        QCOMPARE(switchBox(k)->isChecked(), config.EinBlattLayout[k] == 1);
    QVERIFY(!switchBox(9)->isChecked());
    QVERIFY(switchBox(17)->isChecked());
    QCOMPARE(findLineEdit(*m_screen, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Preise netto ab Werk"));
    // Text1 counts from 0 and EinBlattText from 1, so EinBlattText[2] is in Text1(1), with its
    // outer blanks gone.
    QCOMPARE(findLineEdit(*m_screen, QStringLiteral("Text1(1)"))->text(), QStringLiteral("zzgl. MwSt."));
    QVERIFY(colourOption(1)->isChecked());
    QCOMPARE(colourOption(1)->accessibleName(), QStringLiteral("blue"));
}

void TestC150EinBlattSetupScreen::toolbarAlwaysHasTheLargePictures()
{
    // The screen does not follow the session's icon size: with 0 stored, the icons are still 30 by
    // 30.
    m_chain->session().state.ToolbarIconSize = 0;
    openScreen();
    QCOMPARE(m_screen->toolbar()->iconSize(), QSize(30, 30));
}

void TestC150EinBlattSetupScreen::positionLists_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("written");
    // Below 1 the screen shows and writes 1. From 1 to 4 the index is the value less 1, so 3 gives
    // index 2. Values such as 7 or 2.5 match no entry, give index -1 and are written back as they
    // were.
    QTest::newRow("0 for Entwicklung becomes 1") << 2 << 0.0 << 0 << "\"1\"";
    QTest::newRow("negative becomes 1") << 0 << -2.0 << 0 << "\"1\"";
    QTest::newRow("3 stays") << 1 << 3.0 << 2 << "\"3\"";
    QTest::newRow("4 stays") << 4 << 4.0 << 3 << "\"4\"";
    QTest::newRow("7 shows no choice and is kept") << 3 << 7.0 << -1 << "\"7\"";
    QTest::newRow("2.5 shows no choice and is kept") << 3 << 2.5 << -1 << "\"2.5\"";
}

void TestC150EinBlattSetupScreen::positionLists()
{
    QFETCH(int, block);
    QFETCH(double, stored);
    QFETCH(int, shownIndex);
    QFETCH(QString, written);
    m_chain->config().E101Eingabezeilen[block] = stored;
    openScreen();
    QCOMPARE(positions(block)->currentIndex(), shownIndex);
    if (shownIndex < 0)
        QCOMPARE(positions(block)->currentText(), QString());
    press(QStringLiteral("next"));
    QCOMPARE(file1()[kFirstPositionLine + block], written);
    // Strips the quotes before converting: 2.5 in its quotes has 5 characters, and mid(1, 3)
    // leaves 2.5.
    QCOMPARE(readBack().E101Eingabezeilen[block], written.mid(1, written.size() - 2).toDouble());
}

void TestC150EinBlattSetupScreen::chosenPositionsAreTakenAtOnce()
{
    // No entry stands for 9, so the list opens with index -1 and the first Key_Down lands on index
    // 0, which stores 1.
    m_chain->config().E101Eingabezeilen[3] = 9;
    openScreen();
    QComboBox *list = positions(3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(m_chain->config().E101Eingabezeilen[3], 1.0);
    list->setCurrentIndex(3);
    QCOMPARE(m_chain->config().E101Eingabezeilen[3], 4.0);
    positions(0)->setCurrentIndex(1);
    QCOMPARE(m_chain->config().E101Eingabezeilen[0], 2.0);
    press(QStringLiteral("up"));
    const CalcConfig fresh = readBack();
    QCOMPARE(fresh.E101Eingabezeilen[3], 4.0);
    QCOMPARE(fresh.E101Eingabezeilen[0], 2.0);
}

void TestC150EinBlattSetupScreen::checkedBoxesAreStored()
{
    openScreen();
    const QList<int> toggled = {2, 9, 16, 17, 20, 21};
    for (int k : toggled)
        switchBox(k)->click();
    // Only 1 to 21 are filled from the boxes. 22 to 25 keep their starting value, which has to
    // compare as 0, the value the screen writes for them.
    IndexedArray<double, 1, 25> expected;
    for (int k = 1; k <= 21; ++k)
        expected[k] = switchBox(k)->isChecked() ? 1 : 0;
    // The expected values come from the boxes themselves, so these two lines prove that the clicks
    // took effect: 9 started off and 17 started on.
    QCOMPARE(expected[9], 1.0);
    QCOMPARE(expected[17], 0.0);
    press(QStringLiteral("next"));

    const QStringList lines = file1();
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(lines[kFirstSwitchLine + k - 1], expected[k] == 1 ? QStringLiteral("\"1\"") : QStringLiteral("\"0\""));
    QCOMPARE(readBack().EinBlattLayout, expected);
}

void TestC150EinBlattSetupScreen::literkostenAndSwitches22To25StayOff()
{
    CalcConfig &config = m_chain->config();
    // All 25 start on, so a 0 in the result can only come from the screen.
    for (int k = 1; k <= 25; ++k)
        config.EinBlattLayout[k] = 1;
    openScreen();
    switchBox(3)->click(); // disabled: the click does nothing
    switchBox(1)->click();
    press(QStringLiteral("next"));

    const CalcConfig fresh = readBack();
    QCOMPARE(fresh.EinBlattLayout[1], 1.0);
    QCOMPARE(fresh.EinBlattLayout[3], 0.0);
    // These have no box, and saving writes them as 0 although 1 was stored.
    for (int k = 22; k <= 25; ++k)
        QCOMPARE(fresh.EinBlattLayout[k], 0.0);
    QCOMPARE(fresh.EinBlattLayout[21], 1.0);
}

void TestC150EinBlattSetupScreen::freeTextsAreStoredTrimmed_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks around") << 0 << "  Preise ab Werk  " << "Preise ab Werk";
    QTest::newRow("emptied") << 3 << "" << "";
    // Quotes and commas inside are neither doubled nor escaped: the line is the text with one
    // quote put before and one after it.
    QTest::newRow("comma and quote inside") << 2 << "Basis 01/2026, \"fest\"" << "Basis 01/2026, \"fest\"";
}

void TestC150EinBlattSetupScreen::freeTextsAreStoredTrimmed()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    openScreen();
    QLineEdit *edit = findLineEdit(*m_screen, QStringLiteral("Text1(%1)").arg(box));
    // Clears the stored text first. In the row "emptied" keyClicks() types nothing and the Delete
    // key does the whole job.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    press(QStringLiteral("back"));

    // Text1(0) is at index 127, right after switch 25, so Text1(3) is at 130.
    QCOMPARE(file1()[127 + box], QLatin1Char('"') + stored + QLatin1Char('"'));
    QCOMPARE(readBack().EinBlattText[box + 1], stored);
}

void TestC150EinBlattSetupScreen::lineColours_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("written");
    // The number carries red in its lowest byte, then green, then blue: dark orange is 192 + 64 *
    // 256 = 16576 and teal is 128 * 256 + 128 * 65536 = 8421376.
    QTest::newRow("red") << 0 << "255";
    QTest::newRow("dark orange") << 3 << "16576";
    QTest::newRow("teal") << 6 << "8421376";
    QTest::newRow("silver") << 7 << "12632256";
    QTest::newRow("black, kept as black by every reader") << 8 << "00";
}

// The chosen colour is written, read back and shown again at the next opening.
void TestC150EinBlattSetupScreen::lineColours()
{
    QFETCH(int, option);
    QFETCH(QString, written);
    openScreen();
    colourOption(option)->click();
    press(QStringLiteral("next"));
    QCOMPARE(file1()[kColourLine], QLatin1Char('"') + written + QLatin1Char('"'));

    // The second opening starts from what was read from the file, not from what the first screen
    // left in memory.
    m_chain->config() = readBack();
    QCOMPARE(MemberText(&m_chain->config().EinBlattLinienFarbe), written);
    openScreen();
    for (int other = 0; other < 9; ++other)
        QCOMPARE(colourOption(other)->isChecked(), other == option);
}

// Black as another program or an older version wrote it selects black too.
void TestC150EinBlattSetupScreen::blackIsFoundByItsNumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("0") << "0";
    QTest::newRow("00") << "00";
    QTest::newRow("with blanks") << " 00 ";
}

void TestC150EinBlattSetupScreen::blackIsFoundByItsNumber()
{
    QFETCH(QString, stored);
    // The match goes by the number and not by the text, so 0, 00 and 00 between blanks each select
    // option 8.
    m_chain->config().EinBlattLinienFarbe = stored;
    openScreen();
    for (int option = 0; option < 9; ++option)
        QCOMPARE(colourOption(option)->isChecked(), option == 8);
}

void TestC150EinBlattSetupScreen::unknownColourIsKept()
{
    // 128 is not among the nine colours. No option is shown as chosen, and saving keeps the
    // number, only without its outer blanks.
    m_chain->config().EinBlattLinienFarbe = QStringLiteral(" 128 ");
    openScreen();
    for (int option = 0; option < 9; ++option)
        QVERIFY(!colourOption(option)->isChecked());
    press(QStringLiteral("next"));
    QCOMPARE(file1()[kColourLine], QStringLiteral("\"128\""));
    const CalcConfig back = readBack();
    QCOMPARE(MemberText(&back.EinBlattLinienFarbe), QStringLiteral("128"));
}

void TestC150EinBlattSetupScreen::leavingKeysOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C101";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C200";
}

void TestC150EinBlattSetupScreen::leavingKeysOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    openScreen();
    press(key);
    // The start menu is not listed in opened but counted in startMenus, so it is translated to C01
    // to fit the target column.
    const QStringList opened = m_chain->bench.startMenus == 1 ? QStringList{QStringLiteral("C01")} : m_chain->opened;
    QCOMPARE(opened, QStringList{target});
    QVERIFY(!m_screen->isVisible());
    // The menus stay off until the screen opened closes.
    QCOMPARE(m_chain->bench.menus.calls, QStringList{QStringLiteral("disable")});
    QCOMPARE(file1().size(), 134);
}

void TestC150EinBlattSetupScreen::helpKeyOpensThePage()
{
    openScreen();
    press(QStringLiteral("help"));
    QCOMPARE(m_chain->urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.example/tarvin/C150-1-Blatt.html"))});
    QVERIFY(m_screen->isVisible());
}

void TestC150EinBlattSetupScreen::writeFailureKeepsTheScreenOpen()
{
    const QString path = m_chain->installed.root.path(kFile1);
    QVERIFY(QFile::remove(path));
    // A folder with the file's name now stands where the file belongs, so the write fails. The
    // file has to go first, since mkpath() cannot make a folder over it.
    QVERIFY(QDir().mkpath(path));
    openScreen();
    // Black differs from the demo firm's blue, so the last line of the test can tell that the
    // choice survived the failed save.
    colourOption(8)->click();
    press(QStringLiteral("next"));

    QCOMPARE(m_chain->bench.prompter.asked().size(), 1);
    QVERIFY(m_chain->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_01.cfg")));
    QVERIFY(m_chain->opened.isEmpty());
    QVERIFY(m_screen->isVisible());

    QVERIFY(QDir(path).removeRecursively());
    press(QStringLiteral("next"));
    QCOMPARE(m_chain->opened, QStringList{QStringLiteral("C200")});
    QCOMPARE(file1()[kColourLine], QStringLiteral("\"00\""));
}

// The class with Q_OBJECT stands in a .cpp file, so the generated .moc has to be included after
// it.
QTEST_MAIN(TestC150EinBlattSetupScreen)
#include "tst_c150einblattsetupscreen.moc"
