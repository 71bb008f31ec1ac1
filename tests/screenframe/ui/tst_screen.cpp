/*
 * Exercises the Screen base class through ChainScreen, a small subclass that writes its saves and
 * key presses into a log. init builds a new MDI area, navigator and host and registers three
 * screen codes, so a navigation key can close one screen and have the navigator create the next.
 * The tests drive screens through their toolbar or window and then compare the log, the recorded
 * menu calls and the windows left in the area. Windows that close may be deleted later by the
 * event loop, which is why many checks on them are retried.
 */
#include "common/scriptedprompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/imagelist.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"
#include "gridoutput/ui/preview_main.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screen.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include "modalanswers.h"
#include "screenbench.h"

#include <QAction>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace tarvin;
using namespace tarvin::test;

// Needed so that both types can be columns of QTest data and be read back by QFETCH.
Q_DECLARE_METATYPE(tarvin::ScreenPlacement)
Q_DECLARE_METATYPE(tarvin::ScreenDeclaration)

namespace {

// C150 and C201 are registered by init but C01 is not, so the up key has no screen to open unless
// a test adds one.
ScreenDeclaration chainOnly()
{
    return {.back = {QStringLiteral("C150"), QStringLiteral("zurück")},
            .up = {QStringLiteral("C01"), QStringLiteral("Ende")},
            .next = {QStringLiteral("C201"), QStringLiteral("weiter")}};
}

// back, up and next of the chain, and a "help" key of the screen's own.
ScreenDeclaration chainKeys()
{
    // An own key named help is reported to toolbarKeyPressed. The help member of the declaration
    // is something else: its key opens a page without reaching the screen's own handler.
    ScreenDeclaration keys = chainOnly();
    keys.ownKeys = {ToolbarEntry::button(QStringLiteral("help"), QStringLiteral("help"), QStringLiteral("Hilfe"))};
    return keys;
}

// The toolbar as "key=picture:tool tip" per button and "|" per separator; the
// picture is the image key whose icon the button shows.
QStringList shapeOf(const ScreenToolbar &toolbar)
{
    const QSize size = toolbar.iconSize();
    // The image list is made at the toolbar's icon size, because the pictures are compared pixel
    // by pixel and another size would match nothing.
    const ImageList images(size.width());
    // The candidates for the comparison; a button with any other picture is written as "?".
    const QStringList pictures = {QStringLiteral("back"),   QStringLiteral("main"),    QStringLiteral("next"),
                                  QStringLiteral("preview"), QStringLiteral("help"),    QStringLiteral("ds_del"),
                                  QStringLiteral("undo"),    QStringLiteral("profile")};
    QStringList shape;
    for (QAction *action : toolbar.actions()) {
        if (action->isSeparator()) {
            shape << QStringLiteral("|");
            continue;
        }
        // An icon does not tell its image key, so both icons are rendered and their pixels
        // compared.
        const QImage shown = action->icon().pixmap(size).toImage();
        const auto picture = std::find_if(pictures.cbegin(), pictures.cend(), [&](const QString &key) {
            return images.icon(key).pixmap(size).toImage() == shown;
        });
        // The key is read from the object name of the button's widget. A back button with its
        // picture and tool tip becomes "back=back:zurück".
        shape << toolbar.widgetForAction(action)->objectName() + QLatin1Char('=')
                     + (picture == pictures.cend() ? QStringLiteral("?") : *picture) + QLatin1Char(':')
                     + action->toolTip();
    }
    return shape;
}

// A small configuration screen with the keys declared, one grid whose cell 1,1 is
// saved into the log when the screen is left.
class ChainScreen : public Screen
{
public:
    // The log is kept as a reference and has to outlive the screen, since saving while leaving
    // still writes to it.
    ChainScreen(const QString &code, Session &session, ScreenHost &host, QStringList &log,
                const ScreenDeclaration &declaration = chainKeys())
        : Screen(code, session, host, declaration), m_log(log)
    {
        setCaption(code + QStringLiteral(": Setup"));
        // The name also serves as the address of the grid: a print declaration names the grid to
        // print this way.
        m_grid = createGrid(QStringLiteral("grid1"));
        m_grid->cells().setSize(2, 2);
        contentLayout()->addWidget(m_grid);
    }

    Grid *grid() const { return m_grid; }
    using Screen::contentLayout;
    using Screen::createGrid;
    using Screen::formColour;
    // The next save fails, as when a file cannot be written.
    bool failSave = false;

protected:
    // Receives the screen's own keys; the tests expect no such entry for the navigation, print and
    // help keys of the declaration.
    void toolbarKeyPressed(const QString &key) override { m_log << code() + QStringLiteral(" key ") + key; }
    void saveOnLeave() override
    {
        // Logged before the failure is raised, so even a save that fails leaves a trace. Cells
        // count from 1, so this is index (0, 0) of the grid's model.
        m_log << code() + QStringLiteral(" saved ") + m_grid->cells().text(1, 1);
        if (failSave)
            keepOpen();
    }

private:
    QStringList &m_log;
    Grid *m_grid;
};

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsChildWindowWithCaption();
    void placementInTwips_data();
    void placementInTwips();
    void menuRules_data();
    void menuRules();
    void navigationKeyLeavesForTheNextScreen();
    void typedButNotLeftValueIsSaved();
    void otherKeysStayOnTheScreen();
    void unknownTargetKeepsTheScreen();
    void closingWithoutToolbarSavesOnlyWhenAsked_data();
    void closingWithoutToolbarSavesOnlyWhenAsked();
    void screenWithoutCloseBoxIgnoresClose();
    void toolbarTakesTheImageListSize();
    void gridTakesFontSizeSeparatorsAndFormColour();
    void navigatorOpensByCode();

    void declarationMakesTheToolbar_data();
    void declarationMakesTheToolbar();
    void declaredPictureSizeHoldsWhateverTheProgramChose();
    void chainKeysOpenTheirScreens_data();
    void chainKeysOpenTheirScreens();
    void keysToUnbuiltScreensAreGreyed();
    void helpKeyOpensTheOnlineHelpPage();
    void printKeyPreviewsTheDeclaredGrid_data();
    void printKeyPreviewsTheDeclaredGrid();
    void helpPanelBesideTheScreenWhileItIsOpen_data();
    void helpPanelBesideTheScreenWhileItIsOpen();
    void helpPanelStaysWhileAFailedSaveKeepsTheScreen();

private:
    // The screen starts without an owner. Opening puts it into a subwindow of the area; a test
    // that does not open it has to delete it.
    ChainScreen *makeScreen(const QString &code);
    QList<QMdiSubWindow *> openWindows() const;

    // Screens take the session by reference; init assigns a new value to the same object, which
    // drops the settings of the previous test.
    Session m_session;
    QMdiArea *m_area = nullptr;
    RecordingMenus m_menus;
    ScreenNavigator m_navigator;
    ScriptedPrompter m_prompter;
    // Refers to the area, so it is made anew along with each area and deleted after it.
    ScreenHost *m_host = nullptr;
    // Shared by all screens of a test, so the order of entries shows the order of events across
    // screens.
    QStringList m_log;
};

void TestScreen::init()
{
    m_session = Session();
    m_menus.calls.clear();
    m_log.clear();
    // Emptied before the codes are added again, so a code registered by one test, such as C01, is
    // unknown to the next.
    m_navigator = ScreenNavigator();
    m_area = new QMdiArea;
    m_area->resize(1400, 900);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    m_host = new ScreenHost{*m_area, m_menus, m_navigator, m_prompter};
    // The factories capture the code by value because they run long after the loop. C01 is left
    // out so that the tests have a target the navigator does not know.
    for (const QString &code : {QStringLiteral("C150"), QStringLiteral("C200"), QStringLiteral("C201")})
        m_navigator.add(code, [this, code] { return makeScreen(code); });
}

void TestScreen::cleanup()
{
    // The area goes first: it deletes the open screens, and those were built on the host.
    delete m_area;
    delete m_host;
}

ChainScreen *TestScreen::makeScreen(const QString &code)
{
    return new ChainScreen(code, m_session, *m_host, m_log);
}

QList<QMdiSubWindow *> TestScreen::openWindows() const
{
    QList<QMdiSubWindow *> open;
    // A closed window can stay in the area's list until the event loop deletes it, so only visible
    // ones count as open.
    for (QMdiSubWindow *window : m_area->subWindowList())
        if (window->isVisible())
            open << window;
    return open;
}

void TestScreen::opensAsChildWindowWithCaption()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    // Building a screen does not show it; until open is called it has no place in the area.
    QVERIFY(!screen->isOpen());
    screen->open();
    QVERIFY(screen->isOpen());
    QCOMPARE(m_area->subWindowList().size(), 1);
    QMdiSubWindow *window = screen->subWindow();
    QCOMPARE(window->widget(), screen);
    QCOMPARE(window->windowTitle(), QStringLiteral("C200: Setup"));
    QVERIFY(window->isVisible());
    QCOMPARE(screen->toolbar()->parentWidget(), screen);
    // The toolbar must end above the grid, which shows that contentLayout lies below it.
    QVERIFY(screen->toolbar()->geometry().bottom() <= screen->grid()->geometry().top());
}

void TestScreen::placementInTwips_data()
{
    QTest::addColumn<ScreenPlacement>("placement");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("height");

    QTest::newRow("10500 wide, full height") << ScreenPlacement::topLeft(10500) << 10500 << 0.0 << 1.0;
    QTest::newRow("two thirds high") << ScreenPlacement::topLeft(10500, 2.0 / 3) << 10500 << 0.0 << 2.0 / 3;
    // The fraction given to bottomLeft is where the window starts, not its height: 2/3 leaves the
    // lower 1/3. For topLeft the same argument is the height.
    QTest::newRow("docked lower third") << ScreenPlacement::bottomLeft(10500, 2.0 / 3) << 10500 << 2.0 / 3
                                        << 1.0 / 3;
    QTest::newRow("17000 wide for printing") << ScreenPlacement::topLeft(17000) << 17000 << 0.0 << 1.0;
}

void TestScreen::placementInTwips()
{
    QFETCH(ScreenPlacement, placement);
    QFETCH(int, widthTwips);
    QFETCH(double, top);
    QFETCH(double, height);

    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    // Set before open, which works out the window's geometry from it.
    screen->setPlacement(placement);
    screen->open();
    const QWidget *inner = m_area->viewport();
    const QRect geometry = screen->subWindow()->geometry();
    QCOMPARE(geometry.left(), 0);
    // Fractions of a pixel are cut off, not rounded: two thirds of a height of 800 are 533.3 and
    // give 533. The expected values use the same cast.
    QCOMPARE(geometry.top(), int(inner->height() * top));
    // 10500 twips at 96 dpi are 700 pixels, as one pixel is 15 twips.
    QCOMPARE(geometry.width(), Twips::toPixelsX(*inner, widthTwips));
    QCOMPARE(geometry.height(), int(inner->height() * height));
}

void TestScreen::menuRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("configuration screen")
        << int(Screen::MenuRule::DisableAndEnable) << QStringList{QStringLiteral("disable"), QStringLiteral("enable")};
    QTest::newRow("returns to the start menu")
        << int(Screen::MenuRule::DisableOnly) << QStringList{QStringLiteral("disable")};
    QTest::newRow("workstation configuration") << int(Screen::MenuRule::Untouched) << QStringList{};
}

void TestScreen::menuRules()
{
    QFETCH(int, rule);
    QFETCH(QStringList, expected);
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->setMenuRule(static_cast<Screen::MenuRule>(rule));
    screen->open();
    // Opening may have caused just the first expected call, so the list is cut to one entry, or to
    // none for the rule that leaves the menus alone. After closing, the full list must be there.
    QCOMPARE(m_menus.calls, expected.mid(0, expected.isEmpty() ? 0 : 1));
    screen->closeScreen();
    QCOMPARE(m_menus.calls, expected);
    QTRY_VERIFY(m_area->subWindowList().isEmpty());
}

void TestScreen::navigationKeyLeavesForTheNextScreen()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    QVERIFY(screen->grid()->cells().setText(1, 1, QStringLiteral("Wert")));
    // Leaving saves first, closes C200 and then opens C201. The menu calls show this order:
    // disable by C200, enable as it closes, disable again by C201.
    screen->toolbar()->action(QStringLiteral("next"))->trigger();

    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved Wert")}));
    QCOMPARE(m_menus.calls,
             (QStringList{QStringLiteral("disable"), QStringLiteral("enable"), QStringLiteral("disable")}));
    // The old window may still be waiting for its deletion; once a single window is left, it must
    // be the new screen's.
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    auto *next = qobject_cast<Screen *>(m_area->subWindowList().first()->widget());
    QVERIFY(next);
    QCOMPARE(next->code(), QStringLiteral("C201"));

    // Screens from makeScreen share one chain whatever their code, so back leads from C201 to
    // C150.
    next->toolbar()->action(QStringLiteral("back"))->trigger();
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(qobject_cast<Screen *>(m_area->subWindowList().first()->widget())->code(), QStringLiteral("C150"));
    // The cell of C201 was not filled, so the entry ends with the blank after "saved".
    QCOMPARE(m_log.last(), QStringLiteral("C201 saved "));
}

void TestScreen::typedButNotLeftValueIsSaved()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    Grid *grid = screen->grid();
    const QModelIndex cell = grid->model()->index(0, 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // For a cell being edited, indexWidget returns the open editor.
    QWidget *editor = grid->indexWidget(cell);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("getippt"));
    // The typed text is still in the editor and not in the cell. Leaving has to commit it before
    // saveOnLeave reads the cell, otherwise an empty value would be logged.
    screen->toolbar()->action(QStringLiteral("back"))->trigger();
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved getippt")}));
}

void TestScreen::otherKeysStayOnTheScreen()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    screen->toolbar()->action(QStringLiteral("help"))->trigger();
    // An own key is handed to the screen and nothing else happens: no save, no closing and no
    // further menu call.
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 key help")}));
    QVERIFY(screen->isVisible());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
}

void TestScreen::unknownTargetKeepsTheScreen()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    screen->toolbar()->action(QStringLiteral("up"))->trigger(); // C01 is not registered here
    // The target is checked before anything is saved or closed, so a failed move leaves the log
    // empty and the screen as it was.
    QVERIFY(!screen->leaveTo(QStringLiteral("C999")));
    QVERIFY(screen->isVisible());
    QVERIFY(m_log.isEmpty());
    QCOMPARE(openWindows().size(), 1);
}

void TestScreen::closingWithoutToolbarSavesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("savesOnEveryClose");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("saves on every close") << true << QStringList{QStringLiteral("C200 saved ")};
    // The close box does not call saveOnLeave here, so the cell's content is not stored.
    QTest::newRow("saves through the toolbar only") << false << QStringList{};
}

void TestScreen::closingWithoutToolbarSavesOnlyWhenAsked()
{
    QFETCH(bool, savesOnEveryClose);
    QFETCH(QStringList, expected);
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->setSavesOnEveryClose(savesOnEveryClose);
    screen->open();
    screen->subWindow()->close(); // the window's close box
    QCOMPARE(m_log, expected);
    // The menus are enabled again in both cases; the setting affects saving alone.
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QTRY_VERIFY(m_area->subWindowList().isEmpty());
}

void TestScreen::screenWithoutCloseBoxIgnoresClose()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    // Set before open, so that the window comes up without its close button.
    screen->setClosable(false);
    screen->open();
    QMdiSubWindow *window = screen->subWindow();
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    // A close request from elsewhere in the program must be refused too, not just the missing
    // button.
    window->close();
    QVERIFY(window->isVisible());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
    // The refusal covers closing from outside; the toolbar can still save, close this screen and
    // open the next.
    screen->toolbar()->action(QStringLiteral("next"))->trigger();
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved ")}));
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(qobject_cast<Screen *>(m_area->subWindowList().first()->widget())->code(), QStringLiteral("C201"));
}

void TestScreen::toolbarTakesTheImageListSize()
{
    // The size is read while the screen is built, so the setting has to be made before makeScreen:
    // 0 gives 20 pixels and 1 gives 30.
    m_session.state.ToolbarIconSize = 0;
    ChainScreen *small = makeScreen(QStringLiteral("C200"));
    QCOMPARE(small->toolbar()->iconSize(), QSize(20, 20));
    // The screen was not opened, so no window owns it and the test deletes it itself.
    delete small;
    m_session.state.ToolbarIconSize = 1;
    ChainScreen *large = makeScreen(QStringLiteral("C200"));
    QCOMPARE(large->toolbar()->iconSize(), QSize(30, 30));
    delete large;
}

void TestScreen::gridTakesFontSizeSeparatorsAndFormColour()
{
    // These settings are taken over when the constructor creates the grid, so they must be in
    // place before makeScreen. Unusual separators are used so that a default from the locale
    // cannot pass.
    m_session.state.GridFontSize = 0;
    m_session.config.SpezielleGridVorgaben = 1;
    m_session.config.Dezimaltrennung = QStringLiteral(";");
    m_session.config.TausenderTrennung = QStringLiteral("_");
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    Grid *grid = screen->grid();
    QCOMPARE(grid->objectName(), QStringLiteral("grid1"));
    // Grid font size 0 stands for 8 points.
    QCOMPARE(grid->font().pointSizeF(), 8.0);
    grid->cells().setCellType({1, 2}, CellType::number(1, true));
    QVERIFY(grid->cells().setNumber(1, 2, 12345.5));
    // The number 12345.5 is shown with one decimal: "_" after the 12 for the thousands and ";"
    // before the 5.
    QCOMPARE(grid->cells().text(1, 2), QStringLiteral("12_345;5"));
    QCOMPARE(screen->formColour(), QColor(0xC0, 0xC0, 0xFF));
    delete screen;
}

void TestScreen::navigatorOpensByCode()
{
    QVERIFY(m_navigator.knows(QStringLiteral("C201")));
    QVERIFY(!m_navigator.knows(QStringLiteral("C01")));
    // An unknown code gives null and opens nothing; a known one is both created and opened, as the
    // single "disable" below shows.
    QCOMPARE(m_navigator.open(QStringLiteral("C01")), nullptr);
    Screen *screen = m_navigator.open(QStringLiteral("C150"));
    QVERIFY(screen);
    QCOMPARE(screen->code(), QStringLiteral("C150"));
    QVERIFY(screen->isOpen());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
}

void TestScreen::declarationMakesTheToolbar_data()
{
    QTest::addColumn<ScreenDeclaration>("declaration");
    QTest::addColumn<QStringList>("shape");

    // Keys and pictures may differ in name: the up key carries the picture "main" and the print
    // key "preview".
    QTest::newRow("chain keys") << chainOnly()
                                << QStringList{QStringLiteral("back=back:zurück"), QStringLiteral("up=main:Ende"),
                                               QStringLiteral("next=next:weiter")};
    // Separators stand between groups that have keys. The up key forms the navigation group by
    // itself, own keys and print are absent, so just one separator comes before help.
    QTest::newRow("up and help")
        << ScreenDeclaration{.up = {QStringLiteral("C01"), QStringLiteral("Speichern")},
                             .help = {.page = QStringLiteral("C05.html"), .toolTip = QStringLiteral("Hilfe")}}
        << QStringList{QStringLiteral("up=main:Speichern"), QStringLiteral("|"), QStringLiteral("help=help:Hilfe")};
    // The order is navigation, own keys, print, help. Separators inside the own keys are kept
    // beside those between the groups, and a help key without a tool tip ends in an empty text
    // after the colon.
    QTest::newRow("every group")
        << ScreenDeclaration{.back = {QStringLiteral("C150"), QStringLiteral("zurück")},
                             .next = {QStringLiteral("C201"), QStringLiteral("weiter")},
                             .ownKeys = {ToolbarEntry::button(QStringLiteral("ds_del"), QStringLiteral("ds_del"),
                                                              QStringLiteral("Löschen")),
                                         ToolbarEntry::separator(),
                                         ToolbarEntry::button(QStringLiteral("undo"), QStringLiteral("undo"),
                                                              QStringLiteral("Zurücksetzen"))},
                             .print = {.screenKey = QStringLiteral("Grunddaten"), .toolTip = QStringLiteral("Drucken")},
                             .help = {.page = QStringLiteral("C04.html")}}
        << QStringList{QStringLiteral("back=back:zurück"), QStringLiteral("next=next:weiter"), QStringLiteral("|"),
                       QStringLiteral("ds_del=ds_del:Löschen"), QStringLiteral("|"),
                       QStringLiteral("undo=undo:Zurücksetzen"), QStringLiteral("|"),
                       QStringLiteral("print=preview:Drucken"), QStringLiteral("|"), QStringLiteral("help=help:")};
    // With no navigation keys the toolbar starts with an own key and not with a separator.
    QTest::newRow("own keys first")
        << ScreenDeclaration{.ownKeys = {ToolbarEntry::button(QStringLiteral("default"), QStringLiteral("profile"),
                                                              QStringLiteral("Standard"))},
                             .print = {.screenKey = QStringLiteral("Grunddaten"), .toolTip = QStringLiteral("Drucken")}}
        << QStringList{QStringLiteral("default=profile:Standard"), QStringLiteral("|"),
                       QStringLiteral("print=preview:Drucken")};
    QTest::newRow("no keys, no toolbar") << ScreenDeclaration{} << QStringList{};
}

void TestScreen::declarationMakesTheToolbar()
{
    QFETCH(ScreenDeclaration, declaration);
    QFETCH(QStringList, shape);
    // Not opened, so the screen can live on the stack; it needs no window for its toolbar to
    // exist.
    ChainScreen screen(QStringLiteral("C200"), m_session, *m_host, m_log, declaration);
    // Without keys there is no toolbar at all, so toolbar() is null and callers have to check it.
    if (shape.isEmpty())
        QVERIFY(!screen.toolbar());
    else
        QCOMPARE(shapeOf(*screen.toolbar()), shape);
}

void TestScreen::declaredPictureSizeHoldsWhateverTheProgramChose()
{
    m_session.state.ToolbarIconSize = 0;
    ScreenDeclaration keys = chainOnly();
    // The declared size 1 wins over the program's 0, giving 30 pixels and not 20.
    keys.toolbarIconSize = 1;
    ChainScreen screen(QStringLiteral("C150"), m_session, *m_host, m_log, keys);
    QCOMPARE(screen.toolbar()->iconSize(), QSize(30, 30));
}

void TestScreen::chainKeysOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << QStringLiteral("back") << QStringLiteral("C150");
    QTest::newRow("up") << QStringLiteral("up") << QStringLiteral("C01");
    QTest::newRow("next") << QStringLiteral("next") << QStringLiteral("C201");
}

void TestScreen::chainKeysOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    // Without this entry the up key would be greyed, as init leaves C01 out. It is added before
    // the screen is made.
    m_navigator.add(QStringLiteral("C01"), [this] { return makeScreen(QStringLiteral("C01")); });
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    screen->toolbar()->action(key)->trigger();
    // One entry means that leaving saves once, whichever navigation key was used.
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved ")}));
    // Counts visible windows, so the old one does not disturb the result while it waits for
    // deletion.
    QTRY_COMPARE(openWindows().size(), 1);
    QCOMPARE(qobject_cast<Screen *>(openWindows().first()->widget())->code(), target);
}

void TestScreen::keysToUnbuiltScreensAreGreyed()
{
    ScreenDeclaration keys = chainKeys();
    // Replaces a registered target with an unknown one, so the next key must be greyed for its
    // target and not for its position. The own help key has no target and stays enabled.
    keys.next.target = QStringLiteral("C999");
    auto *screen = new ChainScreen(QStringLiteral("C200"), m_session, *m_host, m_log, keys);
    screen->open();
    const ScreenToolbar *toolbar = screen->toolbar();
    QVERIFY(toolbar->isKeyEnabled(QStringLiteral("back")));
    QVERIFY(!toolbar->isKeyEnabled(QStringLiteral("up"))); // C01 is not registered here
    QVERIFY(!toolbar->isKeyEnabled(QStringLiteral("next")));
    QVERIFY(toolbar->isKeyEnabled(QStringLiteral("help")));
}

void TestScreen::helpKeyOpensTheOnlineHelpPage()
{
    // The page name is appended to this base, which therefore ends with a slash.
    m_session.state.HelpBaseAddress = QStringLiteral("https://help.example/tarvin/");
    ScreenDeclaration keys = chainOnly();
    // Filled through the help member, so the key is handled by the base class and the log stays
    // empty.
    keys.help = {.page = QStringLiteral("C202_Grunddaten.html"), .toolTip = QStringLiteral("Hilfe")};
    auto *screen = new ChainScreen(QStringLiteral("C202"), m_session, *m_host, m_log, keys);
    screen->open();
    UrlRecorder urls;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    screen->toolbar()->action(QStringLiteral("help"))->trigger();
    // The handler points to a local object, so it is removed before the comparison, which leaves
    // the function when it fails.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.example/tarvin/C202_Grunddaten.html"))});
    QVERIFY(m_log.isEmpty());
    QVERIFY(screen->isVisible());
}

void TestScreen::printKeyPreviewsTheDeclaredGrid_data()
{
    QTest::addColumn<ScreenPlacement>("placement");
    QTest::addColumn<int>("previewWidthTwips");
    // A width of 0 keeps the window as it is during the preview.
    QTest::newRow("as the screen stands") << ScreenPlacement::topLeft(10500) << 0;
    QTest::newRow("maximised, as wide as a page") << ScreenPlacement::fullArea() << 17000;
}

// grid2 fills more than a page, grid1 not one; what is typed into grid2 and not
// yet confirmed is printed.
void TestScreen::printKeyPreviewsTheDeclaredGrid()
{
    QFETCH(ScreenPlacement, placement);
    QFETCH(int, previewWidthTwips);
    ScreenDeclaration keys = chainOnly();
    keys.print = {.screenKey = QStringLiteral("Grunddaten"),
                  .toolTip = QStringLiteral("Drucken"),
                  .title = QStringLiteral("Varianten"),
                  .grid = QStringLiteral("grid2"),
                  .previewWidthTwips = previewWidthTwips};
    auto *screen = new ChainScreen(QStringLiteral("C202"), m_session, *m_host, m_log, keys);
    Grid *printed = screen->createGrid(QStringLiteral("grid2"));
    printed->cells().setSize(200, 1);
    // Starts at row 2, as row 1 is left to the editor below. 200 rows are enough to need more than
    // one page.
    for (int row = 2; row <= 200; ++row)
        printed->cells().setText(row, 1, QStringLiteral("Zeile %1").arg(row));
    screen->contentLayout()->addWidget(printed);
    screen->setPlacement(placement);
    screen->open();
    const QModelIndex cell = printed->model()->index(0, 0);
    printed->setCurrentIndex(cell);
    printed->edit(cell);
    // Left unconfirmed in the editor, so printing itself has to move it into the cell.
    QTest::keyClicks(printed->indexWidget(cell), QStringLiteral("getippt"));

    QMdiSubWindow *window = screen->subWindow();
    const QRect before = window->geometry();
    int widthDuringPreview = 0;
    // Prepared before the key is triggered, because the preview is modal and holds up the code
    // below until it is closed. Returning false passes over a modal window that is not the
    // preview.
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        // Has to be read while the preview is open, since the window returns to its old geometry
        // afterwards.
        widthDuringPreview = window->width();
        preview->reject();
        return true;
    }});
    screen->toolbar()->action(QStringLiteral("print"))->trigger();
    QVERIFY(answers.waitUntilDone());

    const PrintRequest &request = screen->printout().request();
    QCOMPARE(request.PrintScreenKey, QStringLiteral("Grunddaten"));
    // The row count of grid2 alone explains more than one page; grid1 with its two rows would fit
    // on one.
    QVERIFY(request.PrintPageCount > 1);
    // Shows that the open editor was committed to the cell.
    QCOMPARE(printed->cells().text(1, 1), QStringLiteral("getippt"));
    QVERIFY(screen->printout().settings().header.contains(QStringLiteral("Varianten")));
    // 17000 twips at 96 dpi are 1133 pixels, narrower than the 1400 pixels of the area, so the
    // maximised window has to change its width for the preview.
    const int expectedWidth = previewWidthTwips > 0 ? Twips::toPixelsX(*m_area->viewport(), previewWidthTwips)
                                                    : before.width();
    // A difference of up to 2 pixels is accepted.
    QVERIFY2(qAbs(widthDuringPreview - expectedWidth) <= 2, qPrintable(QString::number(widthDuringPreview)));
    QCOMPARE(window->geometry(), before);
    // Printing commits the editor but does not run saveOnLeave.
    QVERIFY(m_log.isEmpty());
}

void TestScreen::helpPanelBesideTheScreenWhileItIsOpen_data()
{
    QTest::addColumn<bool>("sidePanel");
    QTest::newRow("declared") << true;
    QTest::newRow("not declared") << false;
}

void TestScreen::helpPanelBesideTheScreenWhileItIsOpen()
{
    QFETCH(bool, sidePanel);
    ScreenDeclaration keys = chainOnly();
    keys.help = {.page = QStringLiteral("C200.html"), .toolTip = QStringLiteral("Hilfe"), .sidePanel = sidePanel};
    auto *screen = new ChainScreen(QStringLiteral("C200"), m_session, *m_host, m_log, keys);
    screen->open();
    const HelpPanelWindow *panel = FindHelpPanel(m_area);
    // FindHelpPanel gives null when no panel exists, so both a missing and a hidden panel count as
    // not shown.
    QCOMPARE(panel && panel->isVisible(), sidePanel);
    if (sidePanel) {
        const QRect window = screen->subWindow()->geometry();
        QCOMPARE(window.topLeft(), QPoint(0, 0));
        // The test sets no placement: declaring the side panel is enough to give the screen this
        // width and leave the rest of the area to the panel.
        QCOMPARE(window.width(), Twips::toPixelsX(*m_area->viewport(), HelpPanelWindow::kScreenWidthTwips));
        // QRect::right() is the last pixel inside the rectangle: a window 700 pixels wide at 0
        // ends at 699, so a panel starting at 700 does not overlap it.
        QVERIFY(panel->geometry().left() >= window.right());
    }

    screen->toolbar()->action(QStringLiteral("next"))->trigger();
    // C201 declares no side panel, so the panel must go with the screen that brought it.
    QTRY_VERIFY(!FindHelpPanel(m_area));
    QCOMPARE(qobject_cast<Screen *>(openWindows().first()->widget())->code(), QStringLiteral("C201"));
}

void TestScreen::helpPanelStaysWhileAFailedSaveKeepsTheScreen()
{
    ScreenDeclaration keys = chainOnly();
    keys.help = {.page = QStringLiteral("C200.html"), .sidePanel = true};
    auto *screen = new ChainScreen(QStringLiteral("C200"), m_session, *m_host, m_log, keys);
    // Makes saveOnLeave call keepOpen, which stops the move to C201. The panel has to stay as
    // well, because its screen is still there.
    screen->failSave = true;
    screen->open();
    screen->toolbar()->action(QStringLiteral("next"))->trigger();
    QVERIFY(screen->isVisible());
    QVERIFY(FindHelpPanel(m_area) && FindHelpPanel(m_area)->isVisible());

    // failSave is still set, yet closing the window this way takes the panel with it.
    screen->subWindow()->close(); // the window's close box
    QTRY_VERIFY(!FindHelpPanel(m_area));
}

// Supplies a main function with a QApplication for the widgets.
QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
