#include "common/scriptedprompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screen.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include "screenbench.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

using namespace tarvin;
using namespace tarvin::test;

Q_DECLARE_METATYPE(tarvin::ScreenPlacement)

namespace {

// A small configuration screen: toolbar with back/up/next and a key of its own,
// one grid whose cell 1,1 is saved into the log when the screen is left.
class ChainScreen : public Screen
{
public:
    ChainScreen(const QString &code, Session &session, ScreenHost &host, QStringList &log)
        : Screen(code, session, host), m_log(log)
    {
        setCaption(code + QStringLiteral(": Setup"));
        setToolbar({ToolbarEntry::button(QStringLiteral("back"), QStringLiteral("back"), QStringLiteral("zurück")),
                    ToolbarEntry::button(QStringLiteral("up"), QStringLiteral("main"), QStringLiteral("Ende")),
                    ToolbarEntry::button(QStringLiteral("next"), QStringLiteral("next"), QStringLiteral("weiter")),
                    ToolbarEntry::separator(),
                    ToolbarEntry::button(QStringLiteral("help"), QStringLiteral("help"), QStringLiteral("Hilfe"))});
        m_grid = createGrid(QStringLiteral("grid1"));
        m_grid->cells().setSize(2, 2);
        contentLayout()->addWidget(m_grid);
    }

    Grid *grid() const { return m_grid; }
    using Screen::formColour;

protected:
    void toolbarKeyPressed(const QString &key) override { m_log << code() + QStringLiteral(" key ") + key; }
    void saveOnLeave() override { m_log << code() + QStringLiteral(" saved ") + m_grid->cells().text(1, 1); }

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

private:
    ChainScreen *makeScreen(const QString &code);
    QList<QMdiSubWindow *> openWindows() const;

    Session m_session;
    QMdiArea *m_area = nullptr;
    RecordingMenus m_menus;
    ScreenNavigator m_navigator;
    ScriptedPrompter m_prompter;
    ScreenHost *m_host = nullptr;
    QStringList m_log;
};

void TestScreen::init()
{
    m_session = Session();
    m_menus.calls.clear();
    m_log.clear();
    m_navigator = ScreenNavigator();
    m_area = new QMdiArea;
    m_area->resize(1400, 900);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    m_host = new ScreenHost{*m_area, m_menus, m_navigator, m_prompter};
    for (const QString &code : {QStringLiteral("C150"), QStringLiteral("C200"), QStringLiteral("C201")})
        m_navigator.add(code, [this, code] { return makeScreen(code); });
}

void TestScreen::cleanup()
{
    delete m_area;
    delete m_host;
}

ChainScreen *TestScreen::makeScreen(const QString &code)
{
    auto *screen = new ChainScreen(code, m_session, *m_host, m_log);
    screen->setNavigation({{QStringLiteral("back"), QStringLiteral("C150")},
                           {QStringLiteral("up"), QStringLiteral("C01")},
                           {QStringLiteral("next"), QStringLiteral("C201")}});
    return screen;
}

QList<QMdiSubWindow *> TestScreen::openWindows() const
{
    QList<QMdiSubWindow *> open;
    for (QMdiSubWindow *window : m_area->subWindowList())
        if (window->isVisible())
            open << window;
    return open;
}

void TestScreen::opensAsChildWindowWithCaption()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    QVERIFY(!screen->isOpen());
    screen->open();
    QVERIFY(screen->isOpen());
    QCOMPARE(m_area->subWindowList().size(), 1);
    QMdiSubWindow *window = screen->subWindow();
    QCOMPARE(window->widget(), screen);
    QCOMPARE(window->windowTitle(), QStringLiteral("C200: Setup"));
    QVERIFY(window->isVisible());
    QCOMPARE(screen->toolbar()->parentWidget(), screen);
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
    screen->setPlacement(placement);
    screen->open();
    const QWidget *inner = m_area->viewport();
    const QRect geometry = screen->subWindow()->geometry();
    QCOMPARE(geometry.left(), 0);
    QCOMPARE(geometry.top(), int(inner->height() * top));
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
    screen->toolbar()->action(QStringLiteral("next"))->trigger();

    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved Wert")}));
    QCOMPARE(m_menus.calls,
             (QStringList{QStringLiteral("disable"), QStringLiteral("enable"), QStringLiteral("disable")}));
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    auto *next = qobject_cast<Screen *>(m_area->subWindowList().first()->widget());
    QVERIFY(next);
    QCOMPARE(next->code(), QStringLiteral("C201"));

    next->toolbar()->action(QStringLiteral("back"))->trigger();
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(qobject_cast<Screen *>(m_area->subWindowList().first()->widget())->code(), QStringLiteral("C150"));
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
    QWidget *editor = grid->indexWidget(cell);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("getippt"));
    screen->toolbar()->action(QStringLiteral("back"))->trigger();
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved getippt")}));
}

void TestScreen::otherKeysStayOnTheScreen()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    screen->toolbar()->action(QStringLiteral("help"))->trigger();
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 key help")}));
    QVERIFY(screen->isVisible());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
}

void TestScreen::unknownTargetKeepsTheScreen()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->open();
    screen->toolbar()->action(QStringLiteral("up"))->trigger(); // C01 is not registered here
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
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QTRY_VERIFY(m_area->subWindowList().isEmpty());
}

void TestScreen::screenWithoutCloseBoxIgnoresClose()
{
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    screen->setClosable(false);
    screen->open();
    QMdiSubWindow *window = screen->subWindow();
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    window->close();
    QVERIFY(window->isVisible());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
    screen->toolbar()->action(QStringLiteral("next"))->trigger();
    QCOMPARE(m_log, (QStringList{QStringLiteral("C200 saved ")}));
    QTRY_COMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(qobject_cast<Screen *>(m_area->subWindowList().first()->widget())->code(), QStringLiteral("C201"));
}

void TestScreen::toolbarTakesTheImageListSize()
{
    m_session.state.ToolbarIconSize = 0;
    ChainScreen *small = makeScreen(QStringLiteral("C200"));
    QCOMPARE(small->toolbar()->iconSize(), QSize(20, 20));
    delete small;
    m_session.state.ToolbarIconSize = 1;
    ChainScreen *large = makeScreen(QStringLiteral("C200"));
    QCOMPARE(large->toolbar()->iconSize(), QSize(30, 30));
    delete large;
}

void TestScreen::gridTakesFontSizeSeparatorsAndFormColour()
{
    m_session.state.GridFontSize = 0;
    m_session.config.SpezielleGridVorgaben = 1;
    m_session.config.Dezimaltrennung = QStringLiteral(";");
    m_session.config.TausenderTrennung = QStringLiteral("_");
    ChainScreen *screen = makeScreen(QStringLiteral("C200"));
    Grid *grid = screen->grid();
    QCOMPARE(grid->objectName(), QStringLiteral("grid1"));
    QCOMPARE(grid->font().pointSizeF(), 8.0);
    grid->cells().setCellType({1, 2}, CellType::number(1, true));
    QVERIFY(grid->cells().setNumber(1, 2, 12345.5));
    QCOMPARE(grid->cells().text(1, 2), QStringLiteral("12_345;5"));
    QCOMPARE(screen->formColour(), QColor(0xC0, 0xC0, 0xFF));
    delete screen;
}

void TestScreen::navigatorOpensByCode()
{
    QVERIFY(m_navigator.knows(QStringLiteral("C201")));
    QVERIFY(!m_navigator.knows(QStringLiteral("C01")));
    QCOMPARE(m_navigator.open(QStringLiteral("C01")), nullptr);
    Screen *screen = m_navigator.open(QStringLiteral("C150"));
    QVERIFY(screen);
    QCOMPARE(screen->code(), QStringLiteral("C150"));
    QVERIFY(screen->isOpen());
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable")}));
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
