/*
 * Runs the record operations of DatabaseTable against real databases, on the backend passed to the
 * constructor. Before a test function or data row, init() builds a new FirmDatabases, and
 * cleanup() drops it, so record IDs start at 1 again and no test depends on another. A test
 * typically fills a table with addKeys() or AddRecord(), calls one operation, and then reads the
 * stored state back through keys() and column() instead of relying on the returned result alone.
 * The default locale is shared state as well: it is German during a test unless the test sets
 * another, and it decides how numbers given as text are read.
 */
#include "masterdata/databaseconnection.h"
#include "masterdata/databasetable.h"

#include "common/foldertable.h"
#include "bothbackends.h"
#include "firmdatabases.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// Stands for a database NULL in the lists from keys() and column(), so that a NULL can be told
// from an empty text.
const QString kNull = test::FirmDatabases::kNull;

// Selects which DatabaseTable call unknownFieldIsRefused() makes, so that one test body covers
// five ways of passing a field name.
enum class Operation { Find, UpdateCriteria, UpdateValues, Add, ForEach };

} // namespace

// QtTest keeps data columns as QVariant, which needs the enum as a metatype. The macro specialises
// a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

// The record operations on the databases of firm folder QZ_FIRM01, fresh from the
// installation's schemas for every test.
class TestDatabaseTable : public QObject
{
    Q_OBJECT

public:
    explicit TestDatabaseTable(DatabaseBackend backend) : m_backend(backend) {}

private slots:
    void init();
    void cleanup();

    void ensureOneRecordPutsThePlaceholderIntoAnEmptyTable_data();
    void ensureOneRecordPutsThePlaceholderIntoAnEmptyTable();
    void ensureOneRecordLeavesAFilledTableAlone();

    void addRecord_data();
    void addRecord();
    void secondPlaceholderRecord_data();
    void secondPlaceholderRecord();
    void addRecordSetsValues();

    void findRecord_data();
    void findRecord();
    void findRecordByIdentityText();
    void findRecordInAnEmptyTable();
    void unknownFieldIsRefused_data();
    void unknownFieldIsRefused();

    void updateFieldsChangesTheFirstMatch();
    void updateFieldsCanChangeTheKey();
    void updateFieldsWithoutMatchWritesNothing();
    void numbersInTheRegionalForm_data();
    void numbersInTheRegionalForm();
    void textFieldKeepsTheText();
    void refusedValueWritesNothing();
    void laterValueOfTheSameFieldWins();

    void forEachRecordWritesWhatTheVisitReturns();
    void forEachRecordWithoutChangesWritesNothing();
    void forEachRecordFailureWritesNothing();

    void connectionsLiveOnlyAsLongAsTheirOperation();

    void missingDatabaseFileIsReportedAndNotCreated_data();
    void missingDatabaseFileIsReportedAndNotCreated();
    void accessDatabaseIsRefusedAndUnchanged();
    void numberWithoutTable_data();
    void numberWithoutTable();
    void reservedNumberOfTheFirmFolder();
    void tableMissingInTheDatabase();
    void serverThatCannotBeReached();
    void fileThatIsNoDatabase();

private:
    // Builds a new DatabaseTable per call, so consecutive calls in a test share nothing but the
    // stored data.
    DatabaseTable table(int number) const { return m_databases->table(number); }
    QString nativePath(int number) const { return m_databases->nativePath(number); }
    // How messages name the database that holds the table, a file or a server's schema.
    QString databaseText(int number) const { return m_databases->location(number).text(); }
    bool onServer() const { return m_backend == DatabaseBackend::Postgresql; }
    QStringList column(int number, const QString &field) const { return m_databases->column(number, field); }
    QStringList keys(int number) const { return m_databases->keys(number); }
    // QVERIFY returns from this helper, not from its caller: if the insert fails, the failure is
    // recorded and the calling test still runs on.
    void addKeys(int number, const QStringList &keys) const { QVERIFY(m_databases->addKeys(number, keys)); }

    const DatabaseBackend m_backend;
    // Set from init() until cleanup(); the helpers above dereference it and may be used only in
    // between.
    std::unique_ptr<test::FirmDatabases> m_databases;
};

void TestDatabaseTable::init()
{
    m_databases = std::make_unique<test::FirmDatabases>(m_backend);
    // A failure here makes QtTest skip the test function, so no test works on half-built
    // databases.
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
    // The German default gives texts such as "6,5" in the tests a fixed meaning, whatever the
    // machine's own locale is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestDatabaseTable::cleanup()
{
    // The default locale belongs to the whole process, so it has to be put back for code that runs
    // after this test.
    QLocale::setDefault(QLocale::c());
    m_databases.reset();
}

void TestDatabaseTable::ensureOneRecordPutsThePlaceholderIntoAnEmptyTable_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("placeholder");
    // The rows come from the catalogue, so a table added there is covered without a change here.
    // Numbers that name no table, such as the reserved 11, are left out.
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        if (entry.isTable()) {
            // Table 16 gets "09999" as its placeholder key, and the others get "-".
            QTest::addRow("%d %s", entry.TabellenNr, qPrintable(entry.Table))
                << entry.TabellenNr << (entry.TabellenNr == 16 ? QStringLiteral("09999") : QStringLiteral("-"));
        }
    }
}

void TestDatabaseTable::ensureOneRecordPutsThePlaceholderIntoAnEmptyTable()
{
    QFETCH(int, number);
    QFETCH(QString, placeholder);
    // count is the number of records added: 1 for the empty table, then 0, because the second call
    // finds the placeholder of the first and leaves it alone.
    const TableResult first = table(number).EnsureOneRecord();
    QVERIFY2(first.ok(), qPrintable(first.error));
    QCOMPARE(first.count, 1);
    const TableResult second = table(number).EnsureOneRecord();
    QVERIFY2(second.ok(), qPrintable(second.error));
    QCOMPARE(second.count, 0);
    QCOMPARE(keys(number), QStringList{placeholder});
}

void TestDatabaseTable::ensureOneRecordLeavesAFilledTableAlone()
{
    addKeys(6, {QStringLiteral("K1001")});
    const TableResult result = table(6).EnsureOneRecord();
    QVERIFY(result.ok());
    QCOMPARE(result.count, 0);
    // Any record will do: beside K1001 no "-" may appear.
    QCOMPARE(keys(6), QStringList{QStringLiteral("K1001")});
}

void TestDatabaseTable::addRecord_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("key");
    QTest::newRow("offers, placeholder") << 14 << FieldValues{} << QStringLiteral("-");
    QTest::newRow("additional parts, placeholder") << 8 << FieldValues{} << QStringLiteral("-");
    QTest::newRow("plastics, key given") << 6 << FieldValues{{QStringLiteral("mat_id"), QStringLiteral("K4711")}}
                                         << QStringLiteral("K4711");
    // AddRecord() without values leaves the key of table 16 NULL, although EnsureOneRecord() would
    // write "09999" there. Tables 14 and 8 get "-" from a plain AddRecord().
    QTest::newRow("machine costs, no key") << 16 << FieldValues{} << kNull;
    QTest::newRow("machine costs, key given")
        << 16 << FieldValues{{QStringLiteral("Masch_NR"), QStringLiteral("10001")}} << QStringLiteral("10001");
}

void TestDatabaseTable::addRecord()
{
    QFETCH(int, number);
    QFETCH(FieldValues, values);
    const TableResult result = table(number).AddRecord(values);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.count, 1);
    QCOMPARE(keys(number).size(), 1);
    // QTEST compares with the "key" column of the current data row, which is why that column is
    // not fetched above.
    QTEST(keys(number).value(0), "key");
}

void TestDatabaseTable::secondPlaceholderRecord_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("unique");
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        if (entry.isTable()) {
            // Table 16 is the exception because its key may repeat; its records are told apart by
            // ID.
            QTest::addRow("%d %s", entry.TabellenNr, qPrintable(entry.Table))
                << entry.TabellenNr << (entry.TabellenNr != 16);
        }
    }
}

// The editor adds a record with key "-" without looking whether there is one: a
// unique key refuses the second, and the refusal is reported.
void TestDatabaseTable::secondPlaceholderRecord()
{
    QFETCH(int, number);
    QFETCH(bool, unique);
    QVERIFY(table(number).AddRecord().ok());
    const TableResult second = table(number).AddRecord();
    // The expected outcome follows from the key: unique means that the second call fails,
    // otherwise both calls succeed.
    QCOMPARE(second.ok(), !unique);
    if (unique) {
        // The message has to lead with the place, first the database and then the table, so that a
        // user with several databases knows which one refused.
        QVERIFY2(second.error.startsWith(databaseText(number) + QStringLiteral(", table ")
                                         + TableCatalogue::entry(number)->Table + QStringLiteral(": ")),
                 qPrintable(second.error));
        QVERIFY(second.error.contains(QStringLiteral("cannot be saved")));
        QCOMPARE(keys(number).size(), 1);
    } else {
        // Two records without a key stand side by side, and the ID column still separates them as
        // 1 and 2.
        QCOMPARE(keys(number), (QStringList{kNull, kNull}));
        QCOMPARE(column(number, QStringLiteral("ID")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }
}

void TestDatabaseTable::addRecordSetsValues()
{
    // The field names are deliberately spelled in other cases than the catalogue's, as with
    // "masch_nr" for Masch_NR: names match regardless of case. The values mix text, a double and a
    // bool to cover the conversions.
    const TableResult added = table(16).AddRecord({{QStringLiteral("masch_nr"), QStringLiteral("10001")},
                                                   {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Arburg 270 S")},
                                                   {QStringLiteral("Grundpreis"), 95000.5},
                                                   {QStringLiteral("spritzgiessmaschine"), true},
                                                   {QStringLiteral("Miete_/_fe"), QStringLiteral("6,5")}});
    QVERIFY2(added.ok(), qPrintable(added.error));
    const FindResult found = table(16).FindRecord(QStringLiteral("Masch_NR"), QStringLiteral("10001"));
    QVERIFY(found.ok() && found.record);
    QCOMPARE(found.record->value(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("Arburg 270 S"));
    QCOMPARE(found.record->value(QStringLiteral("Grundpreis")).toDouble(), 95000.5);
    // true is stored as the number 1, the form that both backends have to give back.
    QCOMPARE(found.record->value(QStringLiteral("Spritzgiessmaschine")).toInt(), 1);
    // "6,5" went in as text and was read with the German locale from init(), so it comes back as
    // 6.5.
    QCOMPARE(found.record->value(QStringLiteral("Miete_/_FE")).toDouble(), 6.5);
    // A field that was not passed stays NULL and does not become 0.
    QVERIFY(found.record->value(QStringLiteral("Zinsen")).isNull());
}

void TestDatabaseTable::findRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << QStringLiteral("Masch_NR") << QStringLiteral("10001") << true;
    QTest::newRow("single quote") << QStringLiteral("Masch_NR") << QStringLiteral("O'Brien 7") << true;
    QTest::newRow("field in other case") << QStringLiteral("masch_nr") << QStringLiteral("O'Brien 7") << true;
    QTest::newRow("field as the transfer writes it") << QStringLiteral("Masch_Nr") << QStringLiteral("10001") << true;
    // The value is compared character by character. The stored key a''b is found by a''b, while
    // a'b in the next row finds nothing; quoting that collapsed or doubled quotes would fail one
    // of the two rows.
    QTest::newRow("two quotes stay two") << QStringLiteral("MASCH_NR") << QStringLiteral("a''b") << true;
    QTest::newRow("doubled quote is no single quote") << QStringLiteral("Masch_NR") << QStringLiteral("a'b") << false;
    QTest::newRow("double quote") << QStringLiteral("Masch_NR") << QStringLiteral("x\"y") << true;
    // Put into the statement as text, this value would turn the condition into one that is true
    // for any record. As a plain value it equals none of the four keys.
    QTest::newRow("criteria in the value") << QStringLiteral("Masch_NR") << QStringLiteral("' OR '1'='1") << false;
    QTest::newRow("missing") << QStringLiteral("Masch_NR") << QStringLiteral("10002") << false;
    QTest::newRow("other field") << QStringLiteral("bezeichnung") << QStringLiteral("Pumpe O'Brien") << true;
}

void TestDatabaseTable::findRecord()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, found);
    // Three keys here and the O'Brien record below make the four records that the last check
    // counts.
    addKeys(1, {QStringLiteral("10001"), QStringLiteral("a''b"), QStringLiteral("x\"y")});
    QVERIFY(table(1).AddRecord({{QStringLiteral("Masch_NR"), QStringLiteral("O'Brien 7")},
                                {QStringLiteral("Bezeichnung"), QStringLiteral("Pumpe O'Brien")}})
                .ok());

    const FindResult result = table(1).FindRecord(field, value);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.record.has_value(), found);
    // The record exists only on a hit, so it must not be dereferenced for the rows that expect
    // none. The value is read under the spelling the row used for the search.
    if (found)
        QCOMPARE(result.record->value(field).toString(), value);
    QCOMPARE(keys(1).size(), 4);
}

// The machine-cost screen finds its record again by the text of its ID.
void TestDatabaseTable::findRecordByIdentityText()
{
    // The insertion order gives 300 the ID 1, 100 the ID 2 and 200 the ID 3. Searching for "2"
    // must yield 100; a lookup by position in key order would yield 200. The text "2" also has to
    // match a numeric column.
    addKeys(16, {QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")});
    const FindResult result = table(16).FindRecord(QStringLiteral("ID"), QStringLiteral("2"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.record);
    QCOMPARE(result.record->value(QStringLiteral("Masch_Nr")).toString(), QStringLiteral("100"));
}

void TestDatabaseTable::findRecordInAnEmptyTable()
{
    const FindResult result = table(12).FindRecord(QStringLiteral("FT_MASCHINE_ID"), QStringLiteral("20001"));
    // Finding nothing is a success without a record. Callers have to check ok() and record
    // separately, unlike with UpdateFields(), where a missing match is an error.
    QVERIFY(result.ok());
    QVERIFY(!result.record);
}

void TestDatabaseTable::unknownFieldIsRefused_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("field");
    // The three names are an unknown one, a real one extended to a condition, and one whose double
    // quote would end a quoted identifier and begin a second statement. With the five operations
    // they make 15 rows.
    const QString names[] = {QStringLiteral("Nonexistent"), QStringLiteral("Masch_NR = Masch_NR OR 1"),
                             QStringLiteral("Masch_NR\" = 1; DROP TABLE Peripherie; --")};
    const std::pair<Operation, const char *> operations[] = {
        {Operation::Find, "find"}, {Operation::UpdateCriteria, "update criteria"},
        {Operation::UpdateValues, "update values"}, {Operation::Add, "add"}, {Operation::ForEach, "for each"}};
    for (const auto &[operation, label] : operations) {
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s %d", label, i) << operation << names[i];
    }
}

void TestDatabaseTable::unknownFieldIsRefused()
{
    QFETCH(Operation, operation);
    QFETCH(QString, field);
    addKeys(1, {QStringLiteral("10001")});
    addKeys(4, {QStringLiteral("P-001")});
    const DatabaseTable machines = table(1);
    // The valid field comes first, so an operation that wrote values one by one would leave
    // "changed" behind before it reached the bad name.
    const FieldValues values{{QStringLiteral("Bezeichnung"), QStringLiteral("changed")}, {field, 1}};
    QString error;
    switch (operation) {
    case Operation::Find:
        error = machines.FindRecord(field, QStringLiteral("10001")).error;
        break;
    case Operation::UpdateCriteria:
        // mid(0, 1) passes just the valid Bezeichnung, so the name in the criteria is the sole
        // cause of the refusal.
        error = machines.UpdateFields(field, QStringLiteral("10001"), values.mid(0, 1)).error;
        break;
    case Operation::UpdateValues:
        error = machines.UpdateFields(QStringLiteral("Masch_NR"), QStringLiteral("10001"), values).error;
        break;
    case Operation::Add:
        error = machines.AddRecord(values).error;
        break;
    case Operation::ForEach:
        // Here the bad name arrives from the visit, after a record has already been read, and must
        // be refused all the same.
        error = machines.ForEachRecord([&](const QSqlRecord &) { return values; }).error;
        break;
    }
    QVERIFY2(error.contains(QStringLiteral("has no field \"%1\"").arg(field)), qPrintable(error));
    QVERIFY(error.startsWith(databaseText(1) + QStringLiteral(", table SpritzgiessMaschinen1: ")));
    QCOMPARE(keys(1), QStringList{QStringLiteral("10001")});
    QCOMPARE(column(1, QStringLiteral("Bezeichnung")), QStringList{kNull});
    // Table 4 takes no part in the operations; its record shows that the DROP TABLE in the third
    // name had no effect beyond table 1 either.
    QCOMPARE(keys(4), QStringList{QStringLiteral("P-001")});
}

void TestDatabaseTable::updateFieldsChangesTheFirstMatch()
{
    // Table 16 accepts the same key twice, which makes "first match" meaningful: the record with
    // ID 1 gets the values, the one with ID 2 stays NULL, and count is 1.
    addKeys(16, {QStringLiteral("10001"), QStringLiteral("10001")});
    const TableResult result = table(16).UpdateFields(QStringLiteral("masch_nr"), QStringLiteral("10001"),
                                                      {{QStringLiteral("ZINSEN"), 7.5},
                                                       {QStringLiteral("Bezeichnung"), QStringLiteral("erste")}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.count, 1);
    QCOMPARE(column(16, QStringLiteral("Zinsen")), (QStringList{QStringLiteral("7.5"), kNull}));
    QCOMPARE(column(16, QStringLiteral("Bezeichnung")), (QStringList{QStringLiteral("erste"), kNull}));
}

// The transfer writes the machine number along with the rates.
void TestDatabaseTable::updateFieldsCanChangeTheKey()
{
    addKeys(12, {QStringLiteral("20001"), QStringLiteral("20002")});
    const TableResult result = table(12).UpdateFields(
        QStringLiteral("FT_Maschine_ID"), QStringLiteral("20001"),
        {{QStringLiteral("FT_Maschine_ID"), QStringLiteral("20009")}, {QStringLiteral("ft_maschine_var_s1"), 12.345}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    const FindResult found = table(12).FindRecord(QStringLiteral("FT_MASCHINE_ID"), QStringLiteral("20009"));
    QVERIFY(found.record);
    QCOMPARE(found.record->value(QStringLiteral("FT_Maschine_Var_S1")).toDouble(), 12.345);
    QCOMPARE(keys(12), (QStringList{QStringLiteral("20002"), QStringLiteral("20009")}));
}

void TestDatabaseTable::updateFieldsWithoutMatchWritesNothing()
{
    addKeys(1, {QStringLiteral("10001")});
    const TableResult result = table(1).UpdateFields(QStringLiteral("Masch_NR"), QStringLiteral("10002"),
                                                     {{QStringLiteral("Bezeichnung"), QStringLiteral("x")}});
    // An update that hits nothing counts as a failure and names the condition, so a caller cannot
    // take it for a saved change.
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("there is no record with Masch_NR = \"10002\"")),
             qPrintable(result.error));
    QCOMPARE(column(1, QStringLiteral("Bezeichnung")), QStringList{kNull});
}

void TestDatabaseTable::numbersInTheRegionalForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // afterwards
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString zinsen = QStringLiteral("Zinsen");
    const QString flag = QStringLiteral("Spritzgiessmaschine");
    QTest::newRow("German decimal comma") << german << zinsen << QStringLiteral("12,5") << true << QStringLiteral("12.5");
    QTest::newRow("German thousands") << german << zinsen << QStringLiteral("1.234,5") << true << QStringLiteral("1234.5");
    // Blanks around the number are ignored: " 7,25 " is stored as 7.25.
    QTest::newRow("German with blanks") << german << zinsen << QStringLiteral(" 7,25 ") << true << QStringLiteral("7.25");
    QTest::newRow("English decimal point") << english << zinsen << QStringLiteral("12.5") << true << QStringLiteral("12.5");
    // The same signs change roles with the locale: "1,234.5" is 1234.5 here, just as "1.234,5" is
    // in the German row above.
    QTest::newRow("English thousands") << english << zinsen << QStringLiteral("1,234.5") << true << QStringLiteral("1234.5");
    QTest::newRow("whole number into a yes/no field") << german << flag << QStringLiteral("1") << true << QStringLiteral("1");
    QTest::newRow("no number") << german << zinsen << QStringLiteral("acht") << false << kNull;
    // Empty text is refused like any other text that is no number; it is not a way of writing NULL
    // or 0.
    QTest::newRow("empty") << german << zinsen << QStringLiteral("") << false << kNull;
    // A whole-number field does not round: "0,5" is a valid German number but is refused. The
    // record keeps 0, the value this field has in a new record, where Zinsen would hold NULL.
    QTest::newRow("fraction into a whole-number field") << german << flag << QStringLiteral("0,5") << false
                                                        << QStringLiteral("0");
}

void TestDatabaseTable::numbersInTheRegionalForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    // Replaces the German default from init() before the text is converted; cleanup() resets it
    // after the row.
    QLocale::setDefault(locale);
    addKeys(16, {QStringLiteral("10001")});
    // ID 1 is the record added just above, because the databases are fresh for each row.
    const TableResult result = table(16).UpdateFields(QStringLiteral("ID"), 1, {{field, value}});
    QCOMPARE(result.ok(), accepted);
    if (!accepted)
        QVERIFY2(result.error.contains(field), qPrintable(result.error));
    QTEST(column(16, field).value(0), "stored");
}

void TestDatabaseTable::textFieldKeepsTheText()
{
    addKeys(16, {QStringLiteral("10001")});
    // The field decides about conversion, not the look of the value: the same "12,5" would become
    // 12.5 in Zinsen, but Bezeichnung holds text and keeps the comma.
    QVERIFY(table(16).UpdateFields(QStringLiteral("ID"), 1, {{QStringLiteral("Bezeichnung"), QStringLiteral("12,5")}}).ok());
    QCOMPARE(column(16, QStringLiteral("Bezeichnung")), QStringList{QStringLiteral("12,5")});
}

void TestDatabaseTable::refusedValueWritesNothing()
{
    addKeys(16, {QStringLiteral("10001")});
    // The acceptable value stands before the refused one. Bezeichnung must still be NULL
    // afterwards, so an update takes effect as a whole or not at all.
    const TableResult result = table(16).UpdateFields(
        QStringLiteral("ID"), 1, {{QStringLiteral("Bezeichnung"), QStringLiteral("neu")}, {QStringLiteral("Zinsen"), QStringLiteral("viel")}});
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("field Zinsen: \"viel\" is not a number")), qPrintable(result.error));
    QCOMPARE(column(16, QStringLiteral("Bezeichnung")), QStringList{kNull});
}

void TestDatabaseTable::laterValueOfTheSameFieldWins()
{
    addKeys(16, {QStringLiteral("10001")});
    // Both spellings mean one field, so they must not end up as two assignments in the statement.
    // The values apply in list order, and 2.0 replaces 1.0.
    QVERIFY(table(16).UpdateFields(QStringLiteral("ID"), 1, {{QStringLiteral("zinsen"), 1.0}, {QStringLiteral("ZINSEN"), 2.0}}).ok());
    QCOMPARE(column(16, QStringLiteral("Zinsen")), QStringList{QStringLiteral("2")});
}

void TestDatabaseTable::forEachRecordWritesWhatTheVisitReturns()
{
    addKeys(16, {QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")});
    // Gives the record with ID 2 a value that the visit does not return. The last check expects it
    // unchanged, because just the returned fields are written.
    QVERIFY(table(16).UpdateFields(QStringLiteral("ID"), 2, {{QStringLiteral("Grundpreis"), 1000.0}}).ok());
    QStringList visited;
    const TableResult result = table(16).ForEachRecord([&](const QSqlRecord &record) {
        visited << record.value(QStringLiteral("Masch_Nr")).toString();
        return FieldValues{{QStringLiteral("Zinsen"), 7.5}};
    });
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.count, 3);
    // The visit follows the ID, which is the order of insertion here, and not the key; sorted by
    // key, the list would start with 100.
    QCOMPARE(visited, (QStringList{QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")}));
    QCOMPARE(column(16, QStringLiteral("Zinsen")), QStringList(3, QStringLiteral("7.5")));
    QCOMPARE(column(16, QStringLiteral("Grundpreis")), (QStringList{kNull, QStringLiteral("1000"), kNull}));
}

void TestDatabaseTable::forEachRecordWithoutChangesWritesNothing()
{
    addKeys(6, {QStringLiteral("K2"), QStringLiteral("K1")});
    // An empty list means "leave this record as it is". count is still 2, since it counts the
    // visited records and not the changed ones.
    const TableResult result = table(6).ForEachRecord([](const QSqlRecord &) { return FieldValues(); });
    QVERIFY(result.ok());
    QCOMPARE(result.count, 2);
    // keys() returns K1 before K2 although K2 was added first, so the comparison needs the sorted
    // order.
    QCOMPARE(keys(6), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
}

void TestDatabaseTable::forEachRecordFailureWritesNothing()
{
    addKeys(16, {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300")});
    // The first record returns a valid 7.5 and the second a text that is no number. Zinsen must
    // stay NULL in all three, so the value accepted for ID 1 may not remain once a later record
    // fails.
    const TableResult result = table(16).ForEachRecord([](const QSqlRecord &record) {
        const bool second = record.value(QStringLiteral("ID")).toInt() == 2;
        return FieldValues{{QStringLiteral("Zinsen"), second ? QVariant(QStringLiteral("x")) : QVariant(7.5)}};
    });
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("Zinsen")), qPrintable(result.error));
    QCOMPARE(column(16, QStringLiteral("Zinsen")), QStringList(3, kNull));
}

void TestDatabaseTable::connectionsLiveOnlyAsLongAsTheirOperation()
{
    // Qt registers SQL connections by name for the whole process. Comparing with this list shows
    // leftovers without assuming that it starts out empty.
    const QStringList before = QSqlDatabase::connectionNames();
    const DatabaseTable costs = table(16);
    QVERIFY(costs.EnsureOneRecord().ok());
    QVERIFY(costs.AddRecord().ok());
    QVERIFY(costs.FindRecord(QStringLiteral("ID"), 1).ok());
    QVERIFY(costs.UpdateFields(QStringLiteral("ID"), 1, {{QStringLiteral("Zinsen"), 8.5}}).ok());
    // An empty visit is accepted and changes nothing.
    QVERIFY(costs.ForEachRecord({}).ok());
    // No record has ID 99, so this call fails; the error path has to give up its connection too.
    QVERIFY(!costs.UpdateFields(QStringLiteral("ID"), 99, {}).ok());
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    {
        // An opened view keeps its connection for as long as the result lives. The inner block
        // ends that life before the last comparison, which expects the old list again.
        const TableViewResult opened = costs.OpenTableView();
        QVERIFY(opened.ok());
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestDatabaseTable::missingDatabaseFileIsReportedAndNotCreated_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("table");
    // One number for each of the two database files: 6 lies in the master database, 14 in the
    // project database.
    QTest::newRow("master database") << 6 << QStringLiteral("Kunststoffstammdaten");
    QTest::newRow("project database") << 14 << QStringLiteral("projects_single_parts");
}

void TestDatabaseTable::missingDatabaseFileIsReportedAndNotCreated()
{
    // QSKIP leaves the function, so the file handling below is not reached when the tables are on
    // a server.
    if (onServer())
        QSKIP("a case of database files");
    QFETCH(int, number);
    QFETCH(QString, table);
    QVERIFY(QFile::remove(nativePath(number)));
    const QString expected = nativePath(number) + QStringLiteral(", table ") + table
                             + QStringLiteral(": the database file does not exist");
    // The local variable table from QFETCH hides the member function of that name, hence this->.
    QCOMPARE(this->table(number).EnsureOneRecord().error, expected);
    QCOMPARE(this->table(number).OpenTableView().error, expected);
    QCOMPARE(this->table(number).FindRecord(TableCatalogue::entry(number)->KeyField, QStringLiteral("-")).error, expected);
    // SQLite creates a missing file when it opens one by default. An empty database left behind
    // here would hide the loss of the real one.
    QVERIFY(!QFileInfo::exists(nativePath(number)));
}

void TestDatabaseTable::accessDatabaseIsRefusedAndUnchanged()
{
    if (onServer())
        QSKIP("a case of database files");
    // The length has to be given because the text contains zero bytes; without it QByteArray would
    // stop at the first one and be empty. 20 bytes and the 4076 added below make 4096.
    QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    jet += QByteArray(4076, '\x11');
    QVERIFY(QFile::remove(nativePath(1)));
    m_databases->root().writeBytes(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB"), jet);
    const TableResult result = table(1).EnsureOneRecord();
    QVERIFY(result.error.startsWith(nativePath(1) + QStringLiteral(", table SpritzgiessMaschinen1: ")));
    QVERIFY2(result.error.contains(QStringLiteral("Access database")), qPrintable(result.error));
    // Comparing the bytes shows that the refusal came without touching a file that another program
    // can still use.
    QCOMPARE(m_databases->root().readBytes(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB")), jet);
}

void TestDatabaseTable::numberWithoutTable_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("reserved") << 11;
    QTest::newRow("0") << 0;
    QTest::newRow("17") << 17;
}

void TestDatabaseTable::numberWithoutTable()
{
    QFETCH(int, number);
    // The table is built directly on the master database, bypassing the helper, so the location is
    // known although the number is not; the message can therefore begin with the database.
    const DatabaseTable none(m_databases->state().MasterDatabase, number);
    QCOMPARE(none.entry(), TableCatalogue::entry(number));
    const QString expected = QStringLiteral("%1, table number %2: the number names no table of the catalogue")
                                 .arg(DatabaseConnection::nativePath(m_databases->state().MasterDatabase))
                                 .arg(number);
    // The number is checked before anything else: field names, values and the empty visit make no
    // difference, and the six calls give the same text.
    QCOMPARE(none.EnsureOneRecord().error, expected);
    QCOMPARE(none.AddRecord().error, expected);
    QCOMPARE(none.FindRecord(QStringLiteral("Masch_NR"), 1).error, expected);
    QCOMPARE(none.UpdateFields(QStringLiteral("Masch_NR"), 1, {}).error, expected);
    QCOMPARE(none.ForEachRecord({}).error, expected);
    QCOMPARE(none.OpenTableView().error, expected);
}

void TestDatabaseTable::reservedNumberOfTheFirmFolder()
{
    // Asked for through the firm folder, number 11 leads to no database, so the message starts
    // with the table number and not with a path as in numberWithoutTable().
    const QString expected = QStringLiteral("table number 11: the number names no table of the catalogue");
    QCOMPARE(table(11).EnsureOneRecord().error, expected);
    QCOMPARE(table(11).ForEachRecord({}).error, expected);
}

void TestDatabaseTable::tableMissingInTheDatabase()
{
    constexpr int kProjectTable = 14;
    // Pairs table 6 of the master database with the location of the project database. That
    // database opens normally, so the failure comes from the missing table and not from the
    // connection.
    const DatabaseTable plastics(m_databases->location(kProjectTable), 6);
    const QString error = plastics.EnsureOneRecord().error;
    QVERIFY2(error.startsWith(databaseText(kProjectTable) + QStringLiteral(", table Kunststoffstammdaten: ")),
             qPrintable(error));
    // The reason is the backend's own wording, which differs between PostgreSQL and SQLite.
    const QString missing = onServer() ? QStringLiteral("does not exist") : QStringLiteral("no such table");
    QVERIFY2(error.contains(missing), qPrintable(error));
}

// A server that cannot be reached is named with the reason; nothing is written elsewhere.
void TestDatabaseTable::serverThatCannotBeReached()
{
    if (!onServer())
        QSKIP("a case of the server");
    // A copy, so that changing host and port leaves the location inside m_databases usable for the
    // check at the end.
    DatabaseLocation unreachable = m_databases->location(7);
    unreachable.Server.Host = QStringLiteral("127.0.0.1");
    unreachable.Server.Port = 1; // nothing listens there
    const TableResult added = DatabaseTable(unreachable, 7).AddRecord({{QStringLiteral("Farbe_ID"), QStringLiteral("F1")}});
    QVERIFY2(added.error.startsWith(QStringLiteral("PostgreSQL 127.0.0.1:1, database ")), qPrintable(added.error));
    QVERIFY2(added.error.contains(QStringLiteral("table Farben: ")), qPrintable(added.error));
    // Leaves out the first letter so that both "Connection" and "connect" match.
    QVERIFY2(added.error.contains(QStringLiteral("onnect")), qPrintable(added.error));
    // Read through the working location: the record must not have landed there as a substitute for
    // the unreachable server.
    QCOMPARE(m_databases->keys(7), QStringList());
}

void TestDatabaseTable::fileThatIsNoDatabase()
{
    if (onServer())
        QSKIP("a case of database files");
    // Plain text without the Access marker, so the expected reason is the general "not a database"
    // and not the one for Access files.
    const QByteArray bytes("Masch_NR;Bezeichnung\r\n10001;Arburg\r\n");
    QVERIFY(QFile::remove(nativePath(1)));
    m_databases->root().writeBytes(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB"), bytes);
    const QString error = table(1).AddRecord().error;
    QVERIFY2(error.startsWith(nativePath(1) + QStringLiteral(", table SpritzgiessMaschinen1: ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("not a database")), qPrintable(error));
    QCOMPARE(m_databases->root().readBytes(QStringLiteral("QZ_FIRM01/BRESOLFT_FIRM01.MDB")), bytes);
}

// QTEST_MAIN would default-construct the test object, which this class does not allow, since its
// constructor needs the backend.
TARVIN_TEST_ON_BOTH_BACKENDS(TestDatabaseTable)
#include "tst_databasetable.moc"
