/*
 * Walks two runs of configuration screens forwards and backwards, checks after each key press that
 * the configuration files were written, and compares the edited values at the end. walk() does the
 * navigation and the file checks; the tests hand it the screen codes, one edit per screen and the
 * codes beyond either end, then look at the result of readBack(). Writing is recognised by the
 * modification time, so the files have to be dated back before a key is pressed. The helpers work
 * on the bench in m_bench, which init() builds anew for each test.
 */
#include "app/ui/screenregistry.h"
#include "configscreenbench.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QtTest>

#include <functional>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Compared with <= in filesNotWritten(), so a file system that rounds the stored time down still
// leaves the file counted as not written.
const QDateTime kLongAgo(QDate(2001, 1, 1), QTime(0, 0));

} // namespace

// The screens of the configuration chain as the program registers them, walked
// with "next" and back with "back", one value edited on each.
class TestConfigurationChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void walkingTheChainWritesEveryStepAndKeepsEveryValue();
    void walkingTheCostScreensWritesEveryStepAndKeepsEveryValue();

private:
    using Edit = std::function<void(Screen &)>;
    // Opens the first screen, edits each screen with its edit and walks on with
    // "next" to the last, then back with "back"; the six files must be written by
    // every key. The key leading out of the chain at either end is greyed while
    // the program lacks its screen.
    void walk(const QStringList &chain, const QList<Edit> &edits, const QString &before, const QString &after);
    Screen *openScreen() const;
    QStringList configFiles() const;
    void ageConfigFiles() const;
    QStringList filesNotWritten() const;

    std::unique_ptr<ConfigScreenBench> m_bench;
};

void TestConfigurationChain::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList());
    // The navigator gets the program's own registrations, so knows() in walk() tells which screens
    // the program really has.
    RegisterScreens(m_bench->bench.navigator, m_bench->session(), m_bench->bench.host);
    QVERIFY(m_bench->bench.exposed());
}

void TestConfigurationChain::cleanup()
{
    m_bench.reset();
}

// The one screen shown (the side help panel beside it is no screen).
Screen *TestConfigurationChain::openScreen() const
{
    QList<Screen *> shown;
    for (QMdiSubWindow *window : m_bench->bench.area.subWindowList())
        if (auto *screen = qobject_cast<Screen *>(window->widget()); screen && window->isVisible())
            shown << screen;
    // Two visible screens give null just as none does, so a screen that stays open behind its
    // successor stops the walk.
    return shown.size() == 1 ? shown.first() : nullptr;
}

QStringList TestConfigurationChain::configFiles() const
{
    QStringList paths;
    // Number 6 is not among the files expected to be written, so the walk says nothing about it.
    for (int number : {1, 2, 3, 4, 5, 7})
        paths << m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_0%1.cfg").arg(number));
    return paths;
}

// Dates the six files back, so that a file written afterwards shows a new date.
void TestConfigurationChain::ageConfigFiles() const
{
    for (const QString &path : configFiles()) {
        QFile file(path);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file; setFileTime()
        // needs the file open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
}

QStringList TestConfigurationChain::filesNotWritten() const
{
    QStringList old;
    for (const QString &path : configFiles())
        if (QFileInfo(path).lastModified() <= kLongAgo)
            old << QFileInfo(path).fileName();
    return old;
}

// The screen must have a grid of this object name, as the pointer is dereferenced at once.
Grid &grid(Screen &screen, const char *name)
{
    return *screen.findChild<Grid *>(QString::fromLatin1(name));
}

// edits needs an entry for each screen, as edits[i] is applied to chain[i]. Six screens give five
// presses of "next" and five of "back", so ten saves are checked; the edit on the last screen is
// first saved by the first "back".
void TestConfigurationChain::walk(const QStringList &chain, const QList<Edit> &edits, const QString &before,
                                  const QString &after)
{
    const ScreenNavigator &navigator = m_bench->bench.navigator;
    m_bench->bench.navigator.open(chain.first());
    for (int step = 0; step < chain.size(); ++step) {
        Screen *screen = openScreen();
        QVERIFY2(screen, qPrintable(m_bench->bench.openScreens().join(QLatin1Char(' '))));
        QCOMPARE(screen->objectName(), chain[step]);
        if (step == 0)
            QCOMPARE(screen->toolbar()->action(QStringLiteral("back"))->isEnabled(), navigator.knows(before));
        // A failed QVERIFY inside an edit returns from the lambda alone: the test is marked as
        // failed, but the walk goes on.
        edits[step](*screen);
        // The last screen is edited like the others, but its "next" would lead out of the chain,
        // so just its enabled state is checked.
        if (step + 1 == chain.size()) {
            QCOMPARE(screen->toolbar()->action(QStringLiteral("next"))->isEnabled(), navigator.knows(after));
            break;
        }
        // Without this, files written by the step before would still look new and hide a key that
        // saves nothing.
        ageConfigFiles();
        pressKey(*screen, QStringLiteral("next"));
        QVERIFY2(filesNotWritten().isEmpty(), qPrintable(chain[step] + QStringLiteral(": ") + filesNotWritten().join(QLatin1Char(' '))));
    }
    // Ends at step 1, because "back" on the first screen would leave the chain: six screens are
    // left in the order 5, 4, 3, 2, 1.
    for (int step = chain.size() - 1; step > 0; --step) {
        Screen *screen = openScreen();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), chain[step]);
        ageConfigFiles();
        pressKey(*screen, QStringLiteral("back"));
        QVERIFY2(filesNotWritten().isEmpty(), qPrintable(chain[step] + QStringLiteral(": ") + filesNotWritten().join(QLatin1Char(' '))));
    }
    QCOMPARE(openScreen()->objectName(), chain.first());
    QVERIFY(m_bench->bench.prompter.asked().isEmpty());
}

void TestConfigurationChain::walkingTheChainWritesEveryStepAndKeepsEveryValue()
{
    // The click on C150 flips this value, so the expected result depends on the start: 1 turns
    // into 0, anything else into 1.
    const double layoutBefore = m_bench->config().EinBlattLayout[19];
    walk({QStringLiteral("C100"), QStringLiteral("C101"), QStringLiteral("C150"), QStringLiteral("C200"),
          QStringLiteral("C201"), QStringLiteral("C202")},
         {
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 3, 3, QStringLiteral("Kette C100"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 3, 3, QStringLiteral("Kette C101"))); },
             [](Screen &s) { s.findChild<QCheckBox *>(QStringLiteral("Info(0)"))->click(); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 16, 2, QStringLiteral("12,5"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 8, 2, QStringLiteral("2,5"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 1, 2, QStringLiteral("Kette C202"))); },
         },
         QStringLiteral("C01"), QStringLiteral("C204"));

    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.ProjektFeld[3].Text2, QStringLiteral("Kette C100"));
    QCOMPARE(saved.BaugruppenFeld[3].Text1, NumberOrText(QStringLiteral("Kette C101")));
    QCOMPARE(saved.EinBlattLayout[19], layoutBefore == 1 ? 0.0 : 1.0);
    // Typed with a decimal comma: "12,5" has to arrive as 12.5.
    QCOMPARE(saved.ProduktionsStunden, 12.5);
    // Grid rows and array indexes differ here: row 8 of the C201 grid belongs to element 3.
    QCOMPARE(saved.Waehrungsumrechnung[3].Faktor, 2.5f);
    QCOMPARE(saved.VariantenBeschreibung[1], QStringLiteral("Kette C202"));
}

void TestConfigurationChain::walkingTheCostScreensWritesEveryStepAndKeepsEveryValue()
{
    // C204 and C300 are not visited; they decide whether the outer "back" and "next" must be
    // enabled.
    walk({QStringLiteral("C207"), QStringLiteral("C208"), QStringLiteral("C209"), QStringLiteral("C210")},
         {
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 1, 1, QStringLiteral("Kette C207"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 1, 2, QStringLiteral("4,5"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid1"), 1, 1, QStringLiteral("Kette C209"))); },
             [](Screen &s) { QVERIFY(typeIntoCell(grid(s, "grid2"), 2, 3, QStringLiteral("3,5"))); },
         },
         QStringLiteral("C204"), QStringLiteral("C300"));

    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.SonderkostenKlasse[1].Text, QStringLiteral("Kette C207"));
    QCOMPARE(saved.EntwicklungskostenPosten[1].Prozent, 4.5);
    QCOMPARE(saved.WerkzeugkostenText[1], QStringLiteral("Kette C209"));
    QCOMPARE(saved.ZuschlagWert2, 3.5);
}

QTEST_MAIN(TestConfigurationChain)
#include "tst_configurationchain.moc"
