/*
 * Drives the C202 screen through a test bench: a test opens the screen, types into its grid,
 * presses toolbar keys and then looks at what changed outside it. The effects checked are the
 * config record, the lines of file 7, the menu calls, the help panel and the screens opened next.
 * init() builds a new bench for each run and openScreen() fills m_screen, so it must come before
 * any use of cells() or typeInto(). The central rule under test is that typed text stays in the
 * grid until a leaving key saves it.
 */
#include "calcconfig/ui/c202grunddatenscreen.h"
#include "screenframe/ui/helppanelwindow.h"

#include "configscreenbench.h"

#include <QFont>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

constexpr int kDescription = C202GrunddatenScreen::kDescriptionColumn;
const QColor kFormColour(0xC0, 0xC0, 0xFF);

} // namespace

// Qt Test runs each private slot as a test, except init(), cleanup() and the _data slots, which
// supply the rows for the test of the same name. init() and cleanup() run around each data row, so
// rows cannot affect one another.
class TestC202GrunddatenScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheDescriptions();
    void typedDescriptionsAreSaved_data();
    void typedDescriptionsAreSaved();
    void leavingKeysSaveAndOpenTheirScreens_data();
    void leavingKeysSaveAndOpenTheirScreens();
    void closingOtherwiseSavesNothing();
    void longerStoredDescriptionIsKeptUnlessEdited();
    void printPreviewWithScreenKey();
    void helpKeyOpensThePage();
    void writeFailureKeepsTheScreenOpen();

private:
    C202GrunddatenScreen *openScreen();
    GridModel &cells() const { return m_screen->grid()->cells(); }
    // QVERIFY returns only from this helper. A failed entry is recorded as a failure, but the
    // calling test carries on with its next line.
    void typeInto(int row, const QString &text) { QVERIFY(typeIntoCell(*m_screen->grid(), row, kDescription, text)); }
    QStringList file7() const { return m_bench->file(7); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Set by openScreen() and valid only while the current bench and its screen exist.
    C202GrunddatenScreen *m_screen = nullptr;
};

// The demo firm QZ_FIRM01 with four descriptions of its own.
void TestC202GrunddatenScreen::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C201"), QStringLiteral("C204")});
    // The numbers make the four texts distinct, so a value saved to the wrong row shows up.
    for (int variant = 1; variant <= 4; ++variant)
        m_bench->config().VariantenBeschreibung[variant] = QStringLiteral("Variante %1 wie angefragt").arg(variant);
    // A failure here makes Qt Test skip the test function itself.
    QVERIFY(m_bench->bench.exposed());
}

void TestC202GrunddatenScreen::cleanup()
{
    m_bench.reset();
}

C202GrunddatenScreen *TestC202GrunddatenScreen::openScreen()
{
    m_screen = m_bench->open<C202GrunddatenScreen>();
    return m_screen;
}

void TestC202GrunddatenScreen::opensWithTheDescriptions()
{
    const CalcConfig &config = m_bench->config();
    // With an empty name, the title check below would pass on the bare prefix.
    QVERIFY(!config.IndividualDialogName[1].isEmpty());
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C202: Setup: ") + config.IndividualDialogName[1]);
    QCOMPARE(cells().rows(), 4);
    QCOMPARE(cells().columns(), 2);
    const QAbstractItemModel *model = m_screen->grid()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorgabe der Variantenbeschreibung"));
    QVERIFY(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    for (int row = 1; row <= 4; ++row) {
        // The label has two blanks before the number, the stored description only one.
        QCOMPARE(cells().text(row, 1), QStringLiteral("Variante  %1").arg(row));
        QCOMPARE(cells().text(row, kDescription), QStringLiteral("Variante %1 wie angefragt").arg(row));
        QVERIFY(cells().isLocked(row, 1));
        QCOMPARE(cells().backColour(row, 1), kFormColour);
        QVERIFY(!cells().isLocked(row, kDescription));
    }

    const ScreenToolbar *toolbar = m_screen->toolbar();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), QStringLiteral("L\u00E4ndereinstellungen"));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), QStringLiteral("Zur\u00FCck zum Startmen\u00FC"));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(), config.IndividualDialogName[2]);
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), QStringLiteral("Tabelle drucken"));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), QStringLiteral("Online-Hilfe \u00F6ffnen"));

    // Only the disabling call is expected while the screen is open; the enabling one follows when
    // it closes.
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});
    const HelpPanelWindow *panel = FindHelpPanel(&m_bench->bench.area);
    QVERIFY(panel);
    QVERIFY(!panel->view()->toPlainText().isEmpty());
    // QRect::right() is left + width - 1: a window at 0 that is 400 wide has right 399, so a panel
    // starting at 400 passes.
    QVERIFY(panel->geometry().left() >= m_screen->subWindow()->geometry().right());
}

void TestC202GrunddatenScreen::typedDescriptionsAreSaved_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    const QString x400(400, QLatin1Char('x'));
    QTest::newRow("plain") << 1 << "Serienteil schwarz" << "Serienteil schwarz";
    // The extra character differs from the rest, so the check also shows that the end is cut and
    // not the beginning.
    QTest::newRow("401 characters keep 400") << 2 << x400 + "y" << x400;
    QTest::newRow("comma and quotes") << 3 << "Deckel, \"neu\" ab 2025" << "Deckel, \"neu\" ab 2025";
    QTest::newRow("outer blanks kept") << 4 << "  Muster " << "  Muster ";
    // An emptied cell must replace the old text with an empty line, and the file must still have
    // 22 lines.
    QTest::newRow("emptied") << 4 << "" << "";
}

// The texts go to lines 18 to 21 of file 7.
void TestC202GrunddatenScreen::typedDescriptionsAreSaved()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    openScreen();
    typeInto(row, typed);
    // Until a leaving key saves, the record keeps what it had.
    QCOMPARE(m_bench->config().VariantenBeschreibung[row], QStringLiteral("Variante %1 wie angefragt").arg(row));
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->bench.startMenus, 1);
    const QStringList lines = file7();
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines[16 + row], saved);
    for (int other = 1; other <= 4; ++other)
        if (other != row)
            QCOMPARE(lines[16 + other], QStringLiteral("Variante %1 wie angefragt").arg(other));
    QCOMPARE(m_bench->readBack().VariantenBeschreibung[row], saved);
}

void TestC202GrunddatenScreen::leavingKeysSaveAndOpenTheirScreens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << "back" << "C201";
    QTest::newRow("up") << "up" << "C01";
    QTest::newRow("next") << "next" << "C204";
}

void TestC202GrunddatenScreen::leavingKeysSaveAndOpenTheirScreens()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    openScreen();
    // The key is part of the text, so each data row expects a different saved value.
    typeInto(2, QStringLiteral("Leaving by ") + key);
    pressKey(*m_screen, key);

    // The list must hold the target alone, so C202 itself has to be gone by now.
    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.VariantenBeschreibung[2], QStringLiteral("Leaving by ") + key);
    QCOMPARE(fresh.VariantenBeschreibung[1], QStringLiteral("Variante 1 wie angefragt"));
    // All six files are written, file 1 among them.
    QCOMPARE(fresh.Kalkulationsbasis, 100.0);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

// Only the toolbar keys save; closing the window otherwise (with the main window)
// leaves the record and the files as they were.
void TestC202GrunddatenScreen::closingOtherwiseSavesNothing()
{
    // Taken before the screen opens, so a write during opening would be noticed as well as one
    // during closing.
    const auto before = m_bench->installed.fingerprint();
    openScreen();
    typeInto(1, QStringLiteral("nicht gespeichert"));
    // close() returns false if the window refuses, so this also shows that unsaved text does not
    // block closing.
    QVERIFY(m_screen->subWindow()->close());

    QCOMPARE(m_bench->installed.fingerprint(), before);
    QCOMPARE(m_bench->config().VariantenBeschreibung[1], QStringLiteral("Variante 1 wie angefragt"));
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    QVERIFY(!FindHelpPanel(&m_bench->bench.area));
}

// A description the file holds beyond the 400 characters the cell shows is not cut
// by a save that did not touch its row.
void TestC202GrunddatenScreen::longerStoredDescriptionIsKeptUnlessEdited()
{
    const QString long1 = QString(450, QLatin1Char('a'));
    const QString long3 = QString(420, QLatin1Char('c'));
    // Both texts must be in the record before the screen opens, because the cells are filled from
    // it.
    m_bench->config().VariantenBeschreibung[1] = long1;
    m_bench->config().VariantenBeschreibung[3] = long3;
    openScreen();
    // The cell shows 400 of the 450 characters; saving row 1 from its cell would lose the last 50.
    QCOMPARE(cells().text(1, kDescription), long1.left(400));
    typeInto(3, QString(10, QLatin1Char('d')));
    pressKey(*m_screen, QStringLiteral("next"));

    const QStringList lines = file7();
    QCOMPARE(lines[17], long1);
    // The edited row holds just the ten new characters, with nothing left over from the 420 stored
    // before.
    QCOMPARE(lines[19], QString(10, QLatin1Char('d')));
}

void TestC202GrunddatenScreen::printPreviewWithScreenKey()
{
    openScreen();
    QVERIFY(!previewAndClose(*m_screen).isEmpty());

    const PrintRequest &request = m_screen->printout().request();
    QCOMPARE(request.PrintScreenKey, QStringLiteral("Grunddaten"));
    // QCOMPARE wants the same type on both sides, hence the qint16 casts.
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
    QCOMPARE(request.PrintOrientation, qint16(1));
    QCOMPARE(request.PrintMarginTop, qint16(350));
    QCOMPARE(request.PrintMarginLeft, qint16(720));
    QCOMPARE(request.PrintMarginRight, qint16(100));
    QVERIFY(request.PrintPageCount >= 1);

    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-BRESOL-FT_SETUP_Variant_description"));
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Click Cancel um abzubrechen"));
    // The header is checked from both ends, leaving the part between them open. QVERIFY2 prints
    // the actual header on failure.
    QVERIFY2(settings.header.startsWith(QStringLiteral("/fn\"Arial\" /fz\"12\"/fb1/lTARVIN\u00AE//BRESOL//")
                                        + m_bench->session().state.VersionText + QStringLiteral("//    ")),
             qPrintable(settings.header));
    QVERIFY(settings.header.endsWith(
        QStringLiteral("/nVorgabe der Beschreibungen der Varianten 1 bis 4/n/fn\"Arial\" /fz\"11\"/l ")));
    QVERIFY(!settings.options.rowHeadings && settings.options.columnHeadings && !settings.options.shadow);
    // Printing saves nothing.
    QCOMPARE(m_bench->bench.startMenus, 0);
    QVERIFY(m_screen->isVisible());
}

void TestC202GrunddatenScreen::helpKeyOpensThePage()
{
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    // Comparing the whole list also proves that the key opened exactly one page.
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C202_Grunddaten.html"))});
}

void TestC202GrunddatenScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString path = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_07.cfg"));
    QVERIFY(QFile::remove(path));
    // The folder takes the file's exact name, so the save fails on file 7.
    QVERIFY(QDir().mkpath(path));
    openScreen();
    typeInto(4, QStringLiteral("zweiter Versuch"));
    pressKey(*m_screen, QStringLiteral("next"));

    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_07.cfg")));
    // The failed save must also stop the move to the next screen.
    QVERIFY(m_bench->opened.isEmpty());
    QVERIFY(m_screen->isVisible());
    QVERIFY(FindHelpPanel(&m_bench->bench.area));

    // With the folder gone the second press can write. Nothing is retyped, so the text must have
    // survived in the grid.
    QVERIFY(QDir(path).removeRecursively());
    pressKey(*m_screen, QStringLiteral("next"));
    // One entry for two presses: only the successful save opened the next screen.
    QCOMPARE(m_bench->opened, QStringList{QStringLiteral("C204")});
    QCOMPARE(file7()[20], QStringLiteral("zweiter Versuch"));
}

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestC202GrunddatenScreen)
#include "tst_c202grunddatenscreen.moc"
