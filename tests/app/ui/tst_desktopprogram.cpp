/*
 * Drives the assembled program as a user would: logIn() passes the terms notice and the password
 * box, then the start menu or the menu bar opens a screen. The tests judge the outcome by the
 * active MDI window, the data files and the messages the prompter has recorded. init() gives each
 * test a data tree, session and program of its own, so edits do not carry over. Tests that start
 * from a menu item go through openThroughTheMenuBar(); a failed check in it ends just the helper,
 * so they ask currentTestFailed() before using the window.
 */
#include "app/ui/desktopprogram.h"
#include "app/ui/lizenzhinweis.h"
#include "app/ui/programmanmeldung.h"
#include "app/ui/startmenue.h"
#include "common/scriptedprompter.h"
#include "machinerates/ui/automaticvaluespanel.h"
#include "machinerates/ui/c301maschinenkostenscreen.h"
#include "machinerates/ui/ratetransferpanel.h"
#include "machinerates/ui/ratetransferpreview.h"
#include "masterdata/pagedtablemodel.h"
#include "masterdata/ui/c300stammdateneingabescreen.h"
#include "materialimport/ui/c501datenschnittstellescreen.h"
#include "materialimport/ui/importdisplaymodel.h"
#include "materialimport/ui/importpreview.h"
#include "screenframe/ui/helppanelwindow.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"

#include "configscreenbench.h"
#include "targetscreen.h"
#include "testdataroot.h"
#include "widgetlookup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// File 3, line 415: ProduktionsStunden.
constexpr int kProductionHoursLine = 414;

} // namespace

// The program as main() puts it together, walked from the terms notice to the
// screens of the start menu. With TARVIN_SCREENSHOT_DIR set, the start menu is
// saved there as startmenu-GER.png and startmenu-ENG.png.
class TestDesktopProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loginLeadsToTheStartMenu();
    void startMenuOpensTheRegisteredScreens_data();
    void startMenuOpensTheRegisteredScreens();
    void menuBarAfterMenu();
    void configurationScreenFromTheMenuBar_data();
    void endingTheProgramSavesTheBasicConfiguration();
    void endingWithValuesThatCannotBeSaved_data();
    void endingWithValuesThatCannotBeSaved();
    void configurationScreenFromTheMenuBar();
    void variantDescriptionsLeadToMachineSelection();
    void masterDataTableFromTheMenuBar_data();
    void masterDataTableFromTheMenuBar();
    void machineCostsFromTheMenuBarAndTheEditor();
    void importTestRunFromTheMenuBar();

private:
    template<typename Window>
    Window *shown() const;
    void logIn();
    // QVERIFY leaves a function with a bare return, so the helper has to be void and hands the
    // window out through the reference.
    void openThroughTheMenuBar(const QString &item, QMdiSubWindow *&screen);
    void saveScreenshot(const QString &name);

    std::unique_ptr<TestDataRoot> m_root;
    std::unique_ptr<Session> m_session;
    ScriptedPrompter m_prompter;
    std::unique_ptr<DesktopProgram> m_program;
};

void TestDesktopProgram::init()
{
    m_root = std::make_unique<TestDataRoot>();
    // The data tree has to be in place and DataRoot has to point to it before the program is built
    // on the session.
    QVERIFY(InstallDataTree(m_root->path(QString())).isEmpty());
    m_session = std::make_unique<Session>();
    m_session->state.DataRoot = m_root->dataRoot();
    // The prompter is a plain member that lives on from test to test; old messages would upset the
    // checks that nothing was asked.
    m_prompter.clear();
    m_program = std::make_unique<DesktopProgram>(*m_session, m_prompter);
    m_program->mainWindow().resize(1400, 1000);
}

void TestDesktopProgram::cleanup()
{
    // Taken down in the reverse order of init(): the program was built on the session, and the
    // data folder goes last, so that anything still written while closing has its place.
    m_program.reset();
    m_session.reset();
    m_root.reset();
}

// Gives the first visible child of the type, or null. Hidden ones are passed over because a closed
// window can remain a child for a while before it is deleted.
template<typename Window>
Window *TestDesktopProgram::shown() const
{
    for (Window *window : m_program->mainWindow().findChildren<Window *>()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

void TestDesktopProgram::logIn()
{
    m_program->start();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->mainWindow()));
    auto *notice = shown<Lizenzhinweis>();
    QVERIFY(notice);
    QTest::mouseClick(findButton(*notice, QStringLiteral("Start: Lizenzbedingungen akzeptiert!")), Qt::LeftButton);
    auto *login = shown<Programmanmeldung>();
    QVERIFY(login);
    // The first input box is a fallback; the loop replaces it with the box that masks its input,
    // whatever the order of the boxes.
    auto *password = login->findChild<QLineEdit *>(QString(), Qt::FindChildrenRecursively);
    for (QLineEdit *box : login->findChildren<QLineEdit *>()) {
        if (box->echoMode() == QLineEdit::Password)
            password = box;
    }
    // Taken from the session rather than written out here, so the login follows the password that
    // the session holds.
    QTest::keyClicks(password, m_session->passwords.Entry[70]);
    QTest::mouseClick(findButton(*login, QStringLiteral("OK")), Qt::LeftButton);
    // Waits with the event loop running, as the start menu need not be visible yet when the click
    // returns.
    QTRY_VERIFY(shown<StartMenue>());
}

void TestDesktopProgram::saveScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Handles pending layout and paint events first, so that the picture shows the present state
    // of the window.
    QApplication::processEvents();
    // The folder is not created here: if it does not exist, save() returns false and the test
    // fails.
    QVERIFY(m_program->mainWindow().grab().save(QDir(folder).filePath(name)));
}

void TestDesktopProgram::loginLeadsToTheStartMenu()
{
    logIn();
    QVERIFY(m_prompter.asked().isEmpty());
    // Index 2 goes with the folder QZ_FIRM01 here: endingTheProgramSavesTheBasicConfiguration()
    // finds its edit written there after the same login.
    QCOMPARE(m_session->state.FirmFolderIndex, qint16(2));
    // The menu bar is greyed as long as the start menu is shown; menuBarAfterMenu() checks that
    // leaving it turns the menus on.
    for (QAction *menu : m_program->mainWindow().menuBar()->actions())
        QVERIFY2(!menu->isEnabled(), qPrintable(menu->text()));
    saveScreenshot(QStringLiteral("startmenu-GER.png"));

    shown<StartMenue>()->findChild<QComboBox *>(QStringLiteral("languageChoice"))->setCurrentIndex(1);
    QCOMPARE(m_session->state.LanguageSuffix, QStringLiteral(".ENG"));
    // Looked up again instead of kept in a pointer, so the check holds whether the language change
    // keeps the window or replaces it.
    QTRY_VERIFY(shown<StartMenue>());
    saveScreenshot(QStringLiteral("startmenu-ENG.png"));
}

void TestDesktopProgram::startMenuOpensTheRegisteredScreens_data()
{
    // The button is found by its object name, which stays the same when the language changes; the
    // code is the object name of the screen's widget.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::newRow("user accounts") << "userAccounts" << "C04";
    QTest::newRow("firm folders") << "firmFolders" << "C05";
    QTest::newRow("workstation") << "workstation" << "C06";
    QTest::newRow("start of the configuration chain") << "start" << "C100";
}

void TestDesktopProgram::startMenuOpensTheRegisteredScreens()
{
    QFETCH(QString, button);
    QFETCH(QString, code);
    logIn();
    auto *target = shown<StartMenue>()->findChild<QPushButton *>(button);
    QVERIFY(target && target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton);
    QMdiSubWindow *active = m_program->mainWindow().area().activeSubWindow();
    QVERIFY(active && active->widget());
    QCOMPARE(active->widget()->objectName(), code);
    // The start menu has to make way for the screen it opened.
    QVERIFY(!shown<StartMenue>());
}

void TestDesktopProgram::menuBarAfterMenu()
{
    logIn();
    QTest::mouseClick(findButton(*shown<StartMenue>(), QStringLiteral("Menu")), Qt::LeftButton);
    QTRY_VERIFY(!shown<StartMenue>());
    QMenuBar *bar = m_program->mainWindow().menuBar();
    for (QAction *menu : bar->actions())
        QVERIFY2(menu->isEnabled(), qPrintable(menu->text()));
    // These are object names of actions, not captions. An action that is missing fails like a
    // greyed one, and the message names the item.
    for (const char *item : {"MStammdaten", "MBaugruppe", "C150", "GrundConfig", "laender", "MDetail1", "MDetail3", "MDetail6",
                             "MDetail7", "MDetail9", "MDetail10", "MOptionenOstrel", "MDialog1", "MDialog2", "MResult",
                             "MChangeAllDialog"}) {
        auto *action = m_program->mainWindow().findChild<QAction *>(QString::fromLatin1(item));
        QVERIFY2(action && action->isEnabled(), item);
    }
    auto *info = m_program->mainWindow().findChild<QAction *>(QStringLiteral("MInfoProg"));
    QVERIFY(info && info->isEnabled());
    info->trigger();
    QCOMPARE(m_program->mainWindow().area().activeSubWindow()->widget()->objectName(), QStringLiteral("InfoPr"));
    // With the info screen open the menus are greyed again, as they were under the start menu.
    for (QAction *menu : bar->actions())
        QVERIFY(!menu->isEnabled());
}

void TestDesktopProgram::configurationScreenFromTheMenuBar_data()
{
    // The language is the index in the languageChoice box, 0 for German and 1 for English. The row
    // name also becomes the name of the picture, so it has to be unique and usable as a file name.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("code");
    QTest::newRow("c200-GER") << 0 << "GrundConfig" << "C200";
    QTest::newRow("c200-ENG") << 1 << "GrundConfig" << "C200";
    QTest::newRow("c204-GER") << 0 << "MDetail3" << "C204";
    QTest::newRow("c207-GER") << 0 << "MDetail6" << "C207";
    QTest::newRow("c210-GER") << 0 << "MDetail10" << "C210";
    QTest::newRow("c400-GER") << 0 << "MDialog1" << "C400";
}

// A configuration screen opened from the menu bar, beside its side help panel;
// saved under the row's name.
void TestDesktopProgram::configurationScreenFromTheMenuBar()
{
    QFETCH(int, language);
    QFETCH(QString, item);
    QFETCH(QString, code);
    logIn();
    // A combo box that already stands at the index sends no change signal; the lookups below work
    // with or without a change of language.
    shown<StartMenue>()->findChild<QComboBox *>(QStringLiteral("languageChoice"))->setCurrentIndex(language);
    QTRY_VERIFY(shown<StartMenue>());
    QTest::mouseClick(findButton(*shown<StartMenue>(), QStringLiteral("Menu")), Qt::LeftButton);
    QTRY_VERIFY(!shown<StartMenue>());
    m_program->mainWindow().findChild<QAction *>(item)->trigger();
    QMdiSubWindow *screen = m_program->mainWindow().area().activeSubWindow();
    QVERIFY(screen && screen->widget());
    QCOMPARE(screen->widget()->objectName(), code);
    HelpPanelWindow *panel = FindHelpPanel(&m_program->mainWindow().area());
    QVERIFY(panel && panel->isVisible());
    // QRect::right() is left + width - 1: a screen at 0 with width 900 has its right edge at 899,
    // and a panel directly beside it starts at 900. The comparison also accepts a shared column of
    // one pixel, but no deeper overlap.
    QVERIFY(panel->geometry().left() >= screen->geometry().right());
    saveScreenshot(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
}

// Logged in, through the menu bar to the screen of the item.
void TestDesktopProgram::openThroughTheMenuBar(const QString &item, QMdiSubWindow *&screen)
{
    logIn();
    QTest::mouseClick(findButton(*shown<StartMenue>(), QStringLiteral("Menu")), Qt::LeftButton);
    QTRY_VERIFY(!shown<StartMenue>());
    m_program->mainWindow().findChild<QAction *>(item)->trigger();
    screen = m_program->mainWindow().area().activeSubWindow();
    QVERIFY(screen && screen->widget());
}

// The chain goes on from the variant descriptions (C202) to the machine selection.
void TestDesktopProgram::variantDescriptionsLeadToMachineSelection()
{
    QMdiSubWindow *window = nullptr;
    openThroughTheMenuBar(QStringLiteral("MDetail1"), window);
    if (QTest::currentTestFailed())
        return;
    auto *variants = qobject_cast<Screen *>(window->widget());
    QVERIFY(variants);
    QCOMPARE(variants->objectName(), QStringLiteral("C202"));
    QVERIFY(variants->toolbar()->action(QStringLiteral("next"))->isEnabled());
    pressKey(*variants, QStringLiteral("next"));

    QMdiSubWindow *active = m_program->mainWindow().area().activeSubWindow();
    QVERIFY(active && active->widget());
    QCOMPARE(active->widget()->objectName(), QStringLiteral("C204"));
    // From here on the local list hides the shown() template of the class, so windows are looked
    // up by other means below.
    const QStringList shown = openScreens(m_program->mainWindow());
    QVERIFY2(!shown.contains(QStringLiteral("C202")), qPrintable(shown.join(QLatin1Char(' '))));
    // The master-data editor stands docked below, on the personnel wage classes.
    QVERIFY2(shown.contains(QStringLiteral("C300")), qPrintable(shown.join(QLatin1Char(' '))));
    auto *editor = m_program->mainWindow().area().findChild<C300StammdatenEingabeScreen *>();
    QVERIFY(editor);
    QCOMPARE(editor->tableModel()->tableName(), QStringLiteral("Fertigung_Personal"));
    // A null action means that the docked editor offers no DSNew key at all, not just a greyed
    // one.
    QVERIFY(!editor->toolbar()->action(QStringLiteral("DSNew")));
    QVERIFY(editor->subWindow()->geometry().top() > active->geometry().top());
    saveScreenshot(QStringLiteral("c204-docked-editor.png"));

    // A ticked box left with "next": file 3 as it was, the editor closed with C204.
    auto *machines = qobject_cast<Screen *>(active->widget());
    const QString file3 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg");
    // Read before the box is ticked, so that the comparison below covers the edit and the leaving
    // of the screen.
    const QByteArray before = m_root->readBytes(file3);
    toggleCell(*machines->findChild<Grid *>(QStringLiteral("grid1")), 26, 2);
    pressKey(*machines, QStringLiteral("next"));
    const QStringList after = openScreens(m_program->mainWindow());
    QVERIFY2(!after.contains(QStringLiteral("C300")) && !after.contains(QStringLiteral("C204")),
             qPrintable(after.join(QLatin1Char(' '))));
    // The comparison is byte by byte: a save with other values or another layout fails, while a
    // rewrite with the same content would pass.
    QCOMPARE(m_root->readBytes(file3), before);
    // The session's flag has to fall back to 0 together with the closing of the editor.
    QCOMPARE(m_session->state.EditorDocked, qint16(0));
}

void TestDesktopProgram::masterDataTableFromTheMenuBar_data()
{
    // The item is the object name of the action, the caption is the end of its visible text, and
    // table and key are what the editor's model has to report.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    // The item named Verpackungskosten carries the caption of the table it opens.
    QTest::newRow("c300-zusatzteile") << "Verpackungskosten" << "Zusatzteile" << "Zusatz_Teile" << "Zusatz_ID_Nummer";
    QTest::newRow("c300-kunststoffe") << "Kunststoffe" << "Kunststoff-Stammdaten" << "Kunststoffstammdaten" << "Mat_ID";
}

void TestDesktopProgram::masterDataTableFromTheMenuBar()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QMdiSubWindow *window = nullptr;
    openThroughTheMenuBar(item, window);
    if (QTest::currentTestFailed())
        return;
    auto *editor = qobject_cast<C300StammdatenEingabeScreen *>(window->widget());
    QVERIFY(editor);
    const QString shownCaption = m_program->mainWindow().findChild<QAction *>(item)->text();
    // Just the end is compared, so anything in front of the caption does not matter.
    QVERIFY2(shownCaption.endsWith(caption), qPrintable(shownCaption));
    // QTEST fetches the expected value from the named column itself, so table and key need no
    // QFETCH above.
    QTEST(editor->tableModel()->tableName(), "table");
    QTEST(editor->tableModel()->keyField(), "key");
    // Opened on its own the editor fills the area, unlike the docked one below C204.
    QVERIFY(window->isMaximized());
    saveScreenshot(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
}

// The machine-cost screen from its menu item and from the master-data editor's
// "next"; the transfer's preview over it.
void TestDesktopProgram::machineCostsFromTheMenuBarAndTheEditor()
{
    QMdiSubWindow *window = nullptr;
    openThroughTheMenuBar(QStringLiteral("Maschinenstundensatz"), window);
    if (QTest::currentTestFailed())
        return;
    auto *costs = qobject_cast<C301MaschinenkostenScreen *>(window->widget());
    QVERIFY(costs);
    QVERIFY(window->isMaximized());
    QVERIFY(costs->listModel()->rowCount() > 1);
    QCOMPARE(costs->currentRecord(), 1);
    saveScreenshot(QStringLiteral("c301.png"));
    costs->toolbar()->action(QStringLiteral("MAuto"))->trigger();
    saveScreenshot(QStringLiteral("c301-autowerte.png"));
    // The panel is left with its cancel button before the transfer is opened, so no automatic
    // values are confirmed here.
    QTest::mouseClick(costs->automaticValuesPanel()->cancelButton(), Qt::LeftButton);
    costs->toolbar()->action(QStringLiteral("MTransfer"))->trigger();
    // With this option the transfer is not tied to the current record. It is taken as far as the
    // preview and then broken off with "Abbruch".
    costs->transferPanel()->allRecordsOption()->setChecked(true);
    QTest::mouseClick(costs->transferPanel()->okButton(), Qt::LeftButton);
    QVERIFY(costs->transferPreview()->isVisible());
    saveScreenshot(QStringLiteral("c301-preview.png"));
    QTest::mouseClick(costs->transferPreview()->findChild<QPushButton *>(QStringLiteral("Abbruch")), Qt::LeftButton);
    QVERIFY(!costs->transferPreview()->isVisible());

    // "back" leads to the master-data editor on the machine table, and the editor's "next" leads
    // to the machine costs again, so both directions are covered.
    costs->toolbar()->action(QStringLiteral("back"))->trigger();
    auto *editor = m_program->mainWindow().area().findChild<C300StammdatenEingabeScreen *>();
    QVERIFY(editor);
    QCOMPARE(editor->tableModel()->tableName(), QStringLiteral("SpritzgiessMaschinen1"));
    QVERIFY(editor->toolbar()->action(QStringLiteral("next"))->isEnabled());
    editor->toolbar()->action(QStringLiteral("next"))->trigger();
    QTRY_VERIFY(m_program->mainWindow().area().findChild<C301MaschinenkostenScreen *>());
}

// The import screen from its menu item: a test run of the demo firm's fixed-width
// price list fills the display and the preview and asks nothing.
void TestDesktopProgram::importTestRunFromTheMenuBar()
{
    QMdiSubWindow *window = nullptr;
    openThroughTheMenuBar(QStringLiteral("MDatenSchnittstelle"), window);
    if (QTest::currentTestFailed())
        return;
    auto *screen = qobject_cast<C501DatenschnittstelleScreen *>(window->widget());
    QVERIFY(screen);
    QVERIFY(window->isMaximized());
    QVERIFY(screen->fixedWidthOption()->isChecked());
    saveScreenshot(QStringLiteral("c501.png"));
    // The expected count comes from the price list itself, so the test stays valid when the list
    // gets longer or shorter.
    const int lines = m_root->readLines(QStringLiteral("QZ_MATDAT/ARTLIST.TXT")).size();
    QVERIFY(lines > 1);
    QTest::mouseClick(screen->testButton(), Qt::LeftButton);

    QVERIFY(m_prompter.asked().isEmpty());
    QCOMPARE(screen->displayModel()->rowCount(), lines);
    // arg() replaces both places of %1: for a list of 12 lines the counter has to read " 12/ 12",
    // that is, the run reached the last line.
    QCOMPARE(screen->counter()->text(), QStringLiteral(" %1/ %1").arg(lines));
    QVERIFY(screen->displayGrid()->isVisible() && screen->preview()->isVisible());
    // Adds up the whole table of counts. Text that is no number counts as 0 through toInt(), but
    // each cell must have an item. The sum has to lie between 1 and the number of lines; how it is
    // spread over the cells is left open.
    int planned = 0;
    const QTableWidget *counts = screen->preview()->counts();
    for (int row = 0; row < counts->rowCount(); ++row) {
        for (int column = 0; column < counts->columnCount(); ++column)
            planned += counts->item(row, column)->text().toInt();
    }
    QVERIFY2(planned > 0 && planned <= lines, qPrintable(QString::number(planned)));
    saveScreenshot(QStringLiteral("c501-testlauf.png"));
}

// C200 saves whenever it closes, also when the program ends around it.
void TestDesktopProgram::endingTheProgramSavesTheBasicConfiguration()
{
    QMdiSubWindow *screen = nullptr;
    openThroughTheMenuBar(QStringLiteral("GrundConfig"), screen);
    if (QTest::currentTestFailed())
        return;
    auto *grid = screen->widget()->findChild<Grid *>(QStringLiteral("grid1"));
    QVERIFY(grid);
    const QString file3 = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg");
    // The values stand in quotes in the file, so the quotes belong to the comparison. Checking the
    // old value first shows that the index still points at the production hours; a shifted line
    // would fail here.
    QCOMPARE(m_root->readLines(file3)[kProductionHoursLine], QStringLiteral("\"16\""));
    QVERIFY(typeIntoCell(*grid, 16, 2, QStringLiteral("12")));

    // The answer has to be queued beforehand, because close() asks the exit question and returns
    // only after it is settled.
    m_prompter.queue(PromptAnswer::Yes);
    QVERIFY(m_program->mainWindow().close());
    // The screen was never left by a key, so the new value can have reached the file only through
    // the closing of the program.
    QCOMPARE(m_root->readLines(file3)[kProductionHoursLine], QStringLiteral("\"12\""));
}

void TestDesktopProgram::endingWithValuesThatCannotBeSaved_data()
{
    // The value is the answer to the second question, the one about the values that cannot be
    // saved; the exit question is answered with yes in both rows.
    QTest::addColumn<bool>("endAnyway");
    QTest::newRow("stays open") << false;
    QTest::newRow("ends without the values") << true;
}

// A folder in file 1's place: the save fails, the user learns which screen's values
// are lost and decides whether the program ends.
void TestDesktopProgram::endingWithValuesThatCannotBeSaved()
{
    QFETCH(bool, endAnyway);
    QMdiSubWindow *screen = nullptr;
    openThroughTheMenuBar(QStringLiteral("GrundConfig"), screen);
    if (QTest::currentTestFailed())
        return;
    const QString file1 = m_root->path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg"));
    // The file has to go before a folder can take its name. A folder cannot be opened for writing
    // even by a user with full rights, so the save fails regardless of who runs the test.
    QVERIFY(QFile::remove(file1));
    QVERIFY(QDir().mkpath(file1));
    // Drops earlier messages, so that asked() below holds just those of the closing. It comes
    // before the answers are queued.
    m_prompter.clear();

    m_prompter.queue(PromptAnswer::Yes); // the exit question
    m_prompter.queue(endAnyway ? PromptAnswer::Yes : PromptAnswer::No);
    // close() returns true only if the window accepted the closing, so the result has to match the
    // second answer.
    QCOMPARE(m_program->mainWindow().close(), endAnyway);
    const QList<PromptMessage> asked = m_prompter.asked();
    QVERIFY(!asked.isEmpty());
    // Looks at the last message, as the exit question comes before it; the title of the screen
    // tells the user whose values are at stake.
    QVERIFY2(asked.last().text.contains(screen->widget()->windowTitle()), qPrintable(asked.last().text));
    QCOMPARE(asked.last().buttons, PromptButtons::YesNo);
    // If the program stays open, the screen has to stay as well, with its values still in it;
    // otherwise it is gone from the area.
    QCOMPARE(m_program->mainWindow().area().subWindowList().contains(screen), !endAnyway);
}

// The windows need a QApplication, which QTEST_MAIN creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDesktopProgram)
#include "tst_desktopprogram.moc"
