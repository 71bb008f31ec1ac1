/*
 * Drives the C05 screen through its grid and its toolbar and checks what ends up in the program
 * state and in folder.cfg. A test prepares the bench, opens the screen, changes cells and triggers
 * the "up" action, which saves and leaves; if the save fails, the screen stays open. Folder n
 * stands in grid row n + 1, because row 1 holds the samples folder. The grid's own cell calls
 * count rows and columns from 1, while Qt model indexes count from 0, so the two forms differ by
 * one throughout.
 */
#include "common/foldertable.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "screenframe/ui/helppanelwindow.h"
#include "settings/ui/c05projektfolderconfigscreen.h"

#include "screenbench.h"

#include <QAction>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

class TestC05ProjektfolderConfigScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and also around each data row, so a
    // test starts with a new bench and finds no files or recorded calls of an earlier one.
    void init();
    void cleanup();

    void showsTheElevenFolders();
    void sampleFolderCannotBeEdited();
    void helpPanelBesideTheScreen();
    void uncheckingFolder5WritesZeroOnLine20();
    // Qt Test finds the rows of a test by the suffix _data, so the two functions have to be
    // renamed together.
    void typedDescriptionsAreSaved_data();
    void typedDescriptionsAreSaved();
    void writeFailureKeepsTheScreenOpen();

private:
    C05ProjektfolderConfigScreen *openScreen();
    void typeInto(int row, int column, const QString &text);
    void pressUp();

    std::unique_ptr<ScreenBench> m_bench;
    // Set by openScreen. typeInto and pressUp use it unchecked, so a test has to open the screen
    // before it calls them.
    C05ProjektfolderConfigScreen *m_screen = nullptr;
};

// Ten active firm folders with descriptions, QZ_FIRM01 selected, the texts of block C00.
void TestC05ProjektfolderConfigScreen::init()
{
    m_bench = std::make_unique<ScreenBench>(QSize(1400, 800));
    QVERIFY(m_bench->exposed());
    QVERIFY(QDir().mkpath(m_bench->root.path(QStringLiteral("QZ_FIRM01/firmdata"))));
    m_bench->root.writeBytes(QStringLiteral("QZ_INIT/DIALOG/GER/helppages/ft_C05-01.rtf"),
                             "{\\rtf1\\ansi\\ansicpg1252\\deff0 Firmenordner: Beschreibung und Aktivierung\\par}");
    ProgramState &state = m_bench->session.state;
    state.LanguageSuffix = QStringLiteral(".GER");
    SelectFirmFolder(state);
    // Folders count from 1 here; index 0 is left as it was. The distinct texts "Werk 1" to "Werk
    // 10" show whether a description landed in the right row.
    for (int folder = 1; folder <= 10; ++folder) {
        state.FolderActive[folder] = 1;
        state.FolderDescription[folder] = QStringLiteral("Werk %1").arg(folder);
    }
    // The entry numbers do not follow the column order: the grid shows 22 "Aktiv" first, then 20
    // "Ordner" and 21 "Beschreibung". Entry 19 becomes the window title behind "C05: ", and 16 the
    // tool tip of "up".
    const QList<std::pair<int, QString>> texts = {{15, QStringLiteral("Online-Hilfe")},
                                                  {16, QStringLiteral("Speichern und zur\u00FCck")},
                                                  {19, QStringLiteral("Firmenordner verwalten")},
                                                  {20, QStringLiteral("Ordner")},
                                                  {21, QStringLiteral("Beschreibung")},
                                                  {22, QStringLiteral("Aktiv")}};
    for (const auto &[entry, text] : texts)
        m_bench->session.texts.setEntry(u"C00", 0, entry, text);
}

void TestC05ProjektfolderConfigScreen::cleanup()
{
    m_bench.reset();
}

C05ProjektfolderConfigScreen *TestC05ProjektfolderConfigScreen::openScreen()
{
    m_screen = new C05ProjektfolderConfigScreen(m_bench->session, m_bench->host);
    m_screen->open();
    return m_screen;
}

// Row and column count from 1. The editor is left open with no Enter or change of cell, so a
// following pressUp has to save text that the grid has not yet been given.
void TestC05ProjektfolderConfigScreen::typeInto(int row, int column, const QString &text)
{
    Grid *grid = m_screen->grid();
    const QModelIndex cell = grid->model()->index(row - 1, column - 1);
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = grid->indexWidget(cell);
    QVERIFY(editor);
    // Select all and delete come first because the cell already holds "Werk n". They also make an
    // empty text meaningful: keyClicks then types nothing and the cell ends up empty.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

void TestC05ProjektfolderConfigScreen::pressUp()
{
    m_screen->toolbar()->action(QStringLiteral("up"))->trigger();
}

void TestC05ProjektfolderConfigScreen::showsTheElevenFolders()
{
    // Has to happen before the screen opens, as the grid is expected to show the state found at
    // opening. Folder 3 is row 4, the one checked below as not ticked.
    m_bench->session.state.FolderActive[3] = 0;
    openScreen();
    const GridModel &cells = m_screen->grid()->cells();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C05: Firmenordner verwalten"));
    QCOMPARE(cells.rows(), 11);
    QCOMPARE(cells.columns(), 3);
    const QAbstractItemModel *model = m_screen->grid()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ordner"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Beschreibung"));
    QCOMPARE(cells.text(1, 2), QStringLiteral("QZ-SAMPLES"));
    QCOMPARE(cells.text(2, 2), QStringLiteral("QZ-Firm01"));
    QCOMPARE(cells.text(11, 2), QStringLiteral("QZ-Firm10"));
    QCOMPARE(cells.text(11, 3), QStringLiteral("Werk 10"));
    QVERIFY(cells.isChecked(2, 1));
    QVERIFY(!cells.isChecked(4, 1));
    QCOMPARE(m_screen->toolbar()->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Speichern und zur\u00FCck"));
    QCOMPARE(m_bench->menus.calls, QStringList{QStringLiteral("disable")});
}

void TestC05ProjektfolderConfigScreen::sampleFolderCannotBeEdited()
{
    openScreen();
    const GridModel &cells = m_screen->grid()->cells();
    const QColor formColour(0xC0, 0xC0, 0xFF);
    for (int column = 1; column <= 3; ++column) {
        QVERIFY(cells.isLocked(1, column));
        QCOMPARE(cells.backColour(1, column), formColour);
        // Neither bit may be set: the cells of the samples row can be neither typed into nor
        // ticked. The Qt index for row 1 is 0.
        QVERIFY(!(cells.flags(cells.index(0, column - 1)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));
    }
    // The first column holds check boxes for the firm folders, but a plain, empty text cell in the
    // samples row.
    QCOMPARE(cells.cellType(1, 1).kind, CellKind::Text);
    QVERIFY(cells.text(1, 1).isEmpty());
    QVERIFY(cells.text(1, 3).isEmpty());
    // Row 5, folder 4, stands for an ordinary firm folder: its name is locked and has the same
    // colour as the samples row, while the tick and the description stay open to changes.
    QVERIFY(cells.isLocked(5, 2));
    QCOMPARE(cells.backColour(5, 2), formColour);
    QVERIFY(!cells.isLocked(5, 1));
    QVERIFY(!cells.isLocked(5, 3));
}

void TestC05ProjektfolderConfigScreen::helpPanelBesideTheScreen()
{
    openScreen();
    HelpPanelWindow *panel = FindHelpPanel(&m_bench->area);
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->view()->toPlainText(), QStringLiteral("Firmenordner: Beschreibung und Aktivierung"));
    // Both geometries are relative to the window area. QRect::right() is the last pixel column
    // inside the rectangle, so a panel directly adjoining the screen starts one pixel beyond it
    // and passes.
    QVERIFY(panel->geometry().left() >= m_screen->subWindow()->geometry().right());

    pressUp();
    // The panel may go only once the event loop runs, hence the waiting check instead of a plain
    // one.
    QTRY_VERIFY(!FindHelpPanel(&m_bench->area));
    QCOMPARE(m_bench->startMenus, 1);
    QCOMPARE(m_bench->menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
}

void TestC05ProjektfolderConfigScreen::uncheckingFolder5WritesZeroOnLine20()
{
    openScreen();
    Grid *grid = m_screen->grid();
    // Index (5, 0) is grid row 6, column 1, which is the tick of folder 5. The call returns true
    // only if the model accepts the change.
    QVERIFY(grid->model()->setData(grid->model()->index(5, 0), Qt::Unchecked, Qt::CheckStateRole));
    pressUp();

    const QStringList lines = m_bench->root.readLines(QStringLiteral("QZ_INIT/folder.cfg"));
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines[19], QStringLiteral("\"0\""));
    QCOMPARE(lines[18], QStringLiteral("\"1\""));
    QCOMPARE(lines[20], QStringLiteral("\"1\""));
    QCOMPARE(m_bench->session.state.FolderActive[5], qint16(0));
    // The calculation configuration of the active folder is written as well.
    QVERIFY(QFile::exists(m_bench->root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg"))));
    QVERIFY(m_bench->prompter.asked().isEmpty());
    QCOMPARE(m_bench->startMenus, 1);
}

void TestC05ProjektfolderConfigScreen::typedDescriptionsAreSaved_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain") << 1 << "Werk Sued";
    QTest::newRow("leading blanks kept") << 3 << "  Lager Ost";
    QTest::newRow("comma and quote inside") << 10 << "Halle 2, \"neu\" ab 2025";
    QTest::newRow("emptied") << 7 << "";
}

void TestC05ProjektfolderConfigScreen::typedDescriptionsAreSaved()
{
    QFETCH(int, folder);
    QFETCH(QString, typed);
    openScreen();
    typeInto(folder + 1, 3, typed);
    pressUp(); // the editor is still open: what it holds is saved

    QCOMPARE(m_bench->session.state.FolderDescription[folder], typed);
    const QStringList lines = m_bench->root.readLines(QStringLiteral("QZ_INIT/folder.cfg"));
    // Descriptions start at index 4 with folder 1, and the number is padded to two digits. Folder
    // 3 is therefore at index 6 and reads "folder 03: " followed by the typed text, including its
    // own two leading blanks.
    QCOMPARE(lines[3 + folder], QStringLiteral("folder %1: ").arg(folder, 2, 10, QLatin1Char('0')) + typed);

    // Read back as at the next start.
    ProgramState fresh;
    // Only the data root is carried over, so the description compared below can come from nowhere
    // but the file. An empty result from ReadFolderTable means that it was read without an error.
    fresh.DataRoot = m_bench->session.state.DataRoot;
    QVERIFY(ReadFolderTable(fresh).isEmpty());
    QCOMPARE(fresh.FolderDescription[folder], typed);
}

void TestC05ProjektfolderConfigScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    QVERIFY(QDir().mkpath(m_bench->root.path(QStringLiteral("QZ_INIT/folder.cfg"))));
    openScreen();
    pressUp();

    // One message naming the file is expected, and the user is not sent back to the start menu:
    // screen and help panel stay up so that saving can be tried again.
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QVERIFY(m_bench->prompter.asked().first().text.contains(QStringLiteral("folder.cfg")));
    QCOMPARE(m_bench->startMenus, 0);
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->area));

    // With the obstacle gone, "up" on the same screen must save the whole file and leave, so the
    // failed attempt may not have left the screen unusable.
    QVERIFY(QDir(m_bench->root.path(QStringLiteral("QZ_INIT/folder.cfg"))).removeRecursively());
    pressUp();
    QCOMPARE(m_bench->startMenus, 1);
    QCOMPARE(m_bench->root.readLines(QStringLiteral("QZ_INIT/folder.cfg")).size(), 26);
}

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output has to
// be included here, after the class.
QTEST_MAIN(TestC05ProjektfolderConfigScreen)
#include "tst_c05projektfolderconfigscreen.moc"
