/*
 * Drives the start menu inside a real main window and checks what the user sees, what the session
 * holds and what reaches the disk. Each test gets a fresh installation, session and main form,
 * shows the menu through the form, then clicks buttons or changes a combo box and reads the
 * results back. Questions and messages go to the installation's prompter, where answers are queued
 * beforehand, and opened addresses go to a recorder. Session values that the menu should display
 * have to be set before it is shown.
 */
#include "app/ui/startform.h"
#include "app/ui/startmenue.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/windowscolour.h"

#include "installedsession.h"
#include "targetscreen.h"
#include "screenbench.h"
#include "widgetlookup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Object names of the menu bar's top-level actions. findChild matches case exactly, so the
// lower-case m in the second name matters; menusEnabled() uses each result without a null check.
const QStringList kTopMenus = {QStringLiteral("MDatei"), QStringLiteral("mFormteil"), QStringLiteral("Stammdaten"),
                               QStringLiteral("MDialog"), QStringLiteral("MOptionen"), QStringLiteral("MInfo")};

QStringList itemsOf(const QComboBox &choice)
{
    QStringList items;
    for (int i = 0; i < choice.count(); ++i)
        items << choice.itemText(i);
    return items;
}

} // namespace

// Qt Test runs the private slots in declaration order. init() and cleanup() surround each test
// function and, where a _data function exists, each of its rows, so no row sees the session
// changes of another. A QFETCH name has to match a column added in the _data function.
class TestStartMenue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shownWithMenusGreyedUntilMenu();
    void controlsShowTheDialogTexts_data();
    void controlsShowTheDialogTexts();
    void statusGrid_data();
    void statusGrid();
    void firmFolderChoiceRereadsTheFolder();
    void refusedFirmFolderFallsBackToFirm01();
    void languageChoiceSwitchesEverything();
    void unwritableFolderTableIsReported();
    void refreshTriggersNoReload();
    void endAnsweredNoKeepsTheStartMenu();
    void endAnsweredYesEndsWithoutWriting();
    void buttonsOpenTheirScreens_data();
    void buttonsOpenTheirScreens();
    void unregisteredTargetsAreDisabled();
    void helpButtons_data();
    void helpButtons();

private:
    StartMenue *showStartMenu();
    StartMenue *startMenu() const;
    bool menusEnabled() const;
    QPushButton *button(const QString &name) const;
    QComboBox *choice(const QString &name) const;
    GridModel &status() const;
    void createFirm03();

    // Lives as long as the test object, because the URL handlers keep pointing at it between
    // tests; init() empties its list.
    UrlRecorder m_urls;
    // Owns the session and prompter that the form works on, so it is created first and released
    // last.
    std::unique_ptr<InstalledSession> m_installed;
    std::unique_ptr<StartForm> m_form;
    std::unique_ptr<ScreenHost> m_host;
};

// Tests close and destroy main windows again and again, so closing the last one must not quit the
// application. The handlers divert QDesktopServices::openUrl for both schemes to the recorder's
// open slot, which keeps a browser from starting.
void TestStartMenue::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    for (const char *scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

void TestStartMenue::cleanupTestCase()
{
    for (const char *scheme : {"https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Builds the objects in order of dependence: installation, form on its session, then the host,
// which takes its area and navigator from the form. The user values give a single-user start;
// statusGrid() replaces them with its own.
void TestStartMenue::init()
{
    m_installed = std::make_unique<InstalledSession>();
    Session &session = m_installed->session;
    session.users.UserCount = 1;
    session.users.MultiUserMode = qint16(0);
    m_form = std::make_unique<StartForm>(session, m_installed->prompter);
    // A plain window state lets the fixed size apply, whatever state the form chose for itself.
    m_form->setWindowState(Qt::WindowNoState);
    m_form->resize(1000, 750);
    m_form->show();
    m_host = std::make_unique<ScreenHost>(
        ScreenHost{m_form->area(), *m_form, m_form->navigator(), m_installed->prompter});
    m_urls.opened.clear();
}

// Undoes init() with the form first, so that the form and its child windows go while the host,
// session and prompter they were given still exist. The installation has to be last.
void TestStartMenue::cleanup()
{
    m_form.reset();
    m_host.reset();
    m_installed.reset();
}

StartMenue *TestStartMenue::showStartMenu()
{
    m_form->showStartMenu();
    return startMenu();
}

// Finds the start menu by type among the children of the MDI area and returns null if none is
// open. A closed menu may remain there as a hidden child, so hidden ones are passed over.
// isHidden() looks at the sub-window's own state, whereas isVisible() would also be false when
// only the main window is hidden.
StartMenue *TestStartMenue::startMenu() const
{
    for (StartMenue *menu : m_form->area().findChildren<StartMenue *>()) {
        if (!menu->subWindow()->isHidden())
            return menu;
    }
    return nullptr;
}

// Counts the enabled top-level actions and returns true only when all six are on. A mixed state,
// say 4 of 6, logs a warning and returns false.
bool TestStartMenue::menusEnabled() const
{
    int enabled = 0;
    for (const QString &name : kTopMenus)
        enabled += m_form->findChild<QAction *>(name)->isEnabled() ? 1 : 0;
    if (enabled != 0 && enabled != kTopMenus.size())
        qWarning("the top-level menus are not switched together");
    return enabled == kTopMenus.size();
}

// Searches the currently open menu on each call, so a start menu must be showing; otherwise
// startMenu() is null and gets dereferenced. The same holds for choice() and status().
QPushButton *TestStartMenue::button(const QString &name) const
{
    return startMenu()->findChild<QPushButton *>(name);
}

QComboBox *TestStartMenue::choice(const QString &name) const
{
    return startMenu()->findChild<QComboBox *>(name);
}

GridModel &TestStartMenue::status() const
{
    return startMenu()->findChild<Grid *>(QStringLiteral("grid1"))->cells();
}

// QZ_FIRM03 as a copy of QZ_FIRM01 with the special option on and its own name of
// dialog page 1.
void TestStartMenue::createFirm03()
{
    Session &session = m_installed->session;
    // State and configuration are copied, so the session itself stays on QZ_FIRM01 while the new
    // folder is written.
    ProgramState firm03 = session.state;
    // Folder indexes count from 1 with the sample folder first: 1 is QZ_SAMPLES, 2 is QZ_FIRM01
    // and 4 is QZ_FIRM03. The combo box counts from 0, so its entry 3 stands for index 4.
    firm03.FirmFolderIndex = 4;
    SelectFirmFolder(firm03);
    CalcConfig config = session.config;
    config.OptionDBin100 = 1;
    config.IndividualDialogName[1] = QStringLiteral("Werk S\u00FCd Grunddaten");
    QVERIFY(QDir().mkpath(m_installed->root.path(QStringLiteral("QZ_FIRM03/firmdata"))));
    // An empty failure text means the write succeeded; comparing the text rather than a flag puts
    // the reason into the test log.
    QCOMPARE(FailureText(WriteCalcConfig(firm03, config)), QString());
}

void TestStartMenue::shownWithMenusGreyedUntilMenu()
{
    // Start-up leaves the menus off when it shows the start menu.
    m_form->disableMainMenus();
    StartMenue *menu = showStartMenu();
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), QStringLiteral("C01 | Startauswahl Konfiguration"));
    // CentredForm names the start menu while it is open and must be empty again once it has
    // closed.
    QCOMPARE(m_installed->session.state.CentredForm, QStringLiteral("StartMenue"));
    QVERIFY(!menusEnabled());
    // No close box: only its buttons close it.
    QVERIFY(!menu->subWindow()->close());
    QVERIFY(startMenu());

    findButton(*menu, QStringLiteral("Menu"))->click();
    QVERIFY(!startMenu());
    QVERIFY(menusEnabled());
    QVERIFY(m_installed->session.state.CentredForm.isEmpty());
}

void TestStartMenue::controlsShowTheDialogTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("userAccounts");
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<QString>("firmFolders");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QString>("specialOption");
    // The names of the languages are translated as well, so each row carries its own list for the
    // language box, in the same order: German first, English second.
    QTest::newRow("German") << ".GER" << "C01 | Startauswahl Konfiguration" << "Benutzerverwaltung"
                            << "Arbeitsplatz-Konfiguration"
                            << "Firmenordner Firm01-xx (Beschreibung und Aktivierung)"
                            << QStringList{"Deutsch", "Englisch"} << "QZ_SAMPLES - Beispieldaten"
                            << QStringList{"Einstellung", "Aktiv"} << "Sonderoption 'DB in 100'";
    QTest::newRow("English") << ".ENG" << "C01 | Start selection - configuration" << "User accounts"
                             << "Workstation configuration"
                             << "Firm folders Firm01-xx (descriptions and activation)"
                             << QStringList{"German", "English"} << "QZ_SAMPLES - Sample data"
                             << QStringList{"Setting", "Active"} << "Special option 'DB in 100'";
}

void TestStartMenue::controlsShowTheDialogTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, userAccounts);
    QFETCH(QString, workstation);
    QFETCH(QString, firmFolders);
    QFETCH(QStringList, languages);
    QFETCH(QString, samples);
    QFETCH(QStringList, heading);
    QFETCH(QString, specialOption);
    Session &session = m_installed->session;
    session.state.LanguageSuffix = language;
    // Loads the texts directly after setting the suffix, so the menu is built in the wanted
    // language without using the language box, which has its own test.
    LoadDialogTexts(session.state, session.texts, session.config);

    StartMenue *menu = showStartMenu();
    QCOMPARE(menu->windowTitle(), caption);
    QCOMPARE(button(QStringLiteral("userAccounts"))->text(), userAccounts);
    QCOMPARE(button(QStringLiteral("workstation"))->text(), workstation);
    QCOMPARE(button(QStringLiteral("firmFolders"))->text(), firmFolders);
    QCOMPARE(itemsOf(*choice(QStringLiteral("languageChoice"))), languages);
    QCOMPARE(choice(QStringLiteral("languageChoice"))->currentIndex(), language == QLatin1String(".ENG") ? 1 : 0);

    const QStringList firms = itemsOf(*choice(QStringLiteral("firmFolderChoice")));
    // The sample folder plus QZ_FIRM01 to QZ_FIRM10 gives 11 entries, so a firm's number equals
    // its position in the box.
    QCOMPARE(firms.size(), 11);
    QCOMPARE(firms.first(), samples);
    QCOMPARE(firms.at(1), QStringLiteral("QZ_FIRM01 - Demo-Spritzgie\u00DFerei"));
    // A folder without a description still gets the separator, including its trailing blank.
    QCOMPARE(firms.at(3), QStringLiteral("QZ_FIRM03 - "));
    QCOMPARE(firms.last(), QStringLiteral("QZ_FIRM10 - "));
    QCOMPARE(choice(QStringLiteral("firmFolderChoice"))->currentIndex(), 1);

    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE((QStringList{status().text(1, 2), status().text(1, 3)}), heading);
    QCOMPARE(status().text(10, 2), specialOption);
}

void TestStartMenue::statusGrid_data()
{
    QTest::addColumn<int>("multiUserMode");
    QTest::addColumn<int>("offerNumbers");
    QTest::addColumn<double>("optionDBin100");
    QTest::addColumn<double>("windowArrangement");
    QTest::addColumn<QList<bool>>("checked"); // rows 2 to 10
    QTest::addColumn<bool>("row2LightRed");
    QTest::addColumn<bool>("row10Red");
    // The demo firm: automatic offer numbers, individual overheads, flexible
    // production costs, Spritzgiessmaschinen3 shown; the rest off.
    const QList<bool> demo = {false, true, true, true, true, false, false, false, false};
    QTest::newRow("single user") << 0 << 1 << 0.0 << 0.0 << demo << true << false;
    QList<bool> multi = demo;
    multi[0] = true;
    QTest::newRow("several users") << 1 << 1 << 0.0 << 0.0 << multi << false << false;
    QList<bool> manual = demo;
    manual[1] = false;
    QTest::newRow("offer numbers by hand") << 0 << 2 << 0.0 << 0.0 << manual << true << false;
    // Only the value 1 counts as automatic numbering. Both 2 and 3 leave row 3 unticked, so a test
    // for non-zero would be wrong.
    QTest::newRow("offer number value 3") << 0 << 3 << 0.0 << 0.0 << manual << true << false;
    QList<bool> special = demo;
    special[8] = true;
    QTest::newRow("DB in 100") << 0 << 1 << 1.0 << 0.0 << special << true << true;
    QList<bool> arranged = demo;
    arranged[7] = true;
    QTest::newRow("fixed window arrangement") << 0 << 1 << 0.0 << 2.0 << arranged << true << false;
}

// Sets the session values first and then shows the menu, which fills the grid from them. Grid rows
// and columns count from 1. The two warning colours work in opposite senses: row 2 turns light red
// when multi-user mode is off, row 10 turns red when the special option is on.
void TestStartMenue::statusGrid()
{
    QFETCH(int, multiUserMode);
    QFETCH(int, offerNumbers);
    QFETCH(double, optionDBin100);
    QFETCH(double, windowArrangement);
    QFETCH(QList<bool>, checked);
    QFETCH(bool, row2LightRed);
    QFETCH(bool, row10Red);
    Session &session = m_installed->session;
    session.users.UserCount = 3;
    session.users.MultiUserMode = qint16(multiUserMode);
    session.config.AngebotsNummerVergabe = qint16(offerNumbers);
    session.config.OptionDBin100 = optionDBin100;
    session.moduleSettings.WindowArrangement = windowArrangement;

    showStartMenu();
    GridModel &cells = status();
    QCOMPARE(cells.rows(), 10);
    QCOMPARE(cells.columns(), 3);
    // The number in this text is the UserCount of 3 set above, not the 1 from init().
    QCOMPARE(cells.text(2, 2), QStringLiteral("Mehrplatzbetrieb (max. user =3)"));
    QCOMPARE(cells.text(3, 2), QStringLiteral("Automatische Vergabe der Angebotsnummer"));
    QCOMPARE(cells.textColour(1, 2), QColor(Qt::blue));
    for (int row = 2; row <= 10; ++row) {
        QCOMPARE(cells.cellType(row, 3).kind, CellKind::CheckBox);
        QVERIFY2(cells.isChecked(row, 3) == checked.at(row - 2), qPrintable(QStringLiteral("row %1").arg(row)));
        for (int column = 1; column <= 3; ++column)
            QVERIFY(cells.isLocked(row, column));
    }
    // Windows colour values hold blue in the high byte and red in the low one: 0xC0FFFF is red FF,
    // green FF, blue C0, a light yellow, and 0x8080FF is red FF with green and blue 80, a light
    // red.
    const QColor lightYellow = windowsColour(0xC0FFFF);
    QCOMPARE(cells.backColour(2, 2), row2LightRed ? windowsColour(0x8080FF) : lightYellow);
    QCOMPARE(cells.backColour(2, 3), row2LightRed ? windowsColour(0x8080FF) : lightYellow);
    // Row 10 colours only its tick column, while row 2 colours both text and tick.
    QCOMPARE(cells.backColour(10, 3), row10Red ? QColor(Qt::red) : lightYellow);
    QCOMPARE(cells.backColour(10, 2), lightYellow);
    QCOMPARE(cells.backColour(5, 3), lightYellow);
}

void TestStartMenue::firmFolderChoiceRereadsTheFolder()
{
    createFirm03();
    // Drops anything recorded so far, so the later check for no questions covers just the change
    // of folder.
    m_installed->prompter.clear();
    showStartMenu();
    // setCurrentIndex() emits currentIndexChanged before it returns, so the folder has been
    // switched and read when the next line runs.
    choice(QStringLiteral("firmFolderChoice"))->setCurrentIndex(3);

    const Session &session = m_installed->session;
    QCOMPARE(session.state.FirmFolderIndex, qint16(4));
    QVERIFY(session.state.FirmFolderPath.endsWith(QLatin1String("QZ_FIRM03")));
    QVERIFY2(m_form->windowTitle().endsWith(QLatin1String("QZ_FIRM03")), qPrintable(m_form->windowTitle()));
    QCOMPARE(session.config.OptionDBin100, 1.0);
    QVERIFY(m_installed->prompter.asked().isEmpty());
    // The refreshed start menu and the menu bar show what was read.
    QCOMPARE(choice(QStringLiteral("firmFolderChoice"))->currentIndex(), 3);
    QVERIFY(status().isChecked(10, 3));
    // The firm's own name for dialog page 1, written by createFirm03(), has to reach the menu
    // entry behind its screen code.
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDetail1"))->text(),
             QStringLiteral("C202: Werk S\u00FCd Grunddaten"));
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDatei"))->text(), QStringLiteral("&Datei"));
}

void TestStartMenue::refusedFirmFolderFallsBackToFirm01()
{
    showStartMenu();
    // QZ_FIRM05 has no configuration files; the user does not go on.
    m_installed->prompter.queue(PromptAnswer::No);
    choice(QStringLiteral("firmFolderChoice"))->setCurrentIndex(5);

    QCOMPARE(m_installed->prompter.asked().size(), 1);
    // Entry 5 would be index 6; after the refusal the session is back at index 2, and the box
    // follows to entry 1 instead of staying on the refused folder.
    QCOMPARE(m_installed->session.state.FirmFolderIndex, qint16(2));
    QVERIFY(m_form->windowTitle().endsWith(QLatin1String("QZ_FIRM01")));
    QCOMPARE(choice(QStringLiteral("firmFolderChoice"))->currentIndex(), 1);
}

void TestStartMenue::languageChoiceSwitchesEverything()
{
    StartMenue *menu = showStartMenu();
    choice(QStringLiteral("languageChoice"))->setCurrentIndex(1);

    QCOMPARE(m_installed->session.state.LanguageSuffix, QStringLiteral(".ENG"));
    // The language suffix is the third line of the folder table, position 2 counted from 0.
    QCOMPARE(m_installed->root.readLines(QStringLiteral("QZ_INIT/folder.cfg")).at(2), QStringLiteral(".ENG"));
    QCOMPARE(menu->windowTitle(), QStringLiteral("C01 | Start selection - configuration"));
    QCOMPARE(button(QStringLiteral("userAccounts"))->text(), QStringLiteral("User accounts"));
    QCOMPARE(status().text(1, 2), QStringLiteral("Setting"));
    // The entries themselves change language during the switch, so refilling the box must keep the
    // selection.
    QCOMPARE(choice(QStringLiteral("languageChoice"))->currentIndex(), 1);
    QCOMPARE(itemsOf(*choice(QStringLiteral("languageChoice"))), (QStringList{"German", "English"}));
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDatei"))->text(), QStringLiteral("&File"));
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MStammdaten"))->text(), QStringLiteral("C100: Order data"));
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDialog2"))->text(),
             QStringLiteral("C400: Field texts : Spritzgie\u00DFmaschinen"));
    // The firm's configuration was read again: nothing else of the file changed.
    QCOMPARE(m_installed->session.state.FirmFolderIndex, qint16(2));

    choice(QStringLiteral("languageChoice"))->setCurrentIndex(0);
    QCOMPARE(m_installed->root.readLines(QStringLiteral("QZ_INIT/folder.cfg")).at(2), QStringLiteral(".GER"));
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDatei"))->text(), QStringLiteral("&Datei"));
    // After two writes the table still has 26 lines: the suffix is replaced in place, and neither
    // write adds or loses a line.
    QCOMPARE(m_installed->root.readLines(QStringLiteral("QZ_INIT/folder.cfg")).size(), 26);
}

void TestStartMenue::unwritableFolderTableIsReported()
{
    // A folder in the file's place makes the write fail, even for root.
    const QString table = m_installed->root.path(QStringLiteral("QZ_INIT/folder.cfg"));
    // The file has to go first, since mkdir fails while something of that name exists.
    QVERIFY(QFile::remove(table));
    QVERIFY(QDir().mkdir(table));
    showStartMenu();
    choice(QStringLiteral("languageChoice"))->setCurrentIndex(1);

    // The prompter records plain messages as well as questions, so the error report is the single
    // entry here.
    QCOMPARE(m_installed->prompter.asked().size(), 1);
    const PromptMessage &reported = m_installed->prompter.asked().first();
    QCOMPARE(reported.icon, PromptIcon::Critical);
    QVERIFY2(reported.text.contains(QLatin1String("folder.cfg")), qPrintable(reported.text));
    // The language is switched for this session all the same.
    QCOMPARE(m_form->findChild<QAction *>(QStringLiteral("MDatei"))->text(), QStringLiteral("&File"));
}

void TestStartMenue::refreshTriggersNoReload()
{
    Session &session = m_installed->session;
    // The language and folder set here differ from what folder.cfg and the files
    // hold; filling the choices must neither write nor read them.
    session.state.LanguageSuffix = QStringLiteral(".ENG");
    session.state.FirmFolderIndex = 0;
    session.config.OptionDBin100 = 1;
    // Taken after the session is altered and before the menu appears, so any write caused by
    // filling the boxes shows up as a difference.
    const auto before = m_installed->fingerprint();

    showStartMenu();
    QCOMPARE(choice(QStringLiteral("languageChoice"))->currentIndex(), 1);
    // Index 0 matches no folder, as counting starts at 1. Showing the menu moves it to QZ_FIRM01,
    // index 2, which is entry 1 in the box.
    QCOMPARE(session.state.FirmFolderIndex, qint16(2));
    QCOMPARE(choice(QStringLiteral("firmFolderChoice"))->currentIndex(), 1);
    // The 1 exists only in memory; reading the firm's files again would have overwritten it.
    QCOMPARE(session.config.OptionDBin100, 1.0);
    QCOMPARE(m_installed->fingerprint(), before);
    QVERIFY(m_installed->prompter.asked().isEmpty());
}

void TestStartMenue::endAnsweredNoKeepsTheStartMenu()
{
    StartMenue *menu = showStartMenu();
    // The spy must be connected before the click. A No given in the start menu must not emit the
    // form's exitDeclined signal.
    QSignalSpy declined(m_form.get(), &StartForm::exitDeclined);
    m_installed->prompter.queue(PromptAnswer::No);
    findButton(*menu, QStringLiteral("END"))->click();

    QCOMPARE(m_installed->prompter.asked().size(), 1);
    const PromptMessage &asked = m_installed->prompter.asked().first();
    QCOMPARE(asked.title, QStringLiteral("Programm beenden"));
    QCOMPARE(asked.text, QStringLiteral("Wollen Sie das Konfigurationsprogramm beenden?"));
    QCOMPARE(asked.buttons, PromptButtons::YesNo);
    QCOMPARE(asked.icon, PromptIcon::Question);
    // Compares pointers: the very same menu stays open, not a newly created one.
    QCOMPARE(startMenu(), menu);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_installed->session.state.CentredForm, QStringLiteral("StartMenue"));
    QCOMPARE(declined.count(), 0);
}

void TestStartMenue::endAnsweredYesEndsWithoutWriting()
{
    StartMenue *menu = showStartMenu();
    // Taken once the menu is showing, so the comparison covers only what ending the program does
    // to the files.
    const auto before = m_installed->fingerprint();
    m_installed->prompter.queue(PromptAnswer::Yes);
    findButton(*menu, QStringLiteral("END"))->click();

    QVERIFY(!m_form->isVisible());
    // One question only: the main window does not ask again.
    QCOMPARE(m_installed->prompter.asked().size(), 1);
    QCOMPARE(m_installed->fingerprint(), before);
}

void TestStartMenue::buttonsOpenTheirScreens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("user accounts") << "userAccounts" << "C04";
    QTest::newRow("workstation") << "workstation" << "C06";
    QTest::newRow("firm folders") << "firmFolders" << "C05";
    QTest::newRow("Start") << "start" << "C100";
}

void TestStartMenue::buttonsOpenTheirScreens()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    // A button whose screen is not registered is disabled, and click() does nothing on a disabled
    // button, so the target has to be registered first.
    registerTargets(*m_form, m_installed->session, *m_host, {code});
    m_form->disableMainMenus();
    showStartMenu();
    QVERIFY(button(name)->isEnabled());
    button(name)->click();

    QVERIFY(!startMenu());
    // Comparing the whole list also proves that no second screen was opened.
    QCOMPARE(openScreens(*m_form), QStringList{code});
    QVERIFY(m_installed->session.state.CentredForm.isEmpty());
    // The start menu gave the menus back as it closed; the screen took them again.
    QVERIFY(!menusEnabled());
}

void TestStartMenue::unregisteredTargetsAreDisabled()
{
    // With C05 as the only registered target, just the firm folders button may be enabled; the
    // others stay visible but cannot lead nowhere.
    registerTargets(*m_form, m_installed->session, *m_host, {QStringLiteral("C05")});
    showStartMenu();
    QVERIFY(!button(QStringLiteral("userAccounts"))->isEnabled());
    QVERIFY(!button(QStringLiteral("workstation"))->isEnabled());
    QVERIFY(button(QStringLiteral("firmFolders"))->isEnabled());
    QVERIFY(!button(QStringLiteral("start"))->isEnabled());
    QCOMPARE(button(QStringLiteral("start"))->text(), QStringLiteral("Start"));
}

void TestStartMenue::helpButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::newRow("start menu page") << "help" << "C01_Startauswahl_Konfiguration.html";
    QTest::newRow("index") << "helpIndex" << "index.html";
}

void TestStartMenue::helpButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    // The page name is appended to this base as it stands, so the base needs its closing slash.
    m_installed->session.state.HelpBaseAddress = QStringLiteral("https://help.example/tarvin/");
    showStartMenu();
    QVERIFY(!button(name)->icon().isNull());
    button(name)->click();
    // Exactly one address is expected. This relies on init() emptying the recorder, which outlives
    // the single test.
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.example/tarvin/") + page)});
    QVERIFY(startMenu());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, and it must follow the class
// definition.
QTEST_MAIN(TestStartMenue)
#include "tst_startmenue.moc"
