/*
 * Checks the C101 screen, whose grid edits the 19 entries of BaugruppenFeld, from the cells
 * through the record in memory to configuration file 2. The point to watch is that the text
 * columns are swapped against the record: column 2 edits Text2 and column 3 edits Text1, and the
 * tests follow this through display, typing, standard texts and file. As a rule a test prepares
 * the bench's config, opens the screen, acts on cells or keys and then compares record, file lines
 * and the record read back. Texts enter the record when typed, shown flags when the screen is
 * left.
 */
#include "common/ui/gridmodel.h"
#include "projectsettings/ui/c101baugruppenverwaltungscreen.h"

#include "configscreenbench.h"

#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

constexpr int kName = 1;
constexpr int kSecondText = 2; // BaugruppenFeld.Text2
constexpr int kFirstText = 3;  // BaugruppenFeld.Text1
constexpr int kShown = 4;

// Lines of configuration file 2 (index = line - 1) of BaugruppenFeld[field].
int text1Line(int field)
{
    // Again four lines per field, starting at index 116: field 3 gives 116 + 4 * 2 = 124.
    return 116 + 4 * (field - 1);
}
int text2Line(int field)
{
    // The file keeps the record's order, first text before second, although the grid shows them
    // the other way round: index 125 for field 3.
    return 117 + 4 * (field - 1);
}
int anzeigenLine(int field)
{
    // Three lines after the first text, not two as for ProjektFeld. Field 5 gives 119 + 4 * 4 =
    // 135.
    return 119 + 4 * (field - 1);
}

} // namespace

class TestC101BaugruppenverwaltungScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheAssemblyFieldsInReverseTextOrder();
    void toolbarOfTheScreen();
    void typedTextIsWrittenAsItsTextOfTheRecord_data();
    void typedTextIsWrittenAsItsTextOfTheRecord();
    void leavingSavesAndOpensTheNeighbour_data();
    void leavingSavesAndOpensTheNeighbour();
    void dateinameCannotBeHidden_data();
    void dateinameCannotBeHidden();
    void standardTexts_data();
    void standardTexts();
    void printPreviewWithScreenKeyBaugruppenDB();
    void helpOpensTheOnlinePage();

private:
    C101BaugruppenverwaltungScreen *openScreen();
    // Valid only after openScreen, which sets m_screen.
    GridModel &cells() const { return m_screen->grid()->cells(); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    C101BaugruppenverwaltungScreen *m_screen = nullptr;
};

void TestC101BaugruppenverwaltungScreen::init()
{
    // Both neighbours are named, C100 for the back key and C150 for the next key, so that their
    // opening can be counted.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{QStringLiteral("C100"), QStringLiteral("C150")});
    QVERIFY(m_bench->bench.exposed());
}

void TestC101BaugruppenverwaltungScreen::cleanup()
{
    m_bench.reset();
}

C101BaugruppenverwaltungScreen *TestC101BaugruppenverwaltungScreen::openScreen()
{
    m_screen = m_bench->open<C101BaugruppenverwaltungScreen>();
    return m_screen;
}

void TestC101BaugruppenverwaltungScreen::showsTheAssemblyFieldsInReverseTextOrder()
{
    CalcConfig &config = m_bench->config();
    config.BaugruppenFeld[2].Anzeigen = 0;
    // A whole number in place of a text has to show as 12, without decimals. The loop below skips
    // it because std::get<QString> would throw.
    config.BaugruppenFeld[4].Text1 = 12.0;
    openScreen();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    QVERIFY(!texts.text(u"C101", 1).isEmpty());
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C101: ") + texts.text(u"C101", 1));
    QVERIFY(m_screen->subWindow()->isMaximized());
    QVERIFY(!(m_screen->subWindow()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(m_bench->bench.menus.calls, QStringList{QStringLiteral("disable")});

    QCOMPARE(cells().rows(), 19);
    QCOMPARE(cells().columns(), 4);
    const QAbstractItemModel *model = m_screen->grid()->model();
    // The headings are consecutive catalogue entries here: columns 1 to 4 use entries 3 to 6.
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(model->headerData(column - 1, Qt::Horizontal).toString(), texts.text(u"C101", column + 2));
    QCOMPARE(cells().text(1, kName), QStringLiteral("Baugruppe_Nr"));
    QCOMPARE(cells().text(10, kName), QStringLiteral("Bearbeiter_Aussendienst"));
    QCOMPARE(cells().text(19, kName), QStringLiteral("Dateiname"));
    for (int row = 1; row <= 19; ++row) {
        QVERIFY(cells().isLocked(row, kName));
        QCOMPARE(cells().text(row, kSecondText), config.BaugruppenFeld[row].Text2);
        if (row != 4)
            QCOMPARE(cells().text(row, kFirstText), std::get<QString>(config.BaugruppenFeld[row].Text1));
    }
    QCOMPARE(cells().text(4, kFirstText), QStringLiteral("12"));
    // The demo configuration keeps the long text second: it shows in column 2.
    QCOMPARE(cells().text(19, kSecondText), QStringLiteral("Dateiname"));
    QVERIFY(cells().isChecked(1, kShown));
    QVERIFY(!cells().isChecked(2, kShown));
    QVERIFY(!cells().isChecked(18, kShown));
    // A hidden field is unchecked but stays open, so that it can be shown again.
    QVERIFY(!cells().isLocked(18, kShown));
    QCOMPARE(cells().backColour(18, kShown), cells().backColour(1, kName));
}

void TestC101BaugruppenverwaltungScreen::toolbarOfTheScreen()
{
    openScreen();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    const ScreenToolbar *toolbar = m_screen->toolbar();
    QCOMPARE(toolbar->action(QStringLiteral("back"))->toolTip(), texts.text(u"C101", 12));
    QCOMPARE(toolbar->action(QStringLiteral("up"))->toolTip(), texts.text(u"C101", 11));
    QCOMPARE(toolbar->action(QStringLiteral("next"))->toolTip(),
             texts.text(u"C101", 10) + QLatin1Char(' ') + texts.ftConfig(1, 21));
    // Entry 1 is also the window title; this screen has no separate text for the default key.
    QCOMPARE(toolbar->action(QStringLiteral("default"))->toolTip(), texts.text(u"C101", 1));
    QCOMPARE(toolbar->action(QStringLiteral("print"))->toolTip(), texts.text(u"C101", 8));
    QCOMPARE(toolbar->action(QStringLiteral("help"))->toolTip(), texts.text(u"C101", 9));
    // There is no print order on this screen, so the lookup of the sort key must come back null.
    QVERIFY(!toolbar->action(QStringLiteral("sort")));
}

void TestC101BaugruppenverwaltungScreen::typedTextIsWrittenAsItsTextOfTheRecord_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // Rows 3 and 19 with both columns would pass unnoticed through a swap if only the cells were
    // compared; the test therefore looks at the record and the file lines by name.
    QTest::newRow("column 2 is the second text") << 3 << kSecondText << "Benennung der Baugruppe";
    QTest::newRow("column 3 is the first text") << 3 << kFirstText << "Ben.";
    QTest::newRow("column 2 of the last row") << 19 << kSecondText << "Zeichnungsdatei";
    QTest::newRow("column 2 emptied") << 7 << kSecondText << "";
}

void TestC101BaugruppenverwaltungScreen::typedTextIsWrittenAsItsTextOfTheRecord()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    // A copy of the old entry, needed to show that the text not typed stays as it was.
    const BaugruppenFeldEintrag before = m_bench->config().BaugruppenFeld[row];
    openScreen();
    QVERIFY(typeIntoCell(*m_screen->grid(), row, column, typed));
    const bool second = column == kSecondText;
    const BaugruppenFeldEintrag &field = m_bench->config().BaugruppenFeld[row];
    QCOMPARE(field.Text2, second ? typed : before.Text2);
    // Text1 can hold a number or a text, so the typed string is wrapped for the comparison, while
    // Text2 is a plain string.
    QCOMPARE(field.Text1, second ? before.Text1 : NumberOrText(typed));
    pressKey(*m_screen, QStringLiteral("up"));

    QCOMPARE(m_bench->bench.startMenus, 1);
    const QStringList lines = m_bench->file(2);
    QCOMPARE(lines[text2Line(row)], second ? typed : before.Text2);
    // Typing in column 2 has to leave this line alone. std::get needs the old Text1 to be a text,
    // which holds only if the configuration has no number in the tested row.
    QCOMPARE(lines[text1Line(row)], second ? std::get<QString>(before.Text1) : typed);
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.BaugruppenFeld[row].Text2, second ? typed : before.Text2);
    QCOMPARE(saved.BaugruppenFeld[row].Text1, second ? before.Text1 : NumberOrText(typed));
}

void TestC101BaugruppenverwaltungScreen::leavingSavesAndOpensTheNeighbour_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("back to the project data fields") << "back" << "C100";
    QTest::newRow("up to the start menu") << "up" << "C01";
    QTest::newRow("next to the one-page result sheet") << "next" << "C150";
}

void TestC101BaugruppenverwaltungScreen::leavingSavesAndOpensTheNeighbour()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    // Field 5 goes from shown to hidden and field 17 the other way, so both directions of the flag
    // are covered.
    QCOMPARE(m_bench->config().BaugruppenFeld[5].Anzeigen, qint16(1));
    openScreen();
    toggleCell(*m_screen->grid(), 5, kShown);
    toggleCell(*m_screen->grid(), 17, kShown);
    // Still the old value: the toggle is held in the grid until a key for leaving is pressed.
    QCOMPARE(m_bench->config().BaugruppenFeld[5].Anzeigen, qint16(1));
    pressKey(*m_screen, key);

    // Returns to C01 are counted in startMenus, the other targets in the list of opened screens.
    QCOMPARE(target == u"C01" ? m_bench->bench.startMenus : int(m_bench->opened.count(target)), 1);
    // Waits in the event loop until the target is the only screen left open.
    QTRY_COMPARE(m_bench->bench.openScreens(), QStringList{target});
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    const QStringList lines = m_bench->file(2);
    QCOMPARE(lines.size(), 224);
    // Indexes 135 and 183; the flags are compared with their quotes.
    QCOMPARE(lines[anzeigenLine(5)], QStringLiteral("\"0\""));
    QCOMPARE(lines[anzeigenLine(17)], QStringLiteral("\"1\""));
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.BaugruppenFeld[5].Anzeigen, qint16(0));
    QCOMPARE(saved.BaugruppenFeld[17].Anzeigen, qint16(1));
    // The neighbour of field 17 must stay hidden, which would fail if the flags were saved one row
    // off.
    QCOMPARE(saved.BaugruppenFeld[16].Anzeigen, qint16(0));
}

void TestC101BaugruppenverwaltungScreen::dateinameCannotBeHidden_data()
{
    QTest::addColumn<int>("anzeigen");
    QTest::newRow("shown") << 1;
    QTest::newRow("hidden by the calculation program") << 0;
}

void TestC101BaugruppenverwaltungScreen::dateinameCannotBeHidden()
{
    QFETCH(int, anzeigen);
    // Set before opening; both values are tried, since the screen must neither show nor hide the
    // field by itself.
    m_bench->config().BaugruppenFeld[19].Anzeigen = qint16(anzeigen);
    openScreen();
    QCOMPARE(cells().cellType(19, kShown).kind, CellKind::Text);
    // Row 19 and column 4 of the grid are row 18 and column 3 of the model.
    const QModelIndex cell = m_screen->grid()->model()->index(18, kShown - 1);
    QVERIFY(!(cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));
    toggleCell(*m_screen->grid(), 19, kShown);
    QVERIFY(!typeIntoCell(*m_screen->grid(), 19, kShown, QStringLiteral("0")));
    pressKey(*m_screen, QStringLiteral("next"));

    // The refused input must not block leaving either.
    QCOMPARE(int(m_bench->opened.count(QStringLiteral("C150"))), 1);
    QCOMPARE(m_bench->readBack().BaugruppenFeld[19].Anzeigen, qint16(anzeigen));
}

void TestC101BaugruppenverwaltungScreen::standardTexts_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestC101BaugruppenverwaltungScreen::standardTexts()
{
    QFETCH(bool, yes);
    const DialogTextCatalogue &texts = m_bench->session().texts;
    QVERIFY(!texts.ftdial2(11, 1).isEmpty());
    // If both tables had the same texts, a swap of the two columns could not be detected.
    QVERIFY(texts.ftdial2(11, 1) != texts.ftdial2(12, 1));
    for (int row = 1; row <= 19; ++row) {
        m_bench->config().BaugruppenFeld[row].Text1 = QStringLiteral("erster %1").arg(row);
        m_bench->config().BaugruppenFeld[row].Text2 = QStringLiteral("zweiter %1").arg(row);
    }
    openScreen();
    // Taken after opening, so the comparison below covers the default key alone.
    const auto files = m_bench->installed.fingerprint();
    // Queued first, since the prompt appears during the key press.
    m_bench->bench.prompter.queue(yes ? PromptAnswer::Yes : PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("default"));

    QVERIFY(askedForStandardTexts(*m_bench));
    for (int row = 1; row <= 19; ++row) {
        // Table 11 belongs to Text2 and table 12 to Text1, the reverse of the C100 tables, where
        // the lower number goes to Text1.
        const QString second = yes ? texts.ftdial2(11, row) : QStringLiteral("zweiter %1").arg(row);
        const QString first = yes ? texts.ftdial2(12, row) : QStringLiteral("erster %1").arg(row);
        QCOMPARE(cells().text(row, kSecondText), second);
        QCOMPARE(cells().text(row, kFirstText), first);
        QCOMPARE(m_bench->config().BaugruppenFeld[row].Text2, second);
        QCOMPARE(m_bench->config().BaugruppenFeld[row].Text1, NumberOrText(first));
    }
    QVERIFY(m_bench->installed.fingerprint() == files);

    // Only leaving writes the file; the first and last rows then stand for the saved texts in both
    // cases.
    pressKey(*m_screen, QStringLiteral("next"));
    const CalcConfig saved = m_bench->readBack();
    QCOMPARE(saved.BaugruppenFeld[1].Text2, yes ? texts.ftdial2(11, 1) : QStringLiteral("zweiter 1"));
    QCOMPARE(saved.BaugruppenFeld[19].Text1, NumberOrText(yes ? texts.ftdial2(12, 19) : QStringLiteral("erster 19")));
}

void TestC101BaugruppenverwaltungScreen::printPreviewWithScreenKeyBaugruppenDB()
{
    openScreen();
    const PrintRequest &request = m_screen->printout().request();
    const QString problems = previewProblems(*m_bench, *m_screen, request);

    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QCOMPARE(request.PrintScreenKey, QStringLiteral("BaugruppenDB"));
    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN_C101_Config_structural_units"));
    const QString title = m_bench->session().texts.text(u"C101", 1);
    // The slash and n are literal characters that mark a line in the header.
    QVERIFY2(settings.header.contains(QStringLiteral("/n") + title + QStringLiteral("/n")), qPrintable(settings.header));
    // C100 puts this prefix before its title; here the title stands alone.
    QVERIFY(!settings.header.contains(QStringLiteral("Setup: ")));
}

void TestC101BaugruppenverwaltungScreen::helpOpensTheOnlinePage()
{
    m_bench->session().state.HelpBaseAddress = QStringLiteral("https://help.example.com/tarvin/");
    openScreen();
    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://help.example.com/tarvin/C101_Baugruppenverwaltung.html"))});
}

QTEST_MAIN(TestC101BaugruppenverwaltungScreen)
#include "tst_c101baugruppenverwaltungscreen.moc"
