/*
 * Opens two information windows inside a real QMdiArea and checks their effect on the menus, their
 * texts in two languages, and their look and place. init() builds the area and the ScreenHost and
 * enters a factory for both window codes; open() then lets the navigator run the factory. A window
 * therefore comes into being inside open(), so a test has to put its language into m_session
 * before that call. RecordingMenus stands in for the main menus and keeps the switch calls in
 * order, which lets a test compare the whole sequence.
 */
#include "app/ui/hotline.h"
#include "app/ui/infopr.h"
#include "common/scriptedprompter.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include "screenbench.h"
#include "widgetlookup.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace tarvin;
using namespace tarvin::test;

// The program information and hotline windows of the Info menu.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these two by name and runs them around every test function, and around every
    // data row of it, so no row sees a window left by another.
    void init();
    void cleanup();

    void menusAreOffUntilOk_data();
    void menusAreOffUntilOk();
    void programInfoInTheDialogLanguage_data();
    void programInfoInTheDialogLanguage();
    void hotlineInTheDialogLanguage_data();
    void hotlineInTheDialogLanguage();
    void presentation();

private:
    Screen *open(const QString &code);
    QLabel *textOf(const Screen &screen) const;

    Session m_session;
    QMdiArea *m_area = nullptr;
    RecordingMenus m_menus;
    // The navigator outlives the single test, so init() enters both codes again each time. The
    // factories capture this and dereference m_host only when they run, which gives them the host
    // of the current test.
    ScreenNavigator m_navigator;
    ScriptedPrompter m_prompter;
    std::unique_ptr<ScreenHost> m_host;
};

void TestInfoWindows::init()
{
    // Tests overwrite the language, so the session starts afresh. German is the setting for tests
    // that choose no language themselves, such as presentation().
    m_session = Session();
    m_session.state.LanguageSuffix = QStringLiteral(".GER");
    m_menus.calls.clear();
    m_area = new QMdiArea;
    m_area->resize(1400, 900);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    m_host = std::make_unique<ScreenHost>(ScreenHost{*m_area, m_menus, m_navigator, m_prompter});
    m_navigator.add(QStringLiteral("InfoPr"), [this] { return new InfoPr(m_session, *m_host); });
    m_navigator.add(QStringLiteral("hotline"), [this] { return new Hotline(m_session, *m_host); });
}

void TestInfoWindows::cleanup()
{
    // The area takes its subwindows and their screens with it. It goes before the host because the
    // screens were constructed with *m_host.
    delete m_area;
    m_host.reset();
}

Screen *TestInfoWindows::open(const QString &code)
{
    return m_navigator.open(code);
}

QLabel *TestInfoWindows::textOf(const Screen &screen) const
{
    // findChild() searches recursively and yields a single label, so the text under test has to be
    // in the label it finds first.
    return screen.findChild<QLabel *>();
}

void TestInfoWindows::menusAreOffUntilOk_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("program information") << "InfoPr";
    QTest::newRow("hotline") << "hotline";
}

void TestInfoWindows::menusAreOffUntilOk()
{
    QFETCH(QString, code);
    Screen *screen = open(code);
    QVERIFY(screen);
    QCOMPARE(m_menus.calls, QStringList{QStringLiteral("disable")});

    // Without a close box the window stays until its "OK".
    screen->subWindow()->close();
    QCOMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(m_menus.calls, QStringList{QStringLiteral("disable")});

    QTest::mouseClick(findButton(*screen, QStringLiteral("OK")), Qt::LeftButton);
    // qWaitFor() keeps processing events, so a window that is deleted through the event loop also
    // counts as gone.
    QVERIFY(QTest::qWaitFor([this] { return m_area->subWindowList().isEmpty(); }));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    QCOMPARE(m_menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
}

void TestInfoWindows::programInfoInTheDialogLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("firstAcknowledgement");
    QTest::newRow("German") << ".GER" << "Konfigurationsprogramm" << "Dank an alle";
    QTest::newRow("English") << ".ENG" << "Configuration program" << "Thanks to everyone";
}

void TestInfoWindows::programInfoInTheDialogLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QFETCH(QString, firstAcknowledgement);
    m_session.state.LanguageSuffix = language;
    Screen *screen = open(QStringLiteral("InfoPr"));
    QVERIFY(textOf(*screen)->text().contains(description));
    QVERIFY(textOf(*screen)->text().contains(QStringLiteral("TARVIN Software")));
    const QComboBox *acknowledgements = screen->findChild<QComboBox *>();
    // Index 0 is the current one, so currentText() below is the first of the 15 entries.
    QCOMPARE(acknowledgements->count(), 15);
    QCOMPARE(acknowledgements->currentIndex(), 0);
    QVERIFY(acknowledgements->currentText().startsWith(firstAcknowledgement));
}

void TestInfoWindows::hotlineInTheDialogLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("phone");
    QTest::newRow("German") << ".GER" << "Telefon:";
    QTest::newRow("English") << ".ENG" << "Phone:";
}

void TestInfoWindows::hotlineInTheDialogLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, phone);
    m_session.state.LanguageSuffix = language;
    Screen *screen = open(QStringLiteral("hotline"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("TARVIN\u00AE/BRESOL-FT - Hotline"));
    QVERIFY(textOf(*screen)->text().contains(phone));
    QVERIFY(textOf(*screen)->text().contains(QStringLiteral("hotline@")));
}

void TestInfoWindows::presentation()
{
    const Screen *info = open(QStringLiteral("InfoPr"));
    const QLabel *description = textOf(*info);
    // QFont::family() returns the family that was asked for, not the one the system substitutes,
    // so this holds on machines without that font.
    QCOMPARE(description->font().family(), QStringLiteral("Arial"));
    QCOMPARE(description->font().pointSize(), 13);
    QCOMPARE(description->alignment(), Qt::AlignCenter);
    QCOMPARE(description->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(description->palette().color(QPalette::Window), QColor(192, 192, 255));

    const Screen *hotline = open(QStringLiteral("hotline"));
    QCOMPARE(textOf(*hotline)->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(textOf(*hotline)->palette().color(QPalette::Window), QColor(Qt::darkGray));

    const QRect inner = m_area->viewport()->rect();
    // A subwindow's geometry is relative to the viewport, so it compares with the viewport's
    // rectangle without mapping. Two pixels of tolerance absorb the rounding when widths and
    // heights are halved.
    for (const Screen *screen : {info, hotline}) {
        const QRect window = screen->subWindow()->geometry();
        QVERIFY(inner.contains(window));
        QVERIFY(qAbs(window.center().x() - inner.center().x()) <= 2);
        QVERIFY(qAbs(window.center().y() - inner.center().y()) <= 2);
    }
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
