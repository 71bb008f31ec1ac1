/*
 * Runs the help panel through its free functions against pages written as RTF files into a test
 * data root. initTestCase writes the pages once for the whole class, while init builds a new
 * QMdiArea holding a plain label as the screen before each test row and cleanup destroys it, so a
 * panel does not carry over from one test to the next. The show calls take the area, the program
 * state with data root and language suffix, a screen code and a page number; the tests then look
 * the panel up through the area and read its text, format and geometry.
 */
#include "screenframe/ui/helppanelwindow.h"

#include "testdataroot.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// The parameters go into the RTF unescaped, so callers may pass control words and \'xx escapes but
// must escape any brace or backslash meant as text. \fs counts half points: \fs28 makes the
// heading 14 points and \fs20 the text 10. The lone \par between the two is the blank line the
// tests expect as "\n\n".
QByteArray helpPage(const QByteArray &title, const QByteArray &text)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
           "{\\colortbl;\\red0\\green84\\blue166;}\r\n\\fs20\r\n"
           "\\pard\\b\\fs28\\cf1 " + title + "\\cf0\\fs20\\b0\\par\r\n\\par\r\n"
           "\\pard " + text + "\\par\r\n}\r\n";
}

// The first fragment of the view's document whose text is text.
QTextCharFormat formatOf(const QTextBrowser *view, const QString &text)
{
    // A fragment is a run of characters sharing one format, and it must equal the text as a whole.
    // Callers therefore pass a run cut exactly where the format changes, with its leading blanks.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
        }
    }
    // A text that matches no fragment gives a format without properties, so the checks for bold,
    // italic, size or colour fail on it.
    return {};
}

} // namespace

class TestHelpPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsPageOfLanguage_data();
    void showsPageOfLanguage();
    void showsFormatOfPage();
    void missingPageLeavesViewEmpty_data();
    void missingPageLeavesViewEmpty();
    void placesItselfBesideScreen();
    void keepsWidthWhenAreaIsNarrow();
    void viewFillsPanel();
    void captionAndReadOnlyView();
    void tabStopsAreHalfAnInch();
    void opensOnePanelOnly();
    void screenStaysActive();
    void rowPageKeepsPanelWhereItIs();
    void rowPageOpensPanelWhenNoneIsOpen();
    void clearEmptiesView();
    void closeRemovesPanelOnly();

private:
    // Searched anew on each call, so the result follows opening and closing; it is null while no
    // panel is open.
    HelpPanelWindow *panel() const { return FindHelpPanel(m_area.get()); }
    // The marker text keeps a missing panel apart from an open panel with an empty view, which
    // gives an empty string.
    QString shownText() const { return panel() ? panel()->view()->toPlainText() : QStringLiteral("<no panel>"); }

    TestDataRoot m_root;
    // DataRoot is set once for the class, but LanguageSuffix is set again by init because
    // showsPageOfLanguage changes it.
    ProgramState m_state;
    std::unique_ptr<QMdiArea> m_area;
    // Belongs to the area; the QPointer turns null when the area deletes it.
    QPointer<QMdiSubWindow> m_screen;
};

void TestHelpPanelWindow::initTestCase()
{
    // The file name carries the screen code and a two-digit page: C200 page 4 is ft_C200-04.rtf,
    // and a call without a page number shows -01. In code page 1252 \'80 is the euro sign and \'fc
    // is ü. A single blank after a control word ends it, so the second blank after \b0 belongs to
    // the text.
    m_root.writeBytes("QZ_INIT/DIALOG/ENG/helppages/ft_C200-01.rtf",
                      helpPage("C200: Basic configuration",
                               "Price \\i 12,50 \\'80 per 100 parts\\i0 , \\b gr\\'fcn\\b0  and M\\'fcller"));
    m_root.writeBytes("QZ_INIT/DIALOG/ENG/helppages/ft_C200-04.rtf", helpPage("Offer number", "Three parts"));
    m_root.writeBytes("QZ_INIT/DIALOG/ENG/helppages/ft_C05-01.rtf", helpPage("C05: Firm folders", "Eleven"));
    m_root.writeBytes("QZ_INIT/DIALOG/GER/helppages/ft_C200-01.rtf",
                      helpPage("C200: Grundkonfiguration", "\\'c4nderungen in \\'80"));
    m_state.DataRoot = m_root.dataRoot();
}

// A main window's MDI area of 1200 x 800 pixels with a screen open at the left.
void TestHelpPanelWindow::init()
{
    m_state.LanguageSuffix = QStringLiteral(".ENG");
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1200, 800);
    // addSubWindow wraps the label in a QMdiSubWindow that the area owns.
    m_screen = m_area->addSubWindow(new QLabel(QStringLiteral("screen")));
    m_screen->setGeometry(0, 0, 700, 800);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    // The tests compare fixed pixel numbers, so a platform with another viewport size or
    // resolution has to fail here and not in each of them. The panel gets what the screen leaves:
    // 1200 - 700 = 500 pixels.
    QCOMPARE(m_area->viewport()->size(), QSize(1200, 800));
    QCOMPARE(m_area->logicalDpiX(), 96); // 10500 twips are 700 pixels
}

void TestHelpPanelWindow::cleanup()
{
    // Deletes the screen and an open panel along with the area.
    m_area.reset();
}

void TestHelpPanelWindow::showsPageOfLanguage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");
    // Plain text drops bold, italic and colour, so this row checks the characters and paragraphs;
    // showsFormatOfPage checks the format.
    QTest::newRow("ENG") << ".ENG"
                         << "C200: Basic configuration\n\nPrice 12,50 \u20AC per 100 parts, gr\u00FCn and M\u00FCller";
    QTest::newRow("GER") << ".GER" << "C200: Grundkonfiguration\n\n\u00C4nderungen in \u20AC";
}

void TestHelpPanelWindow::showsPageOfLanguage()
{
    QFETCH(QString, suffix);
    QFETCH(QString, text);
    m_state.LanguageSuffix = suffix;
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    QCOMPARE(shownText(), text);
}

void TestHelpPanelWindow::showsFormatOfPage()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    const QTextBrowser *view = panel()->view();

    // The colour is entry 1 of the page's colour table, as the empty entry before the first
    // semicolon counts as 0.
    const QTextCharFormat heading = formatOf(view, QStringLiteral("C200: Basic configuration"));
    QCOMPARE(heading.fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.fontPointSize(), 14.0);
    QCOMPARE(heading.foreground().color(), QColor(0, 84, 166));

    const QTextCharFormat bold = formatOf(view, QStringLiteral("gr\u00FCn"));
    QCOMPARE(bold.fontWeight(), int(QFont::Bold));
    QCOMPARE(bold.fontPointSize(), 10.0);
    QVERIFY(!bold.fontItalic());

    // The italic run ends at \i0, before the blank and comma, so those are not part of this
    // fragment.
    const QTextCharFormat italic = formatOf(view, QStringLiteral("12,50 \u20AC per 100 parts"));
    QVERIFY(italic.fontItalic());
    QVERIFY(italic.fontWeight() != int(QFont::Bold));

    const QTextCharFormat plain = formatOf(view, QStringLiteral(" and M\u00FCller"));
    QVERIFY(plain.isValid());
    QVERIFY(plain.fontWeight() != int(QFont::Bold));
}

void TestHelpPanelWindow::missingPageLeavesViewEmpty_data()
{
    QTest::addColumn<QString>("screenCode");
    QTest::addColumn<int>("page");
    // The rows cover both ways to miss a page: a code without any file, and a known code without a
    // file for that page number.
    QTest::newRow("screen without page") << "C999" << 1;
    QTest::newRow("row without page") << "C200" << 3;
}

// A page shown before is gone, and nothing asks or reports.
void TestHelpPanelWindow::missingPageLeavesViewEmpty()
{
    QFETCH(QString, screenCode);
    QFETCH(int, page);
    // The view is filled first, so the empty text below proves that the old page was removed.
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    QVERIFY(!shownText().isEmpty());

    ShowHelpPanel(m_area.get(), m_state, screenCode, page);
    QCOMPARE(shownText(), QString());
    QVERIFY(panel()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Filled again, because ShowHelpPage is a second way in and has to clear the old page too.
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    ShowHelpPage(m_area.get(), m_state, screenCode, page);
    QCOMPARE(shownText(), QString());
}

void TestHelpPanelWindow::placesItselfBesideScreen()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    QVERIFY(panel()->isVisible());
    // Left edge at 10500 twips, which are 700 pixels, and the remaining 500 pixels as width.
    QCOMPARE(panel()->geometry(), QRect(700, 0, 500, 800));

    // Moved away by the user, the panel comes back when the next screen shows it.
    panel()->setGeometry(20, 30, 300, 200);
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C05"));
    QCOMPARE(panel()->geometry(), QRect(700, 0, 500, 800));
}

// An area no wider than the screen leaves the panel's width as it is; the panel still
// starts at 10500 twips and takes the area's height.
void TestHelpPanelWindow::keepsWidthWhenAreaIsNarrow()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    m_area->resize(650, 600);
    // The viewport has to reach its new size before the panel is placed again, since the panel is
    // measured against it.
    QTRY_COMPARE(m_area->viewport()->size(), QSize(650, 600));
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    // The remaining width would be 650 - 700 = -50 pixels, so the earlier 500 stay, while the
    // height follows the area down to 600.
    QCOMPARE(panel()->geometry(), QRect(700, 0, 500, 600));
}

// 50 twips (3 pixels) on the left and right, no margin above and below, also after
// the panel's size changes.
void TestHelpPanelWindow::viewFillsPanel()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    for (const QSize size : {QSize(500, 800), QSize(320, 240)}) {
        panel()->resize(size);
        const QWidget *inner = panel()->widget();
        // 50 twips at 96 dpi are 3.3 pixels, cut to 3 on each side, hence the 6 taken off the
        // width. The layout may follow the resize with a delay, so the comparison is retried.
        QTRY_COMPARE(panel()->view()->geometry(), QRect(3, 0, inner->width() - 6, inner->height()));
        // Without this, a collapsed inner widget could satisfy the comparison above, as both sides
        // of it would shrink together.
        QVERIFY(inner->width() > size.width() / 2);
    }
}

void TestHelpPanelWindow::captionAndReadOnlyView()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    QCOMPARE(panel()->windowTitle(), QStringLiteral("TARVIN-Info"));
    QCOMPARE(panel()->objectName(), QStringLiteral("TARVIN_INFO"));
    QCOMPARE(panel()->mdiArea(), m_area.get());
    QVERIFY(panel()->view()->isReadOnly());
    QCOMPARE(panel()->view()->accessibleName(), QStringLiteral("TARVIN-Info"));
}

// Bullet lists of the pages are "\'95\tab text": the text starts at RTF's default
// tab stop of half an inch (48 pixels), also after another page was loaded.
void TestHelpPanelWindow::tabStopsAreHalfAnInch()
{
    // Written here and not in initTestCase; the file stays in the shared root for the tests that
    // run later.
    m_root.writeBytes("QZ_INIT/DIALOG/ENG/helppages/ft_C200-21.rtf",
                      helpPage("Production time", "\\'95\\tab seconds"));
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    ShowHelpPage(m_area.get(), m_state, QStringLiteral("C200"), 21);
    QCOMPARE(shownText(), QStringLiteral("Production time\n\n\u2022\tseconds"));
    const QTextBlock bullet = panel()->view()->document()->lastBlock();
    panel()->view()->document()->documentLayout()->blockBoundingRect(bullet); // lays the block out
    const QTextLine line = bullet.layout()->lineAt(0);
    QVERIFY(line.isValid());
    // Position 0 is before the bullet and position 2 behind the tab. Adding the x of position 0
    // takes the document's margin out of the comparison, leaving the 720 twips of half an inch, 48
    // pixels at 96 dpi.
    QCOMPARE(qRound(line.cursorToX(2)), 48 + qRound(line.cursorToX(0)));
}

void TestHelpPanelWindow::opensOnePanelOnly()
{
    // Two screens and then a row page go through the same panel, and the last call decides the
    // text.
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C05"));
    ShowHelpPage(m_area.get(), m_state, QStringLiteral("C200"), 4);
    QCOMPARE(m_area->subWindowList().size(), 2); // the screen and the panel
    QVERIFY(shownText().startsWith(QLatin1String("Offer number")));
}

// The screen that shows its help page keeps the keyboard; with no screen active the
// panel may take it.
void TestHelpPanelWindow::screenStaysActive()
{
    m_area->setActiveSubWindow(m_screen);
    QCOMPARE(m_area->activeSubWindow(), m_screen.data());
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    // Showing a subwindow can activate it, so the check follows both the call that creates the
    // panel and the one that only changes its page.
    QCOMPARE(m_area->activeSubWindow(), m_screen.data());
    ShowHelpPage(m_area.get(), m_state, QStringLiteral("C200"), 4);
    QCOMPARE(m_area->activeSubWindow(), m_screen.data());

    // Closing first makes the next call create the panel again, this time with no active screen to
    // hand the keyboard back to.
    CloseHelpPanel(m_area.get());
    m_area->setActiveSubWindow(nullptr);
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C05"));
    QVERIFY(panel()->isVisible());
}

// Moving from row to row changes the page only; the panel stays where it is.
void TestHelpPanelWindow::rowPageKeepsPanelWhereItIs()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    // A position the panel would not take by itself, so a new placement would show. ShowHelpPanel
    // does move it back, as placesItselfBesideScreen checks.
    panel()->setGeometry(20, 30, 300, 200);
    ShowHelpPage(m_area.get(), m_state, QStringLiteral("C200"), 4);
    QCOMPARE(shownText(), QStringLiteral("Offer number\n\nThree parts"));
    QCOMPARE(panel()->geometry(), QRect(20, 30, 300, 200));
}

void TestHelpPanelWindow::rowPageOpensPanelWhenNoneIsOpen()
{
    // With no panel to reuse, the row call creates one and places it just as ShowHelpPanel does.
    ShowHelpPage(m_area.get(), m_state, QStringLiteral("C200"), 4);
    QVERIFY(panel());
    QVERIFY(panel()->isVisible());
    QCOMPARE(panel()->geometry(), QRect(700, 0, 500, 800));
    QCOMPARE(shownText(), QStringLiteral("Offer number\n\nThree parts"));
}

void TestHelpPanelWindow::clearEmptiesView()
{
    ClearHelpPanel(m_area.get()); // no panel: nothing happens
    QCOMPARE(panel(), nullptr);
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    ClearHelpPanel(m_area.get());
    QCOMPARE(shownText(), QString());
    QVERIFY(panel()->isVisible());
}

void TestHelpPanelWindow::closeRemovesPanelOnly()
{
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C200"));
    // Watches the object itself: the panel must vanish from the area at once, but its deletion may
    // wait for the event loop, hence the retry further down.
    const QPointer<HelpPanelWindow> closed = panel();
    CloseHelpPanel(m_area.get());
    QCOMPARE(panel(), nullptr);
    QCOMPARE(m_area->subWindowList(), QList<QMdiSubWindow *>{m_screen.data()});
    QTRY_VERIFY(closed.isNull());
    QVERIFY(m_screen->isVisible());

    CloseHelpPanel(m_area.get()); // no panel: nothing happens
    QVERIFY(m_screen);

    // The next screen opens a new panel.
    ShowHelpPanel(m_area.get(), m_state, QStringLiteral("C05"));
    QVERIFY(panel());
    QVERIFY(shownText().startsWith(QLatin1String("C05: Firm folders")));
}

// Supplies a main function with a QApplication, which the widgets here need.
QTEST_MAIN(TestHelpPanelWindow)
#include "tst_helppanelwindow.moc"
