/*
 * Operates the C501 import screen as a user would and checks what it shows, what reaches
 * configuration file 5 and what reaches the master database. init sets up a bench with an
 * installed tree; a test adjusts the configuration or writes a price list, calls open, and then
 * clicks buttons, types into grids or presses toolbar keys. Questions and messages go to the
 * bench's prompter, which records them and returns answers queued beforehand, so an answer has to
 * be queued before the click that leads to the question. The database and the backup folder are
 * examined directly, not through the screen.
 */
#include "materialimport/ui/c501datenschnittstellescreen.h"

#include "common/excelworkbookwriter.h"
#include "masterdata/databaseconnection.h"
#include "materialimport/ui/importdisplaymodel.h"
#include "materialimport/ui/importpreview.h"

#include "configscreenbench.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

using Screen501 = C501DatenschnittstelleScreen;

// Two names for one value, because they are expected in different places: the locked first column
// of the prefix grid, and cells of the display grid. Either can change without the other.
const QColor kFormColour(0xC0, 0xC0, 0xFF);
const QColor kLightBlue(0xC0, 0xC0, 0xFF);
const QString kArtlist = QStringLiteral("QZ_MATDAT/ARTLIST.TXT");
const QString kWorkbook = QStringLiteral("QZ_MATDAT/artlist.xls");
const QString kLongWorkbook = QStringLiteral("QZ_MATDAT/artlist_long.xls");
const QString kBackupFolder = QStringLiteral("QZ_USERDATASAVE");
// The lines of file 5 (0-based): the format, the first prefix, the first border.
constexpr int kFormatLine = 4;
constexpr int kFirstPrefixLine = 6;
// Two lines a field follow from here, start before end. The end of field n is at 13 + 2 * (n - 1)
// + 1, so the end of field 9 is at index 30, which is kFirstBorderLine + 17.
constexpr int kFirstBorderLine = 13;

// The tables an import writes, each with its key.
const QList<QPair<QString, QString>> kTargetTables = {{"Kunststoffstammdaten", "Mat_ID"},
                                                      {"Farben", "Farbe_ID"},
                                                      {"Verpackungskosten", "Verp_ID_Nummer"},
                                                      {"Zusatz_Teile", "Zusatz_ID_Nummer"}};

} // namespace

// The import screen on a copy of the installed tree, whose demo firm imports the
// fixed-width list with the prefixes K1, K2, K3 (plastics), F2, V4 and Z3, under
// German regional settings. Runs read the price lists the tests write below
// QZ_MATDAT and go to the demo master database.
class TestC501DatenschnittstelleScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheDefinitionAndItsKeys();
    void formatWhenTheScreenOpens_data();
    void formatWhenTheScreenOpens();
    void fixedWidthUnchecksTheAdditionalFields();
    void definitionReachesFile5OnLeaving_data();
    void definitionReachesFile5OnLeaving();
    void testRunShowsTheRowsAndWhatAnImportWouldDo();
    void excelListsInTheDisplay_data();
    void excelListsInTheDisplay();
    void importAsksFirst_data();
    void importAsksFirst();
    void optionsOfTheRun_data();
    void optionsOfTheRun();
    void unreadableSources_data();
    void unreadableSources();
    void failuresOfTheDatabaseAndTheBackup_data();
    void failuresOfTheDatabaseAndTheBackup();
    void configurationThatCannotBeWritten();
    void displayShowsTheFirst20000Rows();
    void runKeepsTheScreenAndItsKeys();
    void screenshotsWhenAsked();

private:
    Screen501 *open();
    // A line of the fixed-width list with the fields at the borders of the firm's
    // definition.
    QString line(const QStringList &fields) const;
    void writeList(const QList<QStringList> &rows) const;
    void writeWorkbook(const QString &file, const QList<QVariantList> &rows) const;
    // Every record of the four target tables, one text a record.
    QStringList targetRecords() const;
    // Gives the value as text, "<no record>" if the key is absent, or the database's message if
    // the query fails, so a comparison that fails shows which of them happened.
    QString field(const QString &table, const QString &field, const QString &keyField, const QString &key) const;
    QStringList backups() const;
    QString shown(int row, int column) const;
    void click(QPushButton *button) const;
    // Holds questions and plain messages alike, in the order they came; an empty list means that
    // the screen raised neither.
    const QList<PromptMessage> &asked() const { return m_bench->bench.prompter.asked(); }
    // Expected labels are taken from the session's own texts, so the tests check which entry a
    // control uses and not its wording.
    QString text(int entry) const { return m_bench->session().texts.text(u"C501", entry); }

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Set by open and cleared in cleanup; the helpers that look at the screen need open to have
    // been called.
    Screen501 *m_screen = nullptr;
    QString m_startDirectory;
};

void TestC501DatenschnittstelleScreen::init()
{
    // The two named screens are the ones that the keys back and next lead to in
    // definitionReachesFile5OnLeaving.
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{"C400", "Opt_Ostrel"});
    QVERIFY(m_bench->bench.exposed());
    // The Excel reader's log lies below the program's current directory.
    m_startDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_bench->installed.root.path(QString())));
}

// The screen works on the session of the bench, so it is closed before the bench goes. The current
// directory and the default locale belong to the whole process and have to be put back for the
// next test.
void TestC501DatenschnittstelleScreen::cleanup()
{
    if (m_screen && m_screen->isOpen())
        m_screen->closeScreen();
    m_screen = nullptr;
    m_bench.reset();
    QDir::setCurrent(m_startDirectory);
    QLocale::setDefault(QLocale::c());
}

Screen501 *TestC501DatenschnittstelleScreen::open()
{
    m_screen = m_bench->open<Screen501>();
    return m_screen;
}

// Takes each width from the borders in the running configuration, end - start + 1, and joins the
// fields without gaps; that fits only while each field starts right behind the one before it. In
// the demo definition field 10 has the borders 0 and 0, which gives a width of 1: a tenth value
// "1,46" is cut to "1", and the import does not read it anyway.
QString TestC501DatenschnittstelleScreen::line(const QStringList &fields) const
{
    const CalcConfig &config = m_bench->config();
    QString text;
    for (int i = 1; i <= fields.size(); ++i) {
        const int width = config.ImportSpalteEnde[i] - int(config.ImportSpalteStart[i]) + 1;
        text += fields[i - 1].leftJustified(width, u' ', true);
    }
    return text;
}

void TestC501DatenschnittstelleScreen::writeList(const QList<QStringList> &rows) const
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << line(row);
    m_bench->installed.root.writeLines(kArtlist, lines);
}

// Builds the workbook in memory first and writes the bytes through the test root, so a failure to
// build it is reported with the writer's own message.
void TestC501DatenschnittstelleScreen::writeWorkbook(const QString &file, const QList<QVariantList> &rows) const
{
    ExcelWorkbookWriter workbook(QStringLiteral("Preise"));
    for (const QVariantList &row : rows)
        workbook.appendRow(row);
    const ExcelWorkbookWriter::Result written = workbook.toBytes();
    QVERIFY2(written.ok(), qPrintable(written.error));
    m_bench->installed.root.writeBytes(file, written.bytes);
}

// Two calls can be compared as whole lists because the records are ordered by key and each text
// begins with its table's name. NULL and an empty text look the same here. If a table cannot be
// read, the result is a single text naming it.
QStringList TestC501DatenschnittstelleScreen::targetRecords() const
{
    const DatabaseConnection connection(m_bench->session().state.MasterDatabase);
    QStringList records;
    for (const auto &[table, key] : kTargetTables) {
        QSqlQuery query(connection.database());
        if (!connection.execute(query, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, key)).isEmpty())
            return {QStringLiteral("<%1 unreadable>").arg(table)};
        while (query.next()) {
            QStringList values{table};
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            records << values.join(QLatin1Char('|'));
        }
    }
    return records;
}

// Table and column names cannot be bound as parameters, so they are put into the statement; the
// key is bound.
QString TestC501DatenschnittstelleScreen::field(const QString &table, const QString &name, const QString &keyField,
                                                const QString &key) const
{
    const DatabaseConnection connection(m_bench->session().state.MasterDatabase);
    QSqlQuery query(connection.database());
    const QString failed = connection.execute(
        query, QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 = ?").arg(name, table, keyField), {key});
    if (!failed.isEmpty())
        return failed;
    return query.next() ? query.value(0).toString() : QStringLiteral("<no record>");
}

// A folder that does not exist gives an empty list too, so "no backup" holds whether or not the
// folder was created.
QStringList TestC501DatenschnittstelleScreen::backups() const
{
    return QDir(m_bench->installed.root.path(kBackupFolder)).entryList(QDir::Files);
}

// The text grid2 shows in the cell (counted from 1).
QString TestC501DatenschnittstelleScreen::shown(int row, int column) const
{
    // The model counts from 0 and the tests count cells from 1. The text is the one for display,
    // after number formatting, unlike the raw text from ImportDisplayModel::text.
    const QAbstractItemModel *cells = m_screen->displayGrid()->model();
    return cells->index(row - 1, column - 1).data().toString();
}

// Qt ignores a mouse click on a disabled button, so that is checked first; otherwise a test would
// go on as if a run had taken place. For the test and import buttons the run is over when this
// returns, and callers read its results at once.
void TestC501DatenschnittstelleScreen::click(QPushButton *button) const
{
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the screen on the demo definition and compares each part with its source: labels with the
// text block, prefixes and borders with the configuration. Nothing has run yet, so the display,
// the preview and the counter must be hidden or empty.
void TestC501DatenschnittstelleScreen::opensWithTheDefinitionAndItsKeys()
{
    const CalcConfig &config = m_bench->config();
    open();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C501: ") + text(30));
    QVERIFY(m_screen->subWindow()->isMaximized());
    QCOMPARE(m_screen->findChild<QGroupBox *>(QStringLiteral("Frame3D1"))->title(), text(21));
    QCOMPARE(m_screen->fixedWidthOption()->text(), QStringLiteral("ASCII - ") + text(1));
    QCOMPARE(m_screen->excelOption()->text(), QStringLiteral("MS-EXCEL\u00AE-97-") + text(31));
    QCOMPARE(m_screen->stripOption()->text(), QStringLiteral("1. ") + text(2));
    QCOMPARE(m_screen->basisOption()->text(), text(4));
    QCOMPARE(m_screen->additionalFieldsOption()->text(),
             text(32) + QStringLiteral(" (") + text(33) + QStringLiteral(" MS-EXCEL\u00AE)"));
    QVERIFY(m_screen->fixedWidthOption()->isChecked());
    for (QCheckBox *option : {m_screen->stripOption(), m_screen->basisOption(), m_screen->additionalFieldsOption()})
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    // The additional fields exist only in the Excel list, so the option is locked while the
    // fixed-width list is chosen.
    QVERIFY(!m_screen->additionalFieldsOption()->isEnabled());
    QCOMPARE(m_screen->basisBox()->text(), QStringLiteral("100"));

    GridModel &prefixes = m_screen->prefixGrid()->cells();
    QCOMPARE(prefixes.rows(), Screen501::kPrefixRows);
    QCOMPARE(prefixes.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), text(19));
    QCOMPARE(prefixes.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), text(20));
    // Three of the six prefixes belong to plastics, which is why the first label appears with the
    // numbers 1 to 3; colours, packaging and additional parts have one each.
    const QStringList targets = {text(7) + " 1", text(7) + " 2", text(7) + " 3", text(8), text(9), text(10)};
    const QStringList stored = {config.ImportZuordnung1, config.ImportZuordnung2, config.ImportZuordnung3,
                                config.ImportZuordnung4, config.ImportZuordnung5, config.ImportZuordnung6};
    QCOMPARE(stored, (QStringList{"K1", "K2", "K3", "F2", "V4", "Z3"}));
    // Only the second column can be edited; the first names the target and is locked.
    for (int row = 1; row <= Screen501::kPrefixRows; ++row) {
        QCOMPARE(prefixes.text(row, 1), targets[row - 1]);
        QVERIFY(prefixes.isLocked(row, 1));
        QCOMPARE(prefixes.backColour(row, 1), kFormColour);
        QCOMPARE(prefixes.text(row, 2), stored[row - 1]);
        QVERIFY(!prefixes.isLocked(row, 2));
    }

    GridModel &borders = m_screen->borderGrid()->cells();
    QVERIFY(m_screen->borderGrid()->isVisible());
    QCOMPARE(borders.rows(), kImportFields);
    const QStringList fields = {text(11), text(12), text(22), text(13), text(14) + " 1", text(15) + " 1",
                                text(14) + " 2", text(15) + " 2", text(14) + " 3", text(15) + " 3"};
    for (int row = 1; row <= kImportFields; ++row) {
        QCOMPARE(borders.text(row, 1), fields[row - 1]);
        // The number is optional, so an empty cell would differ from a border of 0.
        QCOMPARE(borders.number(row, 2), std::optional<double>(config.ImportSpalteStart[row]));
        QCOMPARE(borders.number(row, 3), std::optional<double>(config.ImportSpalteEnde[row]));
        QCOMPARE(borders.cellType(row, 3).kind, CellKind::Integer);
    }
    // The demo definition has no borders for field 10, and the grid shows that as 0 and not as an
    // empty cell.
    QCOMPARE(borders.text(10, 2), QStringLiteral("0"));
    QVERIFY(!m_screen->displayGrid()->isVisible());
    QVERIFY(!m_screen->preview()->isVisible());
    // The display's headings repeat the field names of the border grid, in the same order.
    for (int column = 1; column <= kImportFields; ++column)
        QCOMPARE(m_screen->displayGrid()->model()->headerData(column - 1, Qt::Horizontal).toString(),
                 fields[column - 1]);
    QCOMPARE(m_screen->displayGrid()->font().pointSizeF(), 8.0);
    QCOMPARE(m_screen->prefixGrid()->font().pointSizeF(),
             Grid::fontPointSize(m_bench->session().state.GridFontSize));

    // The definition and the display stand below the toolbar, the grids of the
    // definition beside the frame, each showing all its rows.
    QVERIFY(m_screen->prefixGrid()->geometry().left() >= m_screen->findChild<QGroupBox *>("Frame3D1")->geometry().right());
    QVERIFY(m_screen->borderGrid()->geometry().left() >= m_screen->prefixGrid()->geometry().right());
    for (Grid *grid : {m_screen->prefixGrid(), m_screen->borderGrid()})
        QVERIFY2(grid->verticalHeader()->length() <= grid->viewport()->height(), qPrintable(grid->objectName()));

    const ScreenToolbar *toolbar = m_screen->toolbar();
    const QList<QPair<QString, int>> toolTips = {{"back", 23}, {"up", 24}, {"next", 25}, {"help", 29}};
    for (const auto &[key, entry] : toolTips)
        QCOMPARE(toolbar->action(key)->toolTip(), text(entry));
    QCOMPARE(toolbar->placeholder("Com3")->toolTip(), text(26));
    QCOMPARE(toolbar->placeholder("Panel3D1")->toolTip(), text(27));
    QCOMPARE(toolbar->placeholder("Com1")->toolTip(), text(28));
    QCOMPARE(m_screen->testButton()->text(), text(26));
    QCOMPARE(m_screen->importButton()->text(), text(28));
    QVERIFY(m_screen->testButton()->isVisible() && m_screen->importButton()->isVisible());
    QVERIFY(m_screen->counter()->text().isEmpty());
    // Opening the screen disables the menus; definitionReachesFile5OnLeaving sees them enabled
    // again.
    QCOMPARE(m_bench->bench.menus.calls, QStringList{"disable"});

    pressKey(*m_screen, QStringLiteral("help"));
    QCOMPARE(m_bench->urls.opened,
             QList<QUrl>{QUrl(ConfigScreenBench::helpBase() + QStringLiteral("C501_Datenschnittstelle.html"))});
}

void TestC501DatenschnittstelleScreen::formatWhenTheScreenOpens_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fixedWidth");
    QTest::addColumn<bool>("excel");
    // What file 5 must hold once the screen is left. An empty format opens as Excel and is saved
    // as EXCEL, whereas CSV, which neither option stands for, is kept as it is.
    QTest::addColumn<QString>("saved");
    QTest::newRow("new firm without a format") << "" << false << true << "EXCEL";
    QTest::newRow("Excel") << "EXCEL" << false << true << "EXCEL";
    QTest::newRow("fixed width") << "FixedWidth" << true << false << "FixedWidth";
    QTest::newRow("neither") << "CSV" << false << false << "CSV";
}

// The option of the stored format; grid3 for the fixed-width list only. A format
// that neither option stands for runs nothing.
void TestC501DatenschnittstelleScreen::formatWhenTheScreenOpens()
{
    QFETCH(QString, stored);
    QFETCH(bool, fixedWidth);
    QFETCH(bool, excel);
    QFETCH(QString, saved);
    // Changes only the running configuration. File 5 still has its old format, noted in the next
    // line, until the screen writes it.
    m_bench->config().ImportDatenFormat = stored;
    const QString formatBefore = m_bench->file(5)[kFormatLine];
    open();
    QCOMPARE(m_screen->fixedWidthOption()->isChecked(), fixedWidth);
    QCOMPARE(m_screen->excelOption()->isChecked(), excel);
    QCOMPARE(m_screen->borderGrid()->isVisible(), fixedWidth);
    QCOMPARE(m_screen->additionalFieldsOption()->isEnabled(), !fixedWidth);
    QVERIFY(m_screen->prefixGrid()->isVisible());

    // A run saves the definition first, so file 5 has the new format at once. With CSV the button
    // can be clicked but nothing runs: display and preview stay hidden and the file keeps its old
    // line.
    click(m_screen->testButton());
    QCOMPARE(m_screen->displayGrid()->isVisible(), fixedWidth || excel);
    QCOMPARE(m_screen->preview()->isVisible(), fixedWidth || excel);
    QCOMPARE(m_bench->file(5)[kFormatLine], fixedWidth || excel ? saved : formatBefore);
    QVERIFY(asked().isEmpty());

    // Leaving saves the format in all four cases, also the CSV that the run before did not write.
    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(m_bench->file(5)[kFormatLine], saved);
    QCOMPARE(m_bench->readBack().ImportDatenFormat, saved);
}

// Choosing the fixed-width list unchecks the additional fields, which only the
// Excel list has, and shows the column borders.
void TestC501DatenschnittstelleScreen::fixedWidthUnchecksTheAdditionalFields()
{
    m_bench->config().ImportDatenFormat = QStringLiteral("EXCEL");
    open();
    QCheckBox *additional = m_screen->additionalFieldsOption();
    QTest::mouseClick(additional, Qt::LeftButton);
    QVERIFY(additional->isChecked());
    QVERIFY(!m_screen->borderGrid()->isVisible());

    QTest::mouseClick(m_screen->fixedWidthOption(), Qt::LeftButton);
    QVERIFY(m_screen->fixedWidthOption()->isChecked());
    QVERIFY(!additional->isChecked());
    QVERIFY(!additional->isEnabled());
    QVERIFY(m_screen->borderGrid()->isVisible());
    // The choice reaches the running configuration with the click, before the screen is left.
    QCOMPARE(m_bench->config().ImportDatenFormat, QStringLiteral("FixedWidth"));

    // Going back to Excel unlocks the option but does not restore the earlier check mark.
    QTest::mouseClick(m_screen->excelOption(), Qt::LeftButton);
    QVERIFY(additional->isEnabled());
    QVERIFY(!additional->isChecked());
    QVERIFY(!m_screen->borderGrid()->isVisible());
    QCOMPARE(m_bench->config().ImportDatenFormat, QStringLiteral("EXCEL"));
}

void TestC501DatenschnittstelleScreen::definitionReachesFile5OnLeaving_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    // The text block number expected after leaving. The test starts with 7; up and next keep it,
    // while back sets 20.
    QTest::addColumn<int>("textBlock");
    QTest::newRow("back") << "back" << "C400" << 20;
    QTest::newRow("up") << "up" << "C01" << 7;
    QTest::newRow("next") << "next" << "Opt_Ostrel" << 7;
}

// The prefixes and borders typed reach file 5 and the next start of the program;
// the borders of field 10, which file 5 does not keep, only the running program.
void TestC501DatenschnittstelleScreen::definitionReachesFile5OnLeaving()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    QFETCH(int, textBlock);
    // A number other than 20, so that the change made by back can be seen.
    m_bench->session().state.TextBlockNr = 7;
    open();
    QVERIFY(typeIntoCell(*m_screen->prefixGrid(), 2, 2, QStringLiteral("KS")));
    QVERIFY(typeIntoCell(*m_screen->prefixGrid(), 3, 2, QString()));
    // The trailing blank is part of the prefix and has to survive both the file and reading it
    // back.
    QVERIFY(typeIntoCell(*m_screen->prefixGrid(), 6, 2, QStringLiteral("ZT ")));
    QVERIFY(typeIntoCell(*m_screen->borderGrid(), 9, 3, QStringLiteral("140")));
    QVERIFY(typeIntoCell(*m_screen->borderGrid(), 10, 2, QStringLiteral("142")));
    QVERIFY(typeIntoCell(*m_screen->borderGrid(), 10, 3, QStringLiteral("151")));
    // An emptied border is 0.
    QVERIFY(typeIntoCell(*m_screen->borderGrid(), 1, 3, QString()));
    pressKey(*m_screen, key);

    QCOMPARE(m_bench->bench.openScreens(), QStringList{target});
    QCOMPARE(m_bench->session().state.TextBlockNr, qint16(textBlock));
    const QStringList file5 = m_bench->file(5);
    // The six prefixes are consecutive lines and the emptied third one stays as an empty line, so
    // those behind it do not move up.
    QCOMPARE(file5.mid(kFirstPrefixLine, Screen501::kPrefixRows), (QStringList{"K1", "KS", "", "F2", "V4", "ZT "}));
    QCOMPARE(file5[kFirstBorderLine], QStringLiteral("\"1\""));
    // The end of field 1, emptied above, arrives as 0.
    QCOMPARE(file5[kFirstBorderLine + 1], QStringLiteral("\"0\""));
    QCOMPARE(file5[kFirstBorderLine + 17], QStringLiteral("\"140\""));
    const CalcConfig fresh = m_bench->readBack();
    QCOMPARE(fresh.ImportZuordnung2, QStringLiteral("KS"));
    QCOMPARE(fresh.ImportZuordnung6, QStringLiteral("ZT "));
    QCOMPARE(fresh.ImportSpalteEnde[9], qint16(140));
    // Read back from the file, the borders of field 10 are 0 and 0, while the running
    // configuration checked below keeps the typed 142 and 151.
    QCOMPARE(fresh.ImportSpalteStart[10], 0.0);
    QCOMPARE(fresh.ImportSpalteEnde[10], qint16(0));
    QCOMPARE(m_bench->config().ImportSpalteStart[10], 142.0);
    QCOMPARE(m_bench->config().ImportSpalteEnde[10], qint16(151));
    QCOMPARE(m_bench->bench.menus.calls, (QStringList{"disable", "enable"}));
    QVERIFY(asked().isEmpty());
}

// The rows in grid2 as the list has them, the quantities and prices in their
// number form; beside them what an import would do; the database as it was.
void TestC501DatenschnittstelleScreen::testRunShowsTheRowsAndWhatAnImportWouldDo()
{
    // The alerts expected below are worked out from this price of the demo database; if it
    // differs, the test stops here with a plain reason.
    QCOMPARE(field("Kunststoffstammdaten", "Staffel1", "Mat_ID", "K1001"), QStringLiteral("1.62"));
    writeList({{"K1001", "Moplen HP500N", "01.12.2026", "LyondellBasell", "25", "2,5", "1000", "1,52", "5000", "1,46"},
               {"K1999", "Neues Material", "01.12.2026", "BASF", "25", "3,10"},
               {"X100", "ohne Kennung"},
               {"K2005", "Grivory", "", "", "25", "sieben"},
               {"V4999", "Karton 600x400", "", "", "", "0,80"}});
    const QStringList before = targetRecords();
    open();
    click(m_screen->testButton());

    QVERIFY(m_screen->displayGrid()->isVisible());
    ImportDisplayModel *rows = m_screen->displayModel();
    QCOMPARE(rows->rowCount(), 5);
    QCOMPARE(rows->columnCount(), kImportFields);
    // The model keeps the field as the line has it, padded to its 45 columns; the key below fills
    // its 10 columns in the same way.
    QCOMPARE(rows->text(0, 1), QStringLiteral("Moplen HP500N").leftJustified(45));
    QCOMPARE(shown(1, 1), QStringLiteral("K1001     "));
    QCOMPARE(shown(1, 6), QStringLiteral("2,50"));
    QCOMPARE(shown(1, 7), QStringLiteral("1000"));
    // The price "sieben" is no number, so its cell stays empty; the preview names the text in the
    // reason for abandoning row 4.
    QCOMPARE(shown(4, 6), QString());
    QCOMPARE(m_screen->displayGrid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
             kLightBlue);
    // The row heading is the line number in the list, counted from 1, so it agrees with the line
    // given for an abandoned row.
    QCOMPARE(m_screen->displayGrid()->model()->headerData(3, Qt::Vertical).toInt(), 4);
    QCOMPARE(m_screen->counter()->text(), QStringLiteral(" 5/ 5"));

    ImportPreview *preview = m_screen->preview();
    QVERIFY(preview->isVisible());
    QVERIFY2(preview->heading()->text().startsWith(QStringLiteral("Testlauf")), qPrintable(preview->heading()->text()));
    const QTableWidget *counts = preview->counts();
    // The rows of the table are plastics, colours and packaging from 0 on. K1001 is the update,
    // K1999 the addition, and V4999 the addition under packaging; K2005 is in neither column.
    QCOMPARE(counts->item(0, ImportPreview::Added)->text(), QStringLiteral("1"));
    QCOMPARE(counts->item(0, ImportPreview::Updated)->text(), QStringLiteral("1"));
    QCOMPARE(counts->item(2, ImportPreview::Added)->text(), QStringLiteral("1"));
    QCOMPARE(counts->item(1, ImportPreview::Added)->text(), QStringLiteral("0"));
    QCOMPARE(counts->verticalHeaderItem(2)->text(), text(9));
    QVERIFY2(preview->totals()->text().contains(QStringLiteral("ohne passende Kennung: 1")),
             qPrintable(preview->totals()->text()));
    QCOMPARE(preview->abandoned()->rowCount(), 1);
    QCOMPARE(preview->abandoned()->item(0, ImportPreview::Line)->text(), QStringLiteral("4"));
    QVERIFY(preview->abandoned()->item(0, ImportPreview::Reason)->text().contains(QStringLiteral("sieben")));
    // The demo definition has no borders for field 10: price 3 becomes 0.
    const QList<QStringList> alerts = {{text(7), "K1001", "Staffel1", "1,62", "2,50", "+54,3 %"},
                                       {text(7), "K1001", "Staffel3", "1,46", "0,00", "-100,0 %"}};
    // The number of rows is compared first, because item() gives a null pointer for a row that is
    // not there.
    QCOMPARE(preview->priceAlerts()->rowCount(), alerts.size());
    for (int row = 0; row < alerts.size(); ++row) {
        for (int column = 0; column < ImportPreview::AlertColumns; ++column)
            QCOMPARE(preview->priceAlerts()->item(row, column)->text(), alerts[row][column]);
    }
    // The price alerts are in front although a row was abandoned too.
    QCOMPARE(preview->details()->currentWidget(), preview->priceAlerts());
    QVERIFY(preview->summary()->toPlainText().startsWith(QStringLiteral("Testlauf: es wird nichts geschrieben.")));

    QVERIFY(asked().isEmpty());
    QCOMPARE(targetRecords(), before);
    QVERIFY(backups().isEmpty());
    QVERIFY(m_screen->testButton()->isEnabled() && m_screen->importButton()->isEnabled());
}

void TestC501DatenschnittstelleScreen::excelListsInTheDisplay_data()
{
    QTest::addColumn<bool>("additionalFields");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("firstRow"); // the sheet row of the first row shown
    QTest::newRow("standard list") << false << kImportFields << 1;
    QTest::newRow("with additional fields") << true << kImportColumnsLong << 2;
}

// Both Excel lists end at the first empty item number; the long list's headings
// are no row of the display, and only the standard list has the light blue.
void TestC501DatenschnittstelleScreen::excelListsInTheDisplay()
{
    QFETCH(bool, additionalFields);
    QFETCH(int, columns);
    QFETCH(int, firstRow);
    QList<QVariantList> rows = {{"K1001", "Moplen", "01.12.2026", "LyondellBasell", 25, 1.625, 1000, 1.5},
                                {"F2999", "Blau", "", "", 25, 9.8},
                                {QString(), "nach der L\u00FCcke"},
                                {"K1002", "nicht gelesen"}};
    if (additionalFields) {
        // Fills columns 9 to 15 of the plastic row; the density 0.9 lands in column 13, which is
        // checked below.
        rows.first() << 5000 << 1.4 << "PP-H" << "-" << 0.9 << 0.6 << "Granulat";
        rows.prepend({"Artikelnummer", "Bezeichnung"});
    }
    m_bench->config().ImportDatenFormat = QStringLiteral("EXCEL");
    writeWorkbook(additionalFields ? kLongWorkbook : kWorkbook, rows);
    open();
    // The option decides which of the two workbooks is read, so it has to be set before the run.
    if (additionalFields)
        QTest::mouseClick(m_screen->additionalFieldsOption(), Qt::LeftButton);
    click(m_screen->testButton());

    QVERIFY2(asked().isEmpty(), asked().isEmpty() ? "" : qPrintable(asked().first().text));
    const QAbstractItemModel *display = m_screen->displayGrid()->model();
    QCOMPARE(display->rowCount(), 2);
    QCOMPARE(display->columnCount(), columns);
    QCOMPARE(display->headerData(0, Qt::Vertical).toInt(), firstRow);
    QCOMPARE(shown(1, 1), QStringLiteral("K1001"));
    QCOMPARE(shown(1, 5), QStringLiteral("25"));
    // Prices are shown rounded to two decimals, 1.625 as 1,63, while the density below is shown as
    // 0,9.
    QCOMPARE(shown(1, 6), QStringLiteral("1,63"));
    QCOMPARE(shown(2, 2), QStringLiteral("Blau"));
    if (additionalFields)
        QCOMPARE(shown(1, 13), QStringLiteral("0,9"));
    QCOMPARE(display->index(0, 3).data(Qt::BackgroundRole).isValid(), !additionalFields);
    // For a workbook the counter gives just the last sheet row read, without a total: 2 for the
    // standard list, 3 for the long one.
    QCOMPARE(m_screen->counter()->text(), QStringLiteral(" %1").arg(firstRow + 1));
    QCOMPARE(m_screen->preview()->counts()->item(1, ImportPreview::Added)->text(), QStringLiteral("1"));
}

void TestC501DatenschnittstelleScreen::importAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered no") << false;
    QTest::newRow("answered yes") << true;
}

// The import shows what it would do and asks; no writes nothing, yes writes
// after a backup of the master database. The prices 2 and 3 of K1001, absent from
// the list, change to 0 as well.
void TestC501DatenschnittstelleScreen::importAsksFirst()
{
    QFETCH(bool, yes);
    writeList({{"K1001", "Moplen HP500N", "01.12.2026", "LyondellBasell", "25", "2,5"},
               {"K1999", "Neues Material", "01.12.2026", "BASF", "25", "3,10"},
               {"X100", "ohne Kennung"}});
    const QStringList before = targetRecords();
    open();
    // The question comes up during the click, so its answer has to be waiting already.
    m_bench->bench.prompter.queue(yes ? PromptAnswer::Yes : PromptAnswer::No);
    click(m_screen->importButton());

    QCOMPARE(asked().size(), 1);
    const PromptMessage &question = asked().first();
    QCOMPARE(question.title, text(28));
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    // The default answer is No, so confirming without reading does not start an import.
    QCOMPARE(question.defaultAnswer, PromptAnswer::No);
    QVERIFY2(question.text.contains(QStringLiteral("Neu: 1, ge\u00E4ndert: 1")), qPrintable(question.text));
    // The three alerts belong to K1001: 1.62 to 2.5 for price 1, and prices 2 and 3 falling to 0.
    QVERIFY2(question.text.contains(QStringLiteral("Preiswarnungen: 3")), qPrintable(question.text));
    // Still three rows after yes: planning and then writing must not put the rows into the display
    // twice.
    QCOMPARE(m_screen->displayModel()->rowCount(), 3);
    QCOMPARE(m_screen->counter()->text(), QStringLiteral(" 3/ 3"));
    const QString heading = m_screen->preview()->heading()->text();
    if (!yes) {
        QVERIFY2(heading.startsWith(QStringLiteral("Testlauf")), qPrintable(heading));
        QCOMPARE(targetRecords(), before);
        QVERIFY(backups().isEmpty());
        return;
    }
    QVERIFY2(heading.startsWith(QStringLiteral("Import: die Stammdaten wurden geschrieben")), qPrintable(heading));
    QCOMPARE(field("Kunststoffstammdaten", "Staffel1", "Mat_ID", "K1001"), QStringLiteral("2.5"));
    QCOMPARE(field("Kunststoffstammdaten", "Handelsname", "Mat_ID", "K1999"), QStringLiteral("Neues Material"));
    // Only K1999 is new. K1001 is changed in place and X100 has no known prefix, so the total
    // grows by one.
    QCOMPARE(targetRecords().size(), before.size() + 1);
    QCOMPARE(backups().size(), 1);
    const QString backup = m_bench->installed.root.path(kBackupFolder + QLatin1Char('/') + backups().first());
    QVERIFY2(m_screen->preview()->totals()->text().contains(QDir::toNativeSeparators(backup)),
             qPrintable(m_screen->preview()->totals()->text()));
    // The backup holds the database before the import.
    const DatabaseConnection saved(backup);
    QSqlQuery query(saved.database());
    QCOMPARE(saved.execute(query, QStringLiteral("SELECT Staffel1 FROM Kunststoffstammdaten WHERE Mat_ID = 'K1001'")),
             QString());
    QVERIFY(query.next());
    // The old price, and not 2.5, shows that the backup was made before the import wrote.
    QCOMPARE(query.value(0).toDouble(), 1.62);
}

void TestC501DatenschnittstelleScreen::optionsOfTheRun_data()
{
    QTest::addColumn<bool>("strip");
    QTest::addColumn<bool>("basisGiven");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("plasticKey");
    QTest::addColumn<QString>("packagingKey");
    // The list gives no quantity for V4777, so the cost basis is 1 unless the option is checked
    // and the typed 250 takes its place. In the first two cases the box holds 100, which must have
    // no effect.
    QTest::addColumn<QString>("costBasis");
    QTest::newRow("as listed") << false << false << "100" << "K1777" << "V4777" << "1";
    QTest::newRow("without the sort character") << true << false << "100" << "1777" << "4777" << "1";
    QTest::newRow("cost basis given") << false << true << "250" << "K1777" << "V4777" << "250";
}

// The options of the screen reach the import: the key without its first
// character, the cost basis of packaging from Text1.
void TestC501DatenschnittstelleScreen::optionsOfTheRun()
{
    // The prefix is matched before the first character goes: K1777 is recognised by K1 and then
    // stored as 1777, V4777 by V4 and stored as 4777.
    QFETCH(bool, strip);
    QFETCH(bool, basisGiven);
    QFETCH(QString, basis);
    QFETCH(QString, plasticKey);
    QFETCH(QString, packagingKey);
    QFETCH(QString, costBasis);
    writeList({{"K1777", "Testmaterial", "01.12.2026", "BASF", "25", "2,10"}, {"V4777", "Karton", "", "", "", "0,80"}});
    open();
    if (strip)
        QTest::mouseClick(m_screen->stripOption(), Qt::LeftButton);
    if (basisGiven)
        QTest::mouseClick(m_screen->basisOption(), Qt::LeftButton);
    // Selecting the text first makes the typing replace the 100 already in the box instead of
    // adding to it.
    m_screen->basisBox()->selectAll();
    QTest::keyClicks(m_screen->basisBox(), basis);
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    click(m_screen->importButton());

    QCOMPARE(asked().size(), 1);
    QCOMPARE(field("Kunststoffstammdaten", "Handelsname", "Mat_ID", plasticKey), QStringLiteral("Testmaterial"));
    QCOMPARE(field("Verpackungskosten", "Kosten_Basis", "Verp_ID_Nummer", packagingKey), costBasis);
}

void TestC501DatenschnittstelleScreen::unreadableSources_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("additionalFields");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage"); // "text": no workbook; "folder": a folder in its place
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message"); // what the message begins with
    QTest::addColumn<QString>("named");   // what else it names
    const QString invalid = QStringLiteral("Invalid File Type or Locked");
    const QString noExcel = QStringLiteral("File is not an Excel file or is locked and cannot be imported.");
    QTest::newRow("text as workbook") << "EXCEL" << false << kWorkbook << "text" << invalid << noExcel << "";
    QTest::newRow("long workbook a folder") << "EXCEL" << true << kLongWorkbook << "folder" << invalid << noExcel << "";
    QTest::newRow("fixed-width list a folder")
        << "FixedWidth" << false << kArtlist << "folder" << QString(kErrorTitle)
        << "The price list cannot be read; nothing was imported." << "ARTLIST.TXT";
}

// A list that cannot be read gives its message and asks nothing; nothing is written.
void TestC501DatenschnittstelleScreen::unreadableSources()
{
    // The import button is used rather than the test button, to show that an unreadable list ends
    // the run before the question. No answer is queued, and the only prompt has just an Ok button.
    QFETCH(QString, format);
    QFETCH(bool, additionalFields);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, named);
    const TestDataRoot &root = m_bench->installed.root;
    // The installed file has to go first, because a folder cannot be created where a file of that
    // name exists. The folder then has the right name but cannot be read as a file.
    QFile::remove(root.path(file));
    if (damage == u"folder")
        QVERIFY(QDir().mkpath(root.path(file)));
    else
        root.writeLines(file, {QStringLiteral("Artikelnummer;Bezeichnung"), QStringLiteral("K1001;Moplen")});
    m_bench->config().ImportDatenFormat = format;
    const QStringList before = targetRecords();
    open();
    if (additionalFields)
        QTest::mouseClick(m_screen->additionalFieldsOption(), Qt::LeftButton);
    click(m_screen->importButton());

    QCOMPARE(asked().size(), 1);
    const PromptMessage &shownMessage = asked().first();
    QCOMPARE(shownMessage.title, title);
    QCOMPARE(shownMessage.buttons, PromptButtons::Ok);
    QVERIFY2(shownMessage.text.startsWith(message), qPrintable(shownMessage.text));
    QVERIFY2(shownMessage.text.contains(named), qPrintable(shownMessage.text));
    QCOMPARE(m_screen->displayModel()->rowCount(), 0);
    QVERIFY(m_screen->preview()->isVisible());
    QCOMPARE(targetRecords(), before);
    QVERIFY(backups().isEmpty());
}

void TestC501DatenschnittstelleScreen::failuresOfTheDatabaseAndTheBackup_data()
{
    QTest::addColumn<QString>("blocked"); // "database" or "backup": a folder or a file in its place
    // Questions that come before the failure message. The database is already needed to work out
    // what would change, so that run fails without asking. The backup is made only after a yes, so
    // there the question comes first.
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("named");
    QTest::newRow("database a folder") << "database" << 0 << "BRESOLFT_FIRM01.MDB";
    QTest::newRow("backup folder a file") << "backup" << 1 << kBackupFolder;
}

// The rows are still shown; the message names the database or the backup's
// folder, and nothing is written.
void TestC501DatenschnittstelleScreen::failuresOfTheDatabaseAndTheBackup()
{
    QFETCH(QString, blocked);
    QFETCH(int, questions);
    QFETCH(QString, named);
    writeList({{"K1999", "Neues Material", "01.12.2026", "BASF", "25", "3,10"}});
    const TestDataRoot &root = m_bench->installed.root;
    // Read before the database is replaced by a folder, as it cannot be read afterwards.
    const QStringList before = targetRecords();
    if (blocked == u"database") {
        const QString database = DatabaseConnection::nativePath(m_bench->session().state.MasterDatabase);
        QVERIFY(QFile::remove(database));
        QVERIFY(QDir().mkpath(database));
    } else {
        // A plain file under the folder's name keeps the backup from being created; the import
        // must then stop before it writes.
        QDir(root.path(kBackupFolder)).removeRecursively();
        root.writeLines(kBackupFolder, {QStringLiteral("no folder")});
    }
    open();
    // Queued in both cases, but used only when the question appears, which is the case with the
    // blocked backup.
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    click(m_screen->importButton());

    QCOMPARE(asked().size(), questions + 1);
    const PromptMessage &failure = asked().last();
    QCOMPARE(failure.title, QString(kErrorTitle));
    QCOMPARE(failure.buttons, PromptButtons::Ok);
    QVERIFY2(failure.text.startsWith(QStringLiteral("Nothing was imported")), qPrintable(failure.text));
    QVERIFY2(failure.text.contains(named), qPrintable(failure.text));
    QCOMPARE(m_screen->displayModel()->rowCount(), 1);
    QVERIFY(m_screen->preview()->heading()->text().contains(named));
    // With the database blocked there are no records left to compare.
    if (blocked == u"backup")
        QCOMPARE(targetRecords(), before);
}

// The run goes on with the definition of the screen; leaving keeps the screen
// until the file can be written.
void TestC501DatenschnittstelleScreen::configurationThatCannotBeWritten()
{
    const QString file5 = m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_05.cfg"));
    writeList({{"K1999", "Neues Material", "01.12.2026", "BASF", "25", "3,10"}});
    open();
    QVERIFY(QFile::remove(file5));
    QVERIFY(QDir().mkpath(file5));
    click(m_screen->testButton());
    QCOMPARE(asked().size(), 1);
    QVERIFY2(asked().first().text.contains(QStringLiteral("BRESOL20_CFG_05.cfg")), qPrintable(asked().first().text));
    QCOMPARE(m_screen->displayModel()->rowCount(), 1);

    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(asked().size(), 2);
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_bench->bench.startMenus, 0);
    // With the folder gone the next attempt can create the file anew, and reading it back gives
    // the prefix K1 again.
    QVERIFY(QDir(file5).removeRecursively());
    pressKey(*m_screen, QStringLiteral("up"));
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(m_bench->readBack().ImportZuordnung1, QStringLiteral("K1"));
}

// The display holds the first 20,000 rows; the run and its counter go on to the end.
void TestC501DatenschnittstelleScreen::displayShowsTheFirst20000Rows()
{
    // Five rows more than the display takes, 20,005 in all. The last row shown, index 19,999, must
    // be source row 20,000, and the counter must still reach 20,005. None of the keys has a known
    // prefix, so no row leads to a record.
    constexpr int kLines = ImportDisplayModel::kMaxRows + 5;
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 1; i <= kLines; ++i)
        lines << line({QStringLiteral("X%1").arg(i), QStringLiteral("Zeile %1").arg(i)});
    m_bench->installed.root.writeLines(kArtlist, lines);
    open();
    click(m_screen->testButton());

    QCOMPARE(m_screen->displayModel()->rowCount(), ImportDisplayModel::kMaxRows);
    QCOMPARE(m_screen->displayModel()->sourceRow(ImportDisplayModel::kMaxRows - 1), ImportDisplayModel::kMaxRows);
    QCOMPARE(m_screen->counter()->text(), QStringLiteral(" %1/ %1").arg(kLines));
    QVERIFY2(m_screen->preview()->totals()->text().startsWith(QStringLiteral("Gelesen: %1 Zeilen").arg(kLines)),
             qPrintable(m_screen->preview()->totals()->text()));
}

// While a run reads, the window follows its events but neither starts a second
// run nor closes; afterwards every key is back.
void TestC501DatenschnittstelleScreen::runKeepsTheScreenAndItsKeys()
{
    QStringList lines;
    for (int i = 1; i <= 3 * Screen501::kRowsPerUpdate; ++i)
        lines << line({QStringLiteral("X%1").arg(i)});
    m_bench->installed.root.writeLines(kArtlist, lines);
    open();
    // Each start value is the opposite of what is expected, or impossible as with -1 rows, so the
    // checks fail if the timer does not fire during the run.
    struct Seen
    {
        bool running = false;
        bool testEnabled = true;
        bool importEnabled = true;
        bool upEnabled = true;
        bool definitionEnabled = true;
        bool closed = true;
        QString counter;
        int rows = -1;
    } seen;
    QTimer::singleShot(0, this, [&] {
        seen.running = m_screen->isRunning();
        seen.testEnabled = m_screen->testButton()->isEnabled();
        seen.importEnabled = m_screen->importButton()->isEnabled();
        seen.upEnabled = m_screen->toolbar()->isKeyEnabled(QStringLiteral("up"));
        seen.definitionEnabled = m_screen->prefixGrid()->isEnabled();
        seen.counter = m_screen->counter()->text();
        seen.rows = m_screen->displayModel()->rowCount();
        // Both calls must have no effect during a run: the button is disabled, so click() does
        // nothing, and the window refuses to close.
        m_screen->importButton()->click();
        seen.closed = m_screen->subWindow()->close();
    });
    // Returns only when the run is over, so the timer's function has finished with seen by then.
    m_screen->testButton()->click();

    QVERIFY(seen.running);
    QVERIFY(!seen.testEnabled && !seen.importEnabled && !seen.upEnabled && !seen.definitionEnabled);
    QVERIFY(!seen.closed);
    // One stretch of rows is read and the total is already known: with n rows an update the
    // counter shows n of 3 * n, and the display holds the same n rows.
    QCOMPARE(seen.counter, QStringLiteral(" %1/ %2").arg(Screen501::kRowsPerUpdate).arg(lines.size()));
    QCOMPARE(seen.rows, Screen501::kRowsPerUpdate);
    QVERIFY(asked().isEmpty());
    QVERIFY(!m_screen->isRunning());
    QVERIFY(m_screen->isVisible());
    QVERIFY(m_screen->testButton()->isEnabled() && m_screen->importButton()->isEnabled());
    QVERIFY(m_screen->toolbar()->isKeyEnabled(QStringLiteral("up")) && m_screen->prefixGrid()->isEnabled());
    QCOMPARE(m_screen->displayModel()->rowCount(), lines.size());
}

// With TARVIN_SCREENSHOT_DIR set, an import answered yes with an abandoned row is
// saved there as c501-import-de.png, a test run of the long Excel list as
// c501-long-de.png.
void TestC501DatenschnittstelleScreen::screenshotsWhenAsked()
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TARVIN_SCREENSHOT_DIR is not set");
    QVERIFY(QDir().mkpath(folder));
    writeList({{"K1001", "Moplen HP500N", "01.12.2026", "LyondellBasell", "25", "2,5", "1000", "1,52"},
               {"K1999", "Neues Material", "01.12.2026", "BASF", "25", "3,10"},
               {"K2005", "Grivory", "", "", "25", "sieben"},
               {"V4999", "Karton 600x400", "", "", "", "0,80"}});
    open();
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    click(m_screen->importButton());
    // Brings the abandoned rows to the front for the picture. The events are handled before
    // grabbing, so the change is painted.
    m_screen->preview()->details()->setCurrentWidget(m_screen->preview()->abandoned());
    QApplication::processEvents();
    QVERIFY(m_bench->bench.area.grab().save(QDir(folder).filePath(QStringLiteral("c501-import-de.png"))));

    writeWorkbook(kLongWorkbook, {{"Artikelnummer", "Bezeichnung", "Preisdatum", "Lieferant"},
                                  {"K1001", "Moplen", "01.12.2026", "LyondellBasell", 25, 1.625, 1000, 1.5, 5000, 1.4,
                                   "PP-H", "-", 0.9, 0.6, "Granulat"},
                                  {"F2999", "Blau", "", "", 25, 9.8, 100, 9.1, QVariant(), QVariant(), QVariant(),
                                   QVariant(), QVariant(), QVariant(), QVariant(), "Avient", 2}});
    // The additional fields can be chosen only while Excel is selected, so this click has to come
    // first.
    QTest::mouseClick(m_screen->excelOption(), Qt::LeftButton);
    QTest::mouseClick(m_screen->additionalFieldsOption(), Qt::LeftButton);
    click(m_screen->testButton());
    QApplication::processEvents();
    QVERIFY(m_bench->bench.area.grab().save(QDir(folder).filePath(QStringLiteral("c501-long-de.png"))));
}

// Provides main() with the QApplication that widgets need. The moc output follows because the
// class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestC501DatenschnittstelleScreen)
#include "tst_c501datenschnittstellescreen.moc"
