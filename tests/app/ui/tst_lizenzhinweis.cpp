/*
 * Shows a licence notice in a QMdiArea and checks its language switch, the resizable terms box,
 * its signals and the way it closes. init() creates the notice, gives it German texts and places
 * it in the area, so the tests start from a visible German notice. Tests act through mouse clicks
 * or the notice's own methods, then read the result from its child widgets or from signal spies.
 * The area owns the displayed notice, hence cleanup() needs to delete nothing else.
 */
#include "app/ui/lizenzhinweis.h"
#include "common/programstate.h"
#include "common/ui/twips.h"

#include "widgetlookup.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tarvin;
using tarvin::test::findButton;

class TestLizenzhinweis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheLanguageSet_data();
    void showsTheLanguageSet();
    void choosingALanguageSwitchesAtOnce_data();
    void choosingALanguageSwitchesAtOnce();
    void clickEnlargesDoubleClickShrinks();
    void versionLabel();
    void buttonsConfirmAndStop();
    void progressHidesTheButtons();
    void closesOnlyWhenLeft();
    void standsInTheMiddleOfTheArea();

private:
    QPlainTextEdit *termsBox() const;
    QRect pixels(const QRect &twips) const;

    QMdiArea *m_area = nullptr;
    Lizenzhinweis *m_notice = nullptr;
};

void TestLizenzhinweis::init()
{
    m_area = new QMdiArea;
    m_area->resize(1200, 800);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    // The version text of a default ProgramState is what versionLabel() expects to find.
    m_notice = new Lizenzhinweis(ProgramState().VersionText);
    m_notice->showLanguage(QStringLiteral(".GER"));
    m_notice->showIn(*m_area);
}

void TestLizenzhinweis::cleanup()
{
    // m_notice is not deleted separately: it goes with the area, and closesOnlyWhenLeft() has
    // already destroyed it by the time this runs.
    delete m_area;
}

QPlainTextEdit *TestLizenzhinweis::termsBox() const
{
    return m_notice->findChild<QPlainTextEdit *>();
}

// Converts a rectangle given in twips, 1440 to the inch, into pixels for the notice's screen. At
// 96 dpi 15 twips make a pixel, so {120, 2640, 1815, 1455} becomes {8, 176, 121, 97}. Both axes
// are converted on their own because their resolutions can differ.
QRect TestLizenzhinweis::pixels(const QRect &twips) const
{
    return {Twips::toPixelsX(*m_notice, twips.x()), Twips::toPixelsY(*m_notice, twips.y()),
            Twips::toPixelsX(*m_notice, twips.width()), Twips::toPixelsY(*m_notice, twips.height())};
}

void TestLizenzhinweis::showsTheLanguageSet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("hints");
    QTest::newRow("German") << ".GER" << "Deutsch" << "Start: Lizenzbedingungen akzeptiert!"
                            << "-> Klick zum Vergr\u00F6\u00DFern\n-> Doppelklick zum Verkleinern\n";
    QTest::newRow("English") << ".ENG" << "English" << "Start: I accept the licence agreements!"
                             << "-> click to encrease\n-> double click to encrease\n";
}

void TestLizenzhinweis::showsTheLanguageSet()
{
    QFETCH(QString, language);
    QFETCH(QString, option);
    QFETCH(QString, confirm);
    QFETCH(QString, hints);
    m_notice->showLanguage(language);
    QVERIFY(findButton(*m_notice, option)->isChecked());
    QVERIFY(findButton(*m_notice, confirm));
    QVERIFY(termsBox()->toPlainText().startsWith(hints));
    // The two German hint lines come to 55 characters, so a text of more than 1000 proves that the
    // terms follow them.
    QVERIFY(termsBox()->toPlainText().size() > 1000);
    QCOMPARE(m_notice->chosenLanguage(), language);
}

void TestLizenzhinweis::choosingALanguageSwitchesAtOnce_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("to English") << ".GER" << "English" << ".ENG" << "Start: I accept the licence agreements!";
    QTest::newRow("to German") << ".ENG" << "Deutsch" << ".GER" << "Start: Lizenzbedingungen akzeptiert!";
}

void TestLizenzhinweis::choosingALanguageSwitchesAtOnce()
{
    QFETCH(QString, start);
    QFETCH(QString, option);
    QFETCH(QString, chosen);
    QFETCH(QString, confirm);
    m_notice->showLanguage(start);
    const QString before = termsBox()->toPlainText();
    // The spy is attached after showLanguage(), so only the click is counted. A count of exactly 1
    // also rules out one signal for the option switched off and another for the option switched
    // on.
    QSignalSpy spy(m_notice, &Lizenzhinweis::languageChosen);
    QTest::mouseClick(findButton(*m_notice, option), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), chosen);
    QCOMPARE(m_notice->chosenLanguage(), chosen);
    QVERIFY(findButton(*m_notice, confirm));
    QVERIFY(termsBox()->toPlainText() != before);
}

void TestLizenzhinweis::clickEnlargesDoubleClickShrinks()
{
    QPlainTextEdit *box = termsBox();
    QCOMPARE(box->geometry(), pixels(Lizenzhinweis::smallTextBoxTwips()));
    // The mouse events of a QPlainTextEdit arrive at its viewport, so the click goes there and not
    // to the box itself.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(box->geometry(), pixels({0, 0, 8500, 4500}));
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    // The expected rectangle is written out in numbers, while the starting one above comes from
    // smallTextBoxTwips().
    QCOMPARE(box->geometry(), pixels({120, 2640, 1815, 1455}));
}

void TestLizenzhinweis::versionLabel()
{
    const QStringList labels = tarvin::test::textsOf<QLabel>(*m_notice);
    QVERIFY2(labels.contains(QStringLiteral("Vers.: CFG 2.99.13\r\n08.01.2023")), qPrintable(labels.join('|')));
}

void TestLizenzhinweis::buttonsConfirmAndStop()
{
    QSignalSpy confirmed(m_notice, &Lizenzhinweis::confirmed);
    QSignalSpy stopped(m_notice, &Lizenzhinweis::stopped);
    // STOP merely reports through its signal here: the notice stays usable, and the start button
    // is clicked on the same notice afterwards.
    QTest::mouseClick(findButton(*m_notice, QStringLiteral("STOP")), Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(confirmed.count(), 0);
    QTest::mouseClick(findButton(*m_notice, QStringLiteral("Start: Lizenzbedingungen akzeptiert!")), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
}

void TestLizenzhinweis::progressHidesTheButtons()
{
    m_notice->hideButtons();
    m_notice->showProgress(QStringLiteral("0,12 ok: read: user\r\nread: config settings ...."));
    // The hidden buttons still exist as child widgets, so findButton() finds them and only their
    // visibility changes.
    QVERIFY(!findButton(*m_notice, QStringLiteral("STOP"))->isVisible());
    QVERIFY(!findButton(*m_notice, QStringLiteral("Start: Lizenzbedingungen akzeptiert!"))->isVisible());
    // The progress text replaces the terms instead of being appended. The box treats "\r\n" as one
    // line break and toPlainText() returns it as "\n".
    QCOMPARE(termsBox()->toPlainText(), QStringLiteral("0,12 ok: read: user\nread: config settings ...."));
}

void TestLizenzhinweis::closesOnlyWhenLeft()
{
    QMdiSubWindow *window = m_area->subWindowList().first();
    // An ordinary close request must leave the subwindow both listed and visible; leave() below is
    // the way out.
    window->close();
    QCOMPARE(m_area->subWindowList().size(), 1);
    QVERIFY(window->isVisible());
    // QPointer turns null when the notice is destroyed, which makes the deletion observable
    // without touching a dangling pointer. The wait processes events, so a deferred deletion is
    // covered.
    QPointer<Lizenzhinweis> notice(m_notice);
    m_notice->leave();
    QVERIFY(QTest::qWaitFor([&] { return notice.isNull(); }));
    QVERIFY(m_area->subWindowList().isEmpty());
}

void TestLizenzhinweis::standsInTheMiddleOfTheArea()
{
    const QRect window = m_area->subWindowList().first()->geometry();
    const QRect inner = m_area->viewport()->rect();
    QVERIFY(qAbs(window.center().x() - inner.center().x()) <= 2);
    QVERIFY(qAbs(window.center().y() - inner.center().y()) <= 2);
    // Equal sizes mean that the subwindow adds no frame or title bar around the notice.
    QCOMPARE(window.size(), m_notice->size());
}

QTEST_MAIN(TestLizenzhinweis)
#include "tst_lizenzhinweis.moc"
