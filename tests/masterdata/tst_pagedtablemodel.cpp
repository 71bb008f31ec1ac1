/*
 * Drives PagedTableModel over real tables and compares what the model shows with what the database
 * stores. A test adds records through FirmDatabases, opens a model with open(), acts on it by
 * reading, typing, filtering, writing a block or deleting, and then reads the stored columns back
 * apart from the model. init() builds the databases for the backend given to the constructor and
 * sets the German locale, on which the parsing of typed numbers depends; cleanup() undoes both.
 * Records have to be added before the model is opened, since the tests expect the model to show
 * them without a refresh.
 */
#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"

#include "bothbackends.h"
#include "firmdatabases.h"

#include <QLocale>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

#include <memory>

using namespace tarvin;
using tarvin::test::FirmDatabases;
using tarvin::test::listed;

// The grid's model over a table of the firm's databases, fresh for every test,
// under a German locale.
class TestPagedTableModel : public QObject
{
    Q_OBJECT

public:
    explicit TestPagedTableModel(DatabaseBackend backend) : m_backend(backend) {}

private slots:
    void init();
    void cleanup();

    void listsInKeyOrder_data();
    void listsInKeyOrder();
    void readsPagesInEveryOrder_data();
    void readsPagesInEveryOrder();
    void countsAfterTheFirstPage_data();
    void countsAfterTheFirstPage();
    void twoWorkstationsOnOneTable();
    void writesATypedCellAtOnce_data();
    void writesATypedCellAtOnce();
    void writesAValueAsTheFieldStoresIt();
    void refusedCellIsReportedAndKeepsTheStoredValue_data();
    void refusedCellIsReportedAndKeepsTheStoredValue();
    void newKeyMovesTheRecordAndItIsFoundAgain();
    void rowOfARecordAmongEmptyKeys();
    void filterNarrowsTheRows_data();
    void filterNarrowsTheRows();
    void blockIsWrittenWhole();
    void blockWithARefusedCellWritesNothing();
    void deletesTheRecordOfARow();
    void headingsBeforeFieldNames();
    void connectionLivesAsLongAsTheModel();

private:
    std::unique_ptr<PagedTableModel> open(int number);
    // Numbered keys "F0000", "F0001", ... in table 7 (Farben).
    void addColours(int count);
    QStringList keyColumn(const PagedTableModel &model);

    const DatabaseBackend m_backend;
    std::unique_ptr<FirmDatabases> m_databases;
};

// Qt Test calls this before every data row, not just once per test function, so a row cannot see
// the records another row has written.
void TestPagedTableModel::init()
{
    m_databases = std::make_unique<FirmDatabases>(m_backend);
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Runs after a failed test too, so the German locale does not stay behind as the default.
void TestPagedTableModel::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // The models are locals of the test functions, so they are gone before the databases they
    // read.
    m_databases.reset();
}

// QVERIFY returns without a value on failure and so does not fit a function with a result. The
// reason is printed instead, and the callers check the pointer.
std::unique_ptr<PagedTableModel> TestPagedTableModel::open(int number)
{
    TableViewResult opened = m_databases->table(number).OpenTableView();
    if (!opened.ok())
        qWarning("%s", qPrintable(opened.error));
    // A member of a local object is not moved implicitly on return, and a unique_ptr cannot be
    // copied, so the move has to be written out.
    return std::move(opened.model);
}

// A failed comparison here leaves only this helper, not the calling test; the callers find missing
// records through their own row counts.
void TestPagedTableModel::addColours(int count)
{
    QList<QVariantList> keys;
    // Padding to four digits makes the text order of the keys equal to the order of i, since
    // "F0010" sorts after "F0002" while "F10" would sort before "F2". Up to 10000 records, row i
    // of the list therefore holds record i.
    for (int i = 0; i < count; ++i)
        keys << QVariantList{QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Farbe %1").arg(i)};
    QCOMPARE(m_databases->executeEach(7, QStringLiteral("INSERT INTO \"Farben\" (\"Farbe_ID\", \"Farbe_Bezeichnung\") VALUES (?, ?)"), keys),
             QString());
}

QStringList TestPagedTableModel::keyColumn(const PagedTableModel &model)
{
    QStringList keys;
    // Goes through the model's own index and data calls, so the result is the order a grid would
    // show, not the order the database returns.
    for (int row = 0; row < model.rowCount(); ++row)
        keys << listed(model.index(row, model.fieldColumn(model.keyField())).data());
    return keys;
}

void TestPagedTableModel::listsInKeyOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("lastColumn");
    QTest::newRow("machines") << 1 << QStringList{"b", "-", "a", "10"} << QStringList{"-", "10", "a", "b"}
                              << QStringLiteral("K_VOLL_S5");
    // Table 16 accepts repeated and missing keys: both records with 100 stay in the list, and the
    // one without a key comes before all numbers.
    QTest::newRow("machine costs, a record without number first")
        << 16 << QStringList{"200", "100", QString(), "100"} << QStringList{FirmDatabases::kNull, "100", "100", "200"}
        << QStringLiteral("ID");
    QTest::newRow("offers") << 14 << QStringList{"A25-0002", "A25-0001"} << QStringList{"A25-0001", "A25-0002"}
                            << QStringLiteral("Stueckpreis");
}

void TestPagedTableModel::listsInKeyOrder()
{
    QFETCH(int, number);
    QFETCH(QStringList, added);
    QVERIFY(m_databases->addKeys(number, added));
    const auto model = open(number);
    QVERIFY(model);
    // QTEST compares with the value of the named data column in the current row, here "listed",
    // which is not the function of that name.
    QTEST(keyColumn(*model), "listed");
    QTEST(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(), "lastColumn");
}

// Pages are read from a neighbour's key when scrolling down or up, and by offset
// after a jump; every way gives the rows of the list order.
void TestPagedTableModel::readsPagesInEveryOrder_data()
{
    QTest::addColumn<QList<int>>("rows");
    // The rows are given relative to the page size so that they fall on both sides of a page
    // boundary: page - 1 is the last row of the first page and page the first row of the second.
    // The largest multiple, 11 * page, has to stay below the 3000 records, which holds for pages
    // of up to 272 rows.
    const int page = PagedTableModel::kPageRows;
    QTest::newRow("down") << QList<int>{0, page - 1, page, 2 * page + 5, 3 * page};
    QTest::newRow("jump to the end, then up") << QList<int>{2999, 2 * page + 1, 2 * page - 1, page - 1, 0};
    QTest::newRow("beyond the kept pages and back")
        << QList<int>{0, 11 * page, 5 * page, 9 * page + 3, 0, 2999, 1, 1500};
}

void TestPagedTableModel::readsPagesInEveryOrder()
{
    QFETCH(QList<int>, rows);
    addColours(3000);
    const auto model = open(7);
    QVERIFY(model);
    // Opened without a RowCount argument, the model knows the full count at once, so a row near
    // the end can be asked for straight away.
    QCOMPARE(model->rowCount(), 3000);
    const int name = model->fieldColumn(QStringLiteral("Farbe_Bezeichnung"));
    for (const int row : rows) {
        // Every page between is read too, as a grid scrolling there would.
        QCOMPARE(model->index(row, 0).data().toString(), QStringLiteral("F%1").arg(row, 4, 10, QLatin1Char('0')));
        // The second column shows that the whole record belongs to the row, not just its key.
        QCOMPARE(model->index(row, name).data().toString(), QStringLiteral("Farbe %1").arg(row));
    }
}

void TestPagedTableModel::countsAfterTheFirstPage_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("rowsAtFirst");
    QTest::newRow("a page and more") << 3000 << PagedTableModel::kPageRows;
    QTest::newRow("less than a page") << 10 << 10;
    // Here the row count is the same before and after counting, yet the test still waits for
    // rowsCounted, so the signal has to come even when the number does not change.
    QTest::newRow("exactly a page") << PagedTableModel::kPageRows << PagedTableModel::kPageRows;
}

// The first page is there at once; the count follows on the event loop's next turn.
void TestPagedTableModel::countsAfterTheFirstPage()
{
    QFETCH(int, records);
    addColours(records);
    TableViewResult opened = m_databases->table(7).OpenTableView(DatabaseTable::RowCount::AfterFirstPage);
    QVERIFY2(opened.ok(), qPrintable(opened.error));
    PagedTableModel &model = *opened.model;
    // The spy has to be connected before the event loop turns, or the signal could pass unnoticed.
    QSignalSpy counted(&model, &PagedTableModel::rowsCounted);
    // No event has been processed yet, so with 3000 records the model still reports one page of
    // rows; after the wait below it reports 3000.
    QTEST(model.rowCount(), "rowsAtFirst");
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("F0000"));
    QVERIFY(counted.wait(5000));
    QCOMPARE(model.rowCount(), records);
    QCOMPARE(model.index(records - 1, 0).data().toString(), QStringLiteral("F%1").arg(records - 1, 4, 10, QLatin1Char('0')));
}

// Two workstations with the same table open: what one writes the other sees at its
// next reading, and writes of the same record by both are kept, field by field,
// the later on top of the earlier.
void TestPagedTableModel::twoWorkstationsOnOneTable()
{
    // The records have keys only, so the name and maker fields start out empty and every later
    // value comes from one of the two models.
    QVERIFY(m_databases->addKeys(7, {"F1", "F2"}));
    const auto first = open(7);
    const auto second = open(7);
    QVERIFY(first && second);
    const int name = first->fieldColumn(QStringLiteral("Farbe_Bezeichnung"));
    const int maker = first->fieldColumn(QStringLiteral("Farbe_Hersteller"));
    QCOMPARE(second->index(0, name).data(), QVariant()); // its page read
    QVERIFY(first->setData(first->index(0, name), QStringLiteral("Blau")));
    // Still empty although "Blau" is stored by now: the second model answers from the page it has
    // read until refresh() is called.
    QCOMPARE(second->index(0, name).data(), QVariant());
    QCOMPARE(second->refresh(), QString());
    QCOMPARE(second->index(0, name).data().toString(), QStringLiteral("Blau"));

    QVERIFY(second->setData(second->index(0, maker), QStringLiteral("Clariant")));
    // The first model has not read the maker "Clariant" written just before. Its write must carry
    // the changed field alone, or it would put the empty maker back.
    QVERIFY(first->setData(first->index(0, name), QStringLiteral("Dunkelblau")));
    QVERIFY(second->setData(second->index(0, name), QStringLiteral("Marineblau")));
    QCOMPARE(m_databases->column(7, QStringLiteral("Farbe_Hersteller")).first(), QStringLiteral("Clariant"));
    // Both models wrote the name, "Dunkelblau" first and "Marineblau" after it, so the later one
    // stands.
    QCOMPARE(m_databases->column(7, QStringLiteral("Farbe_Bezeichnung")).first(), QStringLiteral("Marineblau"));
    QCOMPARE(first->refresh(), QString());
    QCOMPARE(first->index(0, name).data().toString(), QStringLiteral("Marineblau"));
    QCOMPARE(first->index(0, maker).data().toString(), QStringLiteral("Clariant"));
}

void TestPagedTableModel::writesATypedCellAtOnce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownForEditing");
    QTest::newRow("text") << "Handelsname" << "Moplen HP500N" << "Moplen HP500N" << "Moplen HP500N";
    QTest::newRow("regional number") << "Farbe_Kosten_/kg" << "12,5" << "12.5" << "12,5";
    // In the German locale the point groups digits and the comma starts the fraction, so "1.234,5"
    // is stored as 1234.5. The text for editing keeps the comma but leaves out the group
    // separator.
    QTest::newRow("number with group separator") << "Staffel1" << "1.234,5" << "1234.5" << "1234,5";
    // A blank typed into a number field stores null, not 0, and the editor then shows an empty
    // text.
    QTest::newRow("emptied number") << "Staffel1" << " " << FirmDatabases::kNull << "";
}

void TestPagedTableModel::writesATypedCellAtOnce()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QVERIFY(m_databases->addKeys(6, {"K1001", "K1002"}));
    // The cell gets a value first, so that the emptied number shows a real change from 3 to null.
    const QVariant before = field == QStringLiteral("Handelsname") ? QVariant(QStringLiteral("alt")) : QVariant(3.0);
    QVERIFY(m_databases->table(6).UpdateFields("Mat_ID", "K1001", {{field, before}}).ok());
    const auto model = open(6);
    QVERIFY(model);
    const QModelIndex cell = model->index(0, model->fieldColumn(field));
    QSignalSpy changed(model.get(), &PagedTableModel::dataChanged);
    QVERIFY(model->setData(cell, typed));
    QTEST(m_databases->column(6, field).first(), "stored");
    QCOMPARE(changed.size(), 1);
    QTEST(cell.data(Qt::EditRole).toString(), "shownForEditing");
    // The second record, K1002, must stay untouched.
    QCOMPARE(m_databases->column(6, field).last(), FirmDatabases::kNull);
}

// A screen whose own cells read the typed text hands the value itself.
void TestPagedTableModel::writesAValueAsTheFieldStoresIt()
{
    QVERIFY(m_databases->addKeys(6, {"K1001"}));
    const auto model = open(6);
    QVERIFY(model);
    const QModelIndex price = model->index(0, model->fieldColumn(QStringLiteral("Farbe_Kosten_/kg")));
    // writeValue() returns the error text, empty on success, where setData() returns false and
    // emits failed. A double is handed over directly, so the locale's comma plays no part.
    QCOMPARE(model->writeValue(price, 12.5), QString());
    QCOMPARE(m_databases->column(6, "Farbe_Kosten_/kg"), QStringList{"12.5"});
    // A null QVariant that carries the type double empties the field.
    QCOMPARE(model->writeValue(price, QVariant(QMetaType::fromType<double>())), QString());
    QCOMPARE(m_databases->column(6, "Farbe_Kosten_/kg"), QStringList{FirmDatabases::kNull});
    const QString refused = model->writeValue(price, QStringLiteral("billig"));
    QVERIFY2(refused.contains(QStringLiteral("field Farbe_Kosten_/kg: ")), qPrintable(refused));
    // The refused text leaves the null of the previous step in place.
    QCOMPARE(m_databases->column(6, "Farbe_Kosten_/kg"), QStringList{FirmDatabases::kNull});
}

void TestPagedTableModel::refusedCellIsReportedAndKeepsTheStoredValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text in a number column") << "Staffel1" << "billig" << "\"billig\" is not a number";
    // The reason is used as a regular expression, and the bar separates the two wordings of a key
    // conflict.
    QTest::newRow("key of another record") << "Mat_ID" << "K1002" << "UNIQUE constraint failed|duplicate key value";
    QTest::newRow("fraction in a whole-number field") << "Baujahr" << "12,5" << "\"12,5\" is not a whole number";
}

void TestPagedTableModel::refusedCellIsReportedAndKeepsTheStoredValue()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    // Baujahr is a field of table 2; the other two fields belong to table 6.
    const int number = field == QStringLiteral("Baujahr") ? 2 : 6;
    QVERIFY(m_databases->addKeys(number, {"K1001", "K1002"}));
    const QStringList before = m_databases->column(number, field);
    const auto model = open(number);
    QVERIFY(model);
    const QModelIndex cell = model->index(0, model->fieldColumn(field));
    const QVariant shown = cell.data();
    QSignalSpy failed(model.get(), &PagedTableModel::failed);
    QVERIFY(!model->setData(cell, typed));
    QCOMPARE(failed.size(), 1);
    const QString message = failed.first().first().toString();
    const QString table = TableCatalogue::entry(number)->Table;
    // The message leads from the database through the table to the field and ends with the reason,
    // so a user can find the refused cell from the text alone.
    QVERIFY2(message.startsWith(m_databases->location(number).text() + ", table " + table + ", field " + field + ": "),
             qPrintable(message));
    QVERIFY2(message.contains(QRegularExpression(reason)), qPrintable(message)); // either backend's words
    QCOMPARE(m_databases->column(number, field), before);
    // The cell must show its former value again, not the refused text.
    QCOMPARE(cell.data(), shown);
}

void TestPagedTableModel::newKeyMovesTheRecordAndItIsFoundAgain()
{
    QVERIFY(m_databases->addKeys(9, {"V1", "V2", "V3"}));
    const auto model = open(9);
    QVERIFY(model);
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("V9")));
    // Renaming V1 to V9 moves the record from the first row to the last. The model shows this
    // without a call to refresh().
    QCOMPARE(keyColumn(*model), (QStringList{"V2", "V3", "V9"}));
    QCOMPARE(model->rowOf(QStringLiteral("V9")), 2);
    // The old key no longer belongs to a record, and -1 reports that.
    QCOMPARE(model->rowOf(QStringLiteral("V1")), -1);
}

void TestPagedTableModel::rowOfARecordAmongEmptyKeys()
{
    // Two records lack a key and two share 100, so a key alone cannot tell them apart.
    QVERIFY(m_databases->addKeys(16, {"300", QString(), "100", QString(), "100"}));
    const auto model = open(16);
    QVERIFY(model);
    // Takes each row to its identity and back. Were identityAt() to give only the key, the two
    // records with 100 would lead to the same row and one comparison would fail.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->rowOf(model->identityAt(row)), row);
}

void TestPagedTableModel::filterNarrowsTheRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("keys");
    // The keys are text, so V10 comes before V2, here and in the cleared list below.
    QTest::newRow("in the key") << "V1" << QStringList{"V1", "V10"};
    QTest::newRow("in a text field, any case") << "KARTON" << QStringList{"V2"};
    QTest::newRow("wildcards are plain characters") << "50%" << QStringList{"V10"};
    QTest::newRow("underscore too") << "a_b" << QStringList{"V3"};
    QTest::newRow("quote") << "'" << QStringList{"V3"};
    // A filter without a match gives an empty list and no error text.
    QTest::newRow("nothing found") << "xyz" << QStringList{};
    QTest::newRow("cleared") << "" << QStringList{"V1", "V10", "V2", "V3"};
}

void TestPagedTableModel::filterNarrowsTheRows()
{
    QFETCH(QString, filter);
    QVERIFY(m_databases->addKeys(9, {"V1", "V2", "V3", "V10"}));
    const auto table = m_databases->table(9);
    QVERIFY(table.UpdateFields("Verp_ID_Nummer", "V2", {{"Verpackung_Beschreibung", "Karton gross"}}).ok());
    QVERIFY(table.UpdateFields("Verp_ID_Nummer", "V3", {{"Verpackung_Beschreibung", "Folie a_b 'dick'"}}).ok());
    QVERIFY(table.UpdateFields("Verp_ID_Nummer", "V10", {{"Verpackung_Beschreibung", "Rabatt 50% (abc)"}}).ok());
    const auto model = open(9);
    QVERIFY(model);
    // An empty result means that the query ran, which for the row "quote" also shows that the
    // apostrophe did not break it.
    QCOMPARE(model->setFilter(filter), QString());
    QTEST(keyColumn(*model), "keys");
}

void TestPagedTableModel::blockIsWrittenWhole()
{
    QVERIFY(m_databases->addKeys(9, {"V1", "V2", "V3"}));
    const auto model = open(9);
    QVERIFY(model);
    const int name = model->fieldColumn(QStringLiteral("Verpackung_Beschreibung"));
    QCOMPARE(name, 1);
    // The first column is the key: the record is renamed, then its next field
    // written under the new key.
    QCOMPARE(model->writeBlock(model->index(0, 0), {{"V7", "sieben"}, {"V2", "zwei"}}), QString());
    // V1 has become V7 and moved to the end, yet the block's second line still reached V2. The
    // lines belong to the records that stood in those rows at the start, not to the rows after the
    // re-sorting.
    QCOMPARE(m_databases->keys(9), (QStringList{"V2", "V3", "V7"}));
    QCOMPARE(m_databases->column(9, QStringLiteral("Verpackung_Beschreibung")), (QStringList{"zwei", FirmDatabases::kNull, "sieben"}));
    QCOMPARE(keyColumn(*model), (QStringList{"V2", "V3", "V7"}));
    QCOMPARE(model->index(2, name).data().toString(), QStringLiteral("sieben"));
    // What stands beyond the last column and the last row is left out.
    const int last = model->columnCount() - 1;
    // The block starts in the last cell of the last row, so of its four cells only "1,5" has a
    // place; "x" lies beyond the columns and the second line beyond the rows.
    QCOMPARE(model->writeBlock(model->index(2, last), {{"1,5", "x"}, {"2", "y"}}), QString());
    QCOMPARE(m_databases->column(9, model->schema().fieldNames().at(last)), (QStringList{FirmDatabases::kNull, FirmDatabases::kNull, "1.5"}));
}

void TestPagedTableModel::blockWithARefusedCellWritesNothing()
{
    QVERIFY(m_databases->addKeys(6, {"K1", "K2"}));
    const auto model = open(6);
    QVERIFY(model);
    const int price = model->fieldColumn(QStringLiteral("Staffel1"));
    // The first line is valid and the second is not, so the test can tell whether the valid one is
    // kept.
    const QString error = model->writeBlock(model->index(0, price), {{"1,5"}, {"teuer"}});
    // Rows in the message count from one: the refused cell is in the model's row 1.
    QVERIFY2(error.contains(QStringLiteral("row 2, column Staffel1: ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("\"teuer\" is not a number")), qPrintable(error));
    // Both records are still null, so the valid 1.5 for K1 was not stored either.
    QCOMPARE(m_databases->column(6, QStringLiteral("Staffel1")), QStringList(2, FirmDatabases::kNull));
}

void TestPagedTableModel::deletesTheRecordOfARow()
{
    QVERIFY(m_databases->addKeys(9, {"V3", "V1", "V2"}));
    const auto model = open(9);
    QVERIFY(model);
    // Rows follow the key order, not the order of adding, so row 1 is V2.
    QCOMPARE(model->deleteRow(1), QString());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(m_databases->keys(9), (QStringList{"V1", "V3"}));
    // With two rows left, row 2 is one past the end. The call has to return an error and delete
    // nothing.
    const QString error = model->deleteRow(2);
    QVERIFY2(error.startsWith(m_databases->location(9).text() + QStringLiteral(", table Verpackungskosten: ")), qPrintable(error));
    QCOMPARE(m_databases->keys(9).size(), 2);
}

void TestPagedTableModel::headingsBeforeFieldNames()
{
    QVERIFY(m_databases->addKeys(7, {"F1"}));
    const auto model = open(7);
    QVERIFY(model);
    // Two headings for a table with more columns: those without a heading fall back to the field
    // name, as column 2 shows.
    model->setHeadings({QStringLiteral("Farbe"), QStringLiteral("Name")});
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Farbe"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), model->schema().fieldNames().at(2));
}

void TestPagedTableModel::connectionLivesAsLongAsTheModel()
{
    // Taken after init(), so connections that the databases opened themselves are already in the
    // list.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        const auto model = open(16);
        QVERIFY(model);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

// The test class needs a backend in its constructor, so QTEST_MAIN, which creates the object
// without arguments, does not fit here.
TARVIN_TEST_ON_BOTH_BACKENDS(TestPagedTableModel)
#include "tst_pagedtablemodel.moc"
