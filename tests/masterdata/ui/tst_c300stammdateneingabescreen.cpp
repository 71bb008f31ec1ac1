/*
 * Drives the master-data editor as a user does, with toolbar keys, typing, the clipboard and the
 * find box, and compares the grid's model, the records in the database and the messages the
 * prompter has collected. open() puts the table and text block numbers into the session's program
 * state before it opens the screen, which takes its table from there. column() queries the
 * database directly instead of asking the model, so a value that only the grid shows is not
 * mistaken for a stored one. cleanup() closes the screen before the bench it stands on is
 * destroyed.
 */
#include "masterdata/ui/c300stammdateneingabescreen.h"

#include "configscreenbench.h"
#include "common/excelworkbookreader.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"
#include "screenframe/ui/datacontrol.h"
#include "screenframe/ui/tablecelldelegate.h"
#include "screenframe/ui/tablegrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolTip>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

// The master-data editor on the demo databases of a copy of the installed tree,
// under German regional settings.
class TestC300StammdatenEingabeScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheTableOfTheButton_data();
    void showsTheTableOfTheButton();
    void headingsAndTextColumnOfTheOfferTable();
    void numberColumnsOfTheMachineTable();
    void editedCellIsStored();
    void refusedValueIsReportedAndTheCellRestored();
    void newRecordWithThePlaceholderKey();
    void deleteAnsweredNoChangesNothing();
    void deleteAnsweredYesDeletesTheRecord();
    void findBoxNarrowsTheRows();
    void pastedBlockIsWritten();
    void pastedBlockWithARefusedCellWritesNothing();
    void dockedFormHasTheReducedToolbar();
    void printPreviewOfTheTable();
    void exportIntoTheFirmsExportFolder();
    void exportWithoutTheFolderFails();
    void closingWritesTheConfigurationAndUndocks();

private:
    C300StammdatenEingabeScreen *open(int tabellenNr, int textBlockNr);
    // The values of a field in key order.
    QStringList column(int tabellenNr, const QString &field) const;
    QString keyOf(int row) const;

    std::unique_ptr<ConfigScreenBench> m_bench;
    // Not owned here. It is null while no screen is open, and a test whose key press closes the
    // screen must set it to null itself, or cleanup() would use it again.
    C300StammdatenEingabeScreen *m_screen = nullptr;
};

void TestC300StammdatenEingabeScreen::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{"C210", "C301"});
}

void TestC300StammdatenEingabeScreen::cleanup()
{
    // Null when a test ended before opening a screen or has closed it already. The screen must be
    // closed while the bench still exists.
    if (m_screen)
        m_screen->closeScreen();
    m_screen = nullptr;
    m_bench.reset();
    // The default locale belongs to the whole process and outlives the bench, so it is put back
    // for the next test.
    QLocale::setDefault(QLocale::c());
}

C300StammdatenEingabeScreen *TestC300StammdatenEingabeScreen::open(int tabellenNr, int textBlockNr)
{
    // Set before the screen is opened, since open() hands it no arguments: the state is the only
    // way to tell it which table to show.
    ProgramState &state = m_bench->session().state;
    state.TabellenNr = qint16(tabellenNr);
    state.TextBlockNr = qint16(textBlockNr);
    m_screen = m_bench->open<C300StammdatenEingabeScreen>();
    return m_screen;
}

QStringList TestC300StammdatenEingabeScreen::column(int tabellenNr, const QString &field) const
{
    // The entry is used without a check, so the number must be one the catalogue knows.
    const CatalogueEntry &entry = *TableCatalogue::entry(tabellenNr);
    const ProgramState &state = m_bench->session().state;
    const DatabaseConnection connection(TableCatalogue::databasePath(state, entry.Database));
    QSqlQuery query(connection.database());
    // The field name is quoted because names such as Farbe_Kosten_/kg and Farbe_Anteil_% are no
    // plain SQL identifiers. A failed query gives the single value "<failed>", so it cannot pass
    // for an empty table.
    if (!connection.execute(query, QStringLiteral("SELECT \"%1\" FROM %2 ORDER BY %3").arg(field, entry.Table, entry.KeyField))
             .isEmpty())
        return {QStringLiteral("<failed>")};
    QStringList values;
    // NULL gets a text of its own to keep it apart from an empty string.
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return values;
}

QString TestC300StammdatenEingabeScreen::keyOf(int row) const
{
    // Reads the model's first column, so it gives the key only for tables whose key field comes
    // first.
    return m_screen->tableModel()->index(row, 0).data().toString();
}

void TestC300StammdatenEingabeScreen::showsTheTableOfTheButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::newRow("sprg1") << "sprg1" << "SpritzgiessMaschinen1" << "Masch_NR";
    QTest::newRow("but8") << "but8" << "Zusatz_Teile" << "Zusatz_ID_Nummer";
    QTest::newRow("but9") << "but9" << "Verpackungskosten" << "Verp_ID_Nummer";
    QTest::newRow("but13") << "but13" << "Fertigung_Personal" << "Personal_ID";
}

void TestC300StammdatenEingabeScreen::showsTheTableOfTheButton()
{
    QFETCH(QString, button);
    // Opens on the plastics table, which none of the buttons in the data asks for, so the table
    // seen afterwards comes from the key press.
    QVERIFY(open(6, 6));
    QCOMPARE(m_screen->tableModel()->tableName(), QStringLiteral("Kunststoffstammdaten"));
    pressKey(*m_screen, button);
    QTEST(m_screen->tableModel()->tableName(), "table");
    QTEST(m_screen->tableModel()->keyField(), "key");
    const ProgramState &state = m_bench->session().state;
    // A button sets both numbers to the same value, unlike the offer table, which is opened as
    // table 14 with text block 15.
    QCOMPARE(state.TextBlockNr, state.TabellenNr);
    const int rows = m_screen->tableModel()->rowCount();
    // With an empty table the caption check below would say little, so the demo data must hold
    // records here.
    QVERIFY(rows > 0);
    QCOMPARE(m_screen->dataControl()->caption(), QStringLiteral(" Max:  ") + QString::number(rows));
    // The headings are the field texts of the table's text block.
    const CalcConfig &config = m_bench->config();
    // The texts of a block count from 1 and the model's columns from 0: text 1 heads column 0.
    QCOMPARE(m_screen->tableModel()->headerData(0, Qt::Horizontal).toString(),
             config.IndividualDialogZeile[1][state.TextBlockNr]);
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
}

void TestC300StammdatenEingabeScreen::headingsAndTextColumnOfTheOfferTable()
{
    QVERIFY(open(14, 15));
    PagedTableModel *model = m_screen->tableModel();
    QCOMPARE(model->tableName(), QStringLiteral("projects_single_parts"));
    // This table is headed by its bare field names, not by texts of the configuration.
    for (int column = 0; column < model->columnCount(); ++column)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), model->schema().fieldNames().at(column));
    // Column 27 holds long texts: the cell shows the start, the tool tip the whole.
    const QModelIndex cell = model->index(0, 26);
    // 308 characters, too long for the cell to show whole.
    const QString text = QStringLiteral("Angebot ") + QString(300, QLatin1Char('x'));
    // writeCell() returns the error text, which is empty when the value was stored.
    QCOMPARE(model->writeCell(cell, text), QString());
    TableGrid *grid = m_screen->grid();
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    const QRect rect = grid->visualRect(cell);
    // The event is made by hand and given to the delegate directly, so no mouse has to rest over
    // the cell. It carries the position twice, in the viewport and on the screen.
    QHelpEvent help(QEvent::ToolTip, rect.center(), grid->viewport()->mapToGlobal(rect.center()));
    QVERIFY(grid->itemDelegate()->helpEvent(&help, grid, option, cell));
    // QToolTip::text() is empty until the tip is visible, hence the repeated comparison.
    QTRY_COMPARE(QToolTip::text(), text);
}

void TestC300StammdatenEingabeScreen::numberColumnsOfTheMachineTable()
{
    QVERIFY(open(1, 1));
    PagedTableModel *model = m_screen->tableModel();
    auto *cells = qobject_cast<TableCellDelegate *>(m_screen->grid()->itemDelegate());
    QVERIFY(cells);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Columns are counted from 1 here, the model's from 0. All three get the same 1234.56, so the
    // different texts below come from the column alone.
    for (const int column : {3, 7, 12}) {
        QCOMPARE(model->writeCell(model->index(0, column - 1), QStringLiteral("1234,56")), QString());
    }
    // Column 3 without decimals, column 7 with one, column 12 as the value stands.
    QCOMPARE(cells->text(model->index(0, 2), german), QStringLiteral("1.235"));
    QCOMPARE(cells->text(model->index(0, 6), german), QStringLiteral("1.234,6"));
    QCOMPARE(cells->text(model->index(0, 11), german), QStringLiteral("1.234,56"));
}

void TestC300StammdatenEingabeScreen::editedCellIsStored()
{
    QVERIFY(open(7, 7));
    const int price = m_screen->tableModel()->fieldColumn(QStringLiteral("Farbe_Kosten_/kg"));
    // typeIntoCell() counts rows and columns from 1, the model from 0. Row 2 and price + 1 are
    // therefore model row 1 and column price, the second record in key order.
    QVERIFY(typeIntoCell(*m_screen->grid(), 2, price + 1, QStringLiteral("12,75")));
    // The database holds the number with a point, while the cell's edit text follows the German
    // settings.
    QCOMPARE(column(7, QStringLiteral("Farbe_Kosten_/kg")).at(1), QStringLiteral("12.75"));
    QCOMPARE(m_screen->tableModel()->index(1, price).data(Qt::EditRole).toString(), QStringLiteral("12,75"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
}

void TestC300StammdatenEingabeScreen::refusedValueIsReportedAndTheCellRestored()
{
    QVERIFY(open(7, 7));
    const int price = m_screen->tableModel()->fieldColumn(QStringLiteral("Farbe_Kosten_/kg"));
    // Taken before typing, so that the comparison shows the whole column unchanged and not just
    // the one cell.
    const QStringList before = column(7, QStringLiteral("Farbe_Kosten_/kg"));
    QVERIFY(typeIntoCell(*m_screen->grid(), 1, price + 1, QStringLiteral("teuer")));
    QCOMPARE(column(7, QStringLiteral("Farbe_Kosten_/kg")), before);
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const QString message = m_bench->bench.prompter.asked().first().text;
    QVERIFY2(message.contains(QStringLiteral("table Farben, field Farbe_Kosten_/kg: \"teuer\" is not a number")),
             qPrintable(message));
    // The stored value is read with a point and written in the default locale, which is how the
    // cell has to show it again.
    QCOMPARE(m_screen->tableModel()->index(0, price).data(Qt::EditRole).toString(),
             QLocale().toString(before.first().toDouble()));
    // A second record with the same key: the database's own refusal.
    m_bench->bench.prompter.clear();
    // Types the second record's key into the first record, which only the database can refuse, as
    // the value itself is valid.
    QVERIFY(typeIntoCell(*m_screen->grid(), 1, 1, keyOf(1)));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY2(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("UNIQUE")),
             qPrintable(m_bench->bench.prompter.asked().first().text));
    // The grid must show the old key again, the one still stored.
    QCOMPARE(keyOf(0), column(7, QStringLiteral("Farbe_ID")).first());
}

void TestC300StammdatenEingabeScreen::newRecordWithThePlaceholderKey()
{
    QVERIFY(open(14, 15));
    const int rows = m_screen->tableModel()->rowCount();
    pressKey(*m_screen, QStringLiteral("DSNew"));
    QCOMPARE(m_screen->tableModel()->rowCount(), rows + 1);
    // The record is in the database at once, before anything has been typed into it.
    QVERIFY(column(14, QStringLiteral("Angebotsnummer")).contains(QStringLiteral("-")));
    // The new record becomes the current one, so typing can go on there without a search.
    QCOMPARE(keyOf(m_screen->grid()->currentIndex().row()), QStringLiteral("-"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
    // The widths are stored in config.cfi.
    QCOMPARE(m_bench->session().moduleSettings.TabellenLayout[14].Columns[1].Width,
             double(Twips::fromPixelsX(*m_screen->grid(), m_screen->grid()->columnWidth(0))));
    const QStringList written = m_bench->installed.root.readLines(QStringLiteral("QZ_INIT/USER/config.cfi"));
    QVERIFY(!written.isEmpty());

    // A second "-" breaks the unique key: told, and nothing added.
    pressKey(*m_screen, QStringLiteral("DSNew"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    // The message names the table. The prompter was not cleared, but the first key press asked
    // nothing, so this is its first entry.
    QVERIFY2(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("projects_single_parts")),
             qPrintable(m_bench->bench.prompter.asked().first().text));
    QCOMPARE(m_screen->tableModel()->rowCount(), rows + 1);
}

void TestC300StammdatenEingabeScreen::deleteAnsweredNoChangesNothing()
{
    QVERIFY(open(9, 9));
    const QStringList keys = column(9, QStringLiteral("Verp_ID_Nummer"));
    // The settings file is compared too: adding a record stores the column widths, but a refused
    // delete must not write anything.
    const QByteArray settings = m_bench->installed.root.readBytes(QStringLiteral("QZ_INIT/USER/config.cfi"));
    // Queued before the key press because the question is asked and answered while the key is
    // being handled.
    m_bench->bench.prompter.queue(PromptAnswer::No);
    pressKey(*m_screen, QStringLiteral("DSDel"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const PromptMessage &question = m_bench->bench.prompter.asked().first();
    QCOMPARE(question.title, QStringLiteral("TARVIN-Warnhinweis"));
    QCOMPARE(question.text, QStringLiteral("Aktueller Datensatz wird gel\u00F6scht ?"));
    // No is the default, so confirming without reading does not delete the record.
    QCOMPARE(question.defaultAnswer, PromptAnswer::No);
    QCOMPARE(column(9, QStringLiteral("Verp_ID_Nummer")), keys);
    QCOMPARE(m_bench->installed.root.readBytes(QStringLiteral("QZ_INIT/USER/config.cfi")), settings);
}

void TestC300StammdatenEingabeScreen::deleteAnsweredYesDeletesTheRecord()
{
    QVERIFY(open(9, 9));
    QStringList keys = column(9, QStringLiteral("Verp_ID_Nummer"));
    // The second record is the one deleted, so there must be two at least.
    QVERIFY(keys.size() >= 2);
    // The current cell decides which record goes. Model row 1 is entry 1 of the key-ordered list,
    // the one taken out of the expected keys below.
    m_screen->grid()->setCurrentIndex(m_screen->tableModel()->index(1, 0));
    m_bench->bench.prompter.queue(PromptAnswer::Yes);
    pressKey(*m_screen, QStringLiteral("DSDel"));
    keys.removeAt(1);
    QCOMPARE(column(9, QStringLiteral("Verp_ID_Nummer")), keys);
    QCOMPARE(m_screen->tableModel()->rowCount(), keys.size());
    QCOMPARE(m_screen->dataControl()->caption(), QStringLiteral(" Max:  ") + QString::number(keys.size()));
}

void TestC300StammdatenEingabeScreen::findBoxNarrowsTheRows()
{
    {
        // The block ends this connection before the screen opens the same database.
        const DatabaseConnection connection(m_bench->session().state.MasterDatabase);
        // One transaction for all the records; with a commit for each, 200,000 inserts would take
        // far longer. The function returns the error text, empty when all went in.
        QCOMPARE(connection.inTransaction([&] {
            QSqlQuery query(connection.database());
            query.prepare(QStringLiteral("INSERT INTO Kunststoffstammdaten (Mat_ID, Handelsname) VALUES (?, ?)"));
            for (int i = 0; i < 200000; ++i) {
                // Six digits, so that record 123456 has the key M123456. It alone gets the name
                // that is searched for below.
                query.addBindValue(QStringLiteral("M%1").arg(i, 6, 10, QLatin1Char('0')));
                query.addBindValue(i == 123456 ? QStringLiteral("Ultramid Sonderfarbe") : QStringLiteral("Standard"));
                if (!query.exec())
                    return query.lastError().text();
            }
            return QString();
        }), QString());
    }
    QVERIFY(open(6, 6));
    // The first rows are shown before the table is counted.
    QCOMPARE(m_screen->tableModel()->rowCount(), PagedTableModel::kPageRows);
    // Runs the event loop until the count is there. It is above 200000 because the demo records
    // stand in the table as well.
    QTRY_VERIFY(m_screen->tableModel()->rowCount() > 200000);
    const int all = m_screen->tableModel()->rowCount();
    QCOMPARE(m_screen->dataControl()->caption(), QStringLiteral(" Max:  ") + QString::number(all));
    QLineEdit *find = m_screen->findBox();
    // Keyboard focus needs an active window; without it find->hasFocus() would stay false.
    m_bench->bench.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_bench->bench.area));
    m_screen->grid()->setFocus();
    QTest::keyClick(m_screen->grid(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(find->hasFocus());
    // Part of the name in lower case finds "Ultramid Sonderfarbe". The comparisons follow without
    // waiting, so the rows must be narrowed by the time the last key is handled.
    QTest::keyClicks(find, QStringLiteral("sonderfarbe"));
    QCOMPARE(m_screen->tableModel()->rowCount(), 1);
    QCOMPARE(keyOf(0), QStringLiteral("M123456"));
    QCOMPARE(m_screen->dataControl()->caption(), QStringLiteral(" Max:  1"));
    // Escape empties the box and brings all the rows back, not just the first page.
    QTest::keyClick(find, Qt::Key_Escape);
    QCOMPARE(find->text(), QString());
    QCOMPARE(m_screen->tableModel()->rowCount(), all);
}

void TestC300StammdatenEingabeScreen::pastedBlockIsWritten()
{
    QVERIFY(open(7, 7));
    PagedTableModel *model = m_screen->tableModel();
    const int share = model->fieldColumn(QStringLiteral("Farbe_Anteil_%"));
    // The pasted block is two columns wide, so the test only holds while the price stands directly
    // right of the share.
    QCOMPARE(model->fieldColumn(QStringLiteral("Farbe_Kosten_/kg")), share + 1);
    // Copied from the grid: regional numbers, tab-separated.
    m_screen->grid()->setCurrentIndex(model->index(0, share));
    // Selected after the current cell is set, since moving the current cell changes the selection.
    // The block is two rows by two columns.
    m_screen->grid()->selectionModel()->select(QItemSelection(model->index(0, share), model->index(1, share + 1)),
                                               QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(m_screen->grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(copied.first(), model->index(0, share).data(Qt::EditRole).toString() + QLatin1Char('\t')
                                 + model->index(0, share + 1).data(Qt::EditRole).toString());
    // The line break after the last row must not count as a third, empty row.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5\t20,25\r\n2\t30\r\n"));
    // The paste starts at the current cell: "1,5" goes to model row 2 and "30" to row 3, one
    // column to the right.
    m_screen->grid()->setCurrentIndex(model->index(2, share));
    QTest::keyClick(m_screen->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
    // Entries 2 and 3 in key order are the pasted rows, so the demo table needs four records at
    // least.
    QCOMPARE(column(7, QStringLiteral("Farbe_Anteil_%")).mid(2, 2), (QStringList{"1.5", "2"}));
    QCOMPARE(column(7, QStringLiteral("Farbe_Kosten_/kg")).mid(2, 2), (QStringList{"20.25", "30"}));
}

void TestC300StammdatenEingabeScreen::pastedBlockWithARefusedCellWritesNothing()
{
    QVERIFY(open(7, 7));
    PagedTableModel *model = m_screen->tableModel();
    const int share = model->fieldColumn(QStringLiteral("Farbe_Anteil_%"));
    const QStringList before = column(7, QStringLiteral("Farbe_Anteil_%"));
    // The first value is valid and only the second is refused. Since "1,5" must not be stored
    // either, a block is written whole or not at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5\r\nviel\r\n"));
    m_screen->grid()->setCurrentIndex(model->index(0, share));
    QTest::keyClick(m_screen->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(column(7, QStringLiteral("Farbe_Anteil_%")), before);
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const QString message = m_bench->bench.prompter.asked().first().text;
    // Rows are told from 1. The paste begins at the first grid row, so "row 2" fits the block and
    // the grid alike.
    QVERIFY2(message.startsWith(QStringLiteral("row 2, column ") + model->headerData(share, Qt::Horizontal).toString()),
             qPrintable(message));
}

void TestC300StammdatenEingabeScreen::dockedFormHasTheReducedToolbar()
{
    ProgramState &state = m_bench->session().state;
    // Both are set before opening, as the screen builds its toolbar and position from them.
    state.EditorCaller = QStringLiteral("C204");
    state.EditorDocked = 1;
    QVERIFY(open(13, 13));
    // The caller is used up on opening, so a later opening does not find the old one.
    QCOMPARE(state.EditorCaller, QString());
    QVERIFY(m_screen->toolbar()->action(QStringLiteral("TabMaxBest")));
    QVERIFY(m_screen->toolbar()->action(QStringLiteral("help")));
    // None of the keys that move on, change records, print, export or switch tables may be there
    // in the docked form.
    for (const char *key : {"back", "up", "next", "DSNew", "DSDel", "print", "EXCEL", "sprg1"})
        QVERIFY2(!m_screen->toolbar()->action(QString::fromLatin1(key)), key);
    QCOMPARE(m_screen->tableModel()->tableName(), QStringLiteral("Fertigung_Personal"));
    // The lower third of the area.
    const QRect window = m_screen->subWindow()->geometry();
    // Checked loosely: the window has to begin in the lower half.
    QVERIFY(window.top() >= m_bench->bench.area.height() / 2);
    QVERIFY(!m_screen->subWindow()->isMaximized());
}

void TestC300StammdatenEingabeScreen::closingWritesTheConfigurationAndUndocks()
{
    m_bench->session().state.EditorDocked = 1;
    QVERIFY(open(1, 1));
    pressKey(*m_screen, QStringLiteral("TabMaxBest"));
    // The key changes the stored mode as well as the grid.
    QVERIFY(m_bench->session().state.ColumnWidthModeFlag);
    QCOMPARE(m_screen->grid()->widthMode(), TableGrid::WidthMode::Best);
    // Changed while the screen is open, so reading 1000 back from the file shows that closing
    // wrote the configuration.
    m_bench->config().Kalkulationsbasis = 1000;
    pressKey(*m_screen, QStringLiteral("next"));
    // The key "next" has closed the screen, so the pointer must go before cleanup() would use it.
    m_screen = nullptr;
    QCOMPARE(m_bench->opened, QStringList{"C301"});
    QCOMPARE(m_bench->session().state.EditorDocked, qint16(0));
    QCOMPARE(m_bench->readBack().Kalkulationsbasis, 1000.0);
    // The last call to the menus has to enable them, or they would stay locked after the editor is
    // gone.
    QCOMPARE(m_bench->bench.menus.calls.last(), QStringLiteral("enable"));
}

void TestC300StammdatenEingabeScreen::printPreviewOfTheTable()
{
    QVERIFY(open(7, 7));
    // Opens the preview, closes it and returns the page indicator, so the print settings read
    // below are those of the finished run.
    const QString indicator = previewAndClose(*m_screen);
    QVERIFY2(indicator.contains(QStringLiteral("Seite")), qPrintable(indicator));
    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-Software_Setup_Farben"));
    QCOMPARE(settings.orientation, GridPrintSettings::kLandscape);
    QCOMPARE(settings.marginTop, 288);
    QCOMPARE(settings.marginBottom, 350);
}

void TestC300StammdatenEingabeScreen::exportIntoTheFirmsExportFolder()
{
    // The installed copy has no export folder, as exportWithoutTheFolderFails() shows, and the
    // screen does not make one.
    QVERIFY(QDir().mkpath(m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export"))));
    QVERIFY(open(7, 7));
    pressKey(*m_screen, QStringLiteral("EXCEL"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const PromptMessage &message = m_bench->bench.prompter.asked().first();
    const DialogTextCatalogue &texts = m_bench->session().texts;
    const QString firm = m_bench->session().state.FirmFolderPath;
    QCOMPARE(message.title, QStringLiteral("BRESOL-Hinweis"));
    // The message spells the log EXCEL.LOG, while the file read at the end is excel.log. Its lines
    // are parted by "\n\r", in this order.
    QCOMPARE(message.text, texts.text(u"A01", 47) + "\n\r" + texts.text(u"A01", 48) + ": " + firm
                               + "\\export\\Stammdaten_Farben.xls\n\r" + texts.text(u"A01", 49) + ": " + firm
                               + "\\export\\EXCEL.LOG");
    const ExcelWorkbookReader::Rows read =
        ExcelWorkbookReader(m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export/Stammdaten_Farben.xls"))).readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    // One row more than there are records, for the headings.
    QCOMPARE(read.rows.size(), m_screen->tableModel()->rowCount() + 1);
    QCOMPARE(read.rows.first().first(), m_screen->tableModel()->headerData(0, Qt::Horizontal).toString());
    QVERIFY(!m_bench->installed.root.readLines(QStringLiteral("QZ_FIRM01/export/excel.log")).isEmpty());
}

void TestC300StammdatenEingabeScreen::exportWithoutTheFolderFails()
{
    // No folder is made first, which is the whole difference from the test above.
    QVERIFY(open(7, 7));
    pressKey(*m_screen, QStringLiteral("EXCEL"));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    const QString text = m_bench->bench.prompter.asked().first().text;
    // Text 50 opens the failure message, where a successful export begins with text 47.
    QVERIFY2(text.startsWith(m_bench->session().texts.text(u"A01", 50) + "\n\r"), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("the folder does not exist")), qPrintable(text));
    QVERIFY(!QFileInfo::exists(m_bench->installed.root.path(QStringLiteral("QZ_FIRM01/export"))));
}

// Makes a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestC300StammdatenEingabeScreen)
#include "tst_c300stammdateneingabescreen.moc"
