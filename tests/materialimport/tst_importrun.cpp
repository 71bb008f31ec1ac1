/*
 * Checks RunMaterialImport end to end: price lists are written to disk, the import runs on them,
 * and the tables are read back. Before each test, init builds new databases and a configuration
 * whose borders and prefixes fit the lists written here. A test may then change m_config, writes
 * its list with writeFixedWidth or writeWorkbook, and calls run. The returned ImportResult gives
 * counts, abandoned rows and price alerts, while field and the FirmDatabases calls show what the
 * tables really hold. A list has to be in place before run, except where its absence is what is
 * tested.
 */
#include "calcconfig/calcconfig.h"
#include "common/excelworkbookwriter.h"
#include "masterdata/databaseconnection.h"
#include "materialimport/importreport.h"
#include "materialimport/importrun.h"

#include "bothbackends.h"
#include "firmdatabases.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

using namespace tarvin;
using namespace Qt::StringLiterals;
using tarvin::test::FirmDatabases;

namespace {

// The numbers under which FirmDatabases is asked for the target tables. With the prefixes set in
// init, K rows land in table 6, F rows in 7, Z rows in 8 and V rows in 9.
constexpr int kPlastics = 6;
constexpr int kColours = 7;
constexpr int kAdditionalParts = 8;
constexpr int kPackaging = 9;

// The widths of the ten fields of the fixed-width price lists of these tests.
constexpr int kWidths[kImportFields] = {8, 20, 10, 12, 8, 8, 8, 8, 8, 8};

// Pads or cuts each field to its width, so that field i + 1 starts where the borders computed in
// init expect it: "K4711" gets three blanks to fill its 8 columns. A row with fewer than ten
// fields gives a shorter line; six fields end at column 66. More than ten fields would read past
// kWidths.
QString fixedWidthLine(const QStringList &fields)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i)
        line += fields[i].leftJustified(kWidths[i], u' ', true);
    return line;
}

} // namespace

// Runs of the material import on real databases: what the tables get, what a test
// run reports without writing, the backup, rows abandoned alone, the Excel lists.
class TestImportRun : public QObject
{
    Q_OBJECT

public:
    explicit TestImportRun(DatabaseBackend backend) : m_backend(backend) {}

private slots:
    void init();
    void cleanup();

    void fixedWidthAddsThenUpdatesNothing();
    void testRunWritesNothing();
    void keyWithoutTheSortCharacter();
    void abandonedRowIsListedAndTheRunGoesOn();
    void refusalOfTheDatabase_data();
    void refusalOfTheDatabase();
    void numbersWithPointOrCommaUnderGermanLocale();
    void priceAlertsAndKeptValues();
    void backupHoldsTheDatabaseBeforeTheRun();
    void sameKeyTwiceInOneList();
    void unreadableSourcesWriteNothing();
    void excelBlanksAndGap();
    void excelWithAdditionalFields();
    void excelWrittenByXlwt();
    void summaryGoesToTheLog();

private:
    ImportResult run(ImportMode mode, ImportOptions options = {});
    void writeFixedWidth(const QList<QStringList> &rows) const;
    void writeWorkbook(const QString &file, const QList<QVariantList> &rows) const;
    // Looks a value up by the record's key and gives "<no record>" if the key is absent, so a
    // failed comparison tells a missing record from a wrong value.
    QString field(int table, const QString &field, const QString &key) const;

    // Fixed for the life of the object; refusalOfTheDatabase also reads it to choose the trigger
    // syntax.
    const DatabaseBackend m_backend;
    std::unique_ptr<FirmDatabases> m_databases;
    // Rebuilt from defaults in init, so a test can change the format without affecting the next
    // one.
    CalcConfig m_config;
};

// A failed check in here keeps Qt Test from running the test function, so no test works on
// databases that could not be created.
void TestImportRun::init()
{
    QLocale::setDefault(QLocale::c());
    m_databases = std::make_unique<FirmDatabases>(m_backend);
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
    m_config = CalcConfig();
    m_config.ImportDatenFormat = u"FixedWidth"_s;
    // Only the prefix slots 1, 4, 5 and 6 are set: plastics, colours, packaging and additional
    // parts, in that order. Slots 2 and 3 keep their defaults.
    m_config.ImportZuordnung1 = u"K"_s;
    m_config.ImportZuordnung4 = u"F"_s;
    m_config.ImportZuordnung5 = u"V"_s;
    m_config.ImportZuordnung6 = u"Z"_s;
    // Borders count from 1 and include both ends, and the configuration's arrays are indexed from
    // 1 while kWidths is indexed from 0. With widths 8, 20 and 10 the first fields span columns 1
    // to 8, 9 to 28 and 29 to 38; the tenth ends at 98. Changing kWidths moves both the borders
    // and the written lines.
    int start = 1;
    for (int i = 1; i <= kImportFields; ++i) {
        m_config.ImportSpalteStart[i] = start;
        m_config.ImportSpalteEnde[i] = qint16(start + kWidths[i - 1] - 1);
        start += kWidths[i - 1];
    }
}

// The default locale belongs to the whole process, so the German one that some tests choose has to
// be taken back here.
void TestImportRun::cleanup()
{
    m_databases.reset();
    QLocale::setDefault(QLocale::c());
}

ImportResult TestImportRun::run(ImportMode mode, ImportOptions options)
{
    ImportRunRequest request;
    request.mode = mode;
    request.options = options;
    // A fixed day keeps the results repeatable: excelBlanksAndGap expects exactly this date for a
    // blank date cell. The name of the backup file does not follow it but carries the real current
    // date.
    request.today = QDate(2026, 12, 18);
    return RunMaterialImport(m_databases->state(), m_config, request);
}

void TestImportRun::writeFixedWidth(const QList<QStringList> &rows) const
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << fixedWidthLine(row);
    m_databases->root().writeLines(u"QZ_MATDAT/ARTLIST.TXT"_s, lines);
}

void TestImportRun::writeWorkbook(const QString &file, const QList<QVariantList> &rows) const
{
    ExcelWorkbookWriter workbook(u"Preise"_s);
    for (const QVariantList &row : rows)
        workbook.appendRow(row);
    // The folder has to exist before the workbook is written into it.
    QDir().mkpath(m_databases->root().path(u"QZ_matdat"_s));
    const auto failed = workbook.write(m_databases->state().DataRoot + u"QZ_matdat\\"_s + file);
    // When this check fails it returns from the helper only; the test is marked as failed, but the
    // calling function goes on.
    QVERIFY2(!failed, qPrintable(FailureText(failed)));
}

QString TestImportRun::field(int table, const QString &name, const QString &key) const
{
    // Keys and column values come as two separate lists that are matched by position, so both have
    // to list the records in the same order.
    const QStringList keys = m_databases->keys(table);
    const qsizetype i = keys.indexOf(key);
    return i < 0 ? u"<no record>"_s : m_databases->column(table, name).value(i);
}

// Four rows have a known prefix and X1 has none, which gives five rows read, one skipped and one
// record added in each target table. The second run over the same list must find each stored value
// equal to the newly read one, including the padded supplier and the defaults put in for blanks;
// otherwise it would count updates.
void TestImportRun::fixedWidthAddsThenUpdatesNothing()
{
    writeFixedWidth({{"K4711", "  Moplen HP500N", "02.01.2025", "Lyondell", "25", "1.62", "1000", "1.52", "", ""},
                     {"F100", "Blau", "", "", "", "4.5"},
                     {"V1", "Karton", "", "", "", "0.8"},
                     {"Z1", "Einlegeteil", "", "Müller", "100", "12"},
                     {"X1", "ohne Präfix"}});
    const ImportResult first = run(ImportMode::Write);
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    QVERIFY(first.written);
    QCOMPARE(first.rows, 5);
    QCOMPARE(first.skipped, 1);
    for (ImportTarget target : kImportTargets)
        QCOMPARE(first.countsOf(target).added, 1);
    // The name loses its two leading blanks and the padding behind it, whereas the supplier below
    // keeps the four blanks that fill its 12 columns.
    QCOMPARE(field(kPlastics, "Handelsname", "K4711"), u"Moplen HP500N"_s);
    QCOMPARE(field(kPlastics, "Lieferant", "K4711"), u"Lyondell    "_s); // as the line gives it
    QCOMPARE(field(kPlastics, "Staffel1", "K4711"), u"1.62"_s);
    QCOMPARE(field(kPlastics, "Menge2", "K4711"), u"1000"_s);
    // Blank fields do not become NULL: a price or quantity becomes 0, and a text, or a column this
    // list does not have, becomes "-".
    QCOMPARE(field(kPlastics, "Staffel3", "K4711"), u"0"_s);
    QCOMPARE(field(kPlastics, "Farbe_ID", "K4711"), u"-"_s);
    QCOMPARE(field(kPlastics, "Typ", "K4711"), u"-"_s);
    QCOMPARE(field(kColours, "Farbe_Kosten_/kg", "F100"), u"4.5"_s);
    // The cost basis comes from the first quantity field. V1 leaves it blank and gets 1; Z1 gives
    // 100 and gets 100. For additional parts the supplier in the list is not taken over, so the
    // table holds "-".
    QCOMPARE(field(kPackaging, "Kosten_Basis", "V1"), u"1"_s);
    QCOMPARE(field(kPackaging, "Laenge", "V1"), u"0"_s);
    QCOMPARE(field(kAdditionalParts, "Kosten_Basis", "Z1"), u"100"_s);
    QCOMPARE(field(kAdditionalParts, "Lieferant", "Z1"), u"-"_s);

    const ImportResult second = run(ImportMode::Write);
    for (ImportTarget target : kImportTargets) {
        QCOMPARE(second.countsOf(target).added, 0);
        QCOMPARE(second.countsOf(target).updated, 0);
        QCOMPARE(second.countsOf(target).unchanged, 1);
    }
    QCOMPARE(m_databases->keys(kPlastics), QStringList{"K4711"});
}

// K1 exists with its other columns NULL, so the plan counts it as an update, and K2 as an
// addition. The table must still hold K1 alone with its name NULL, and no backup may appear,
// because a plan has nothing to protect. The folder check also passes if the folder does not
// exist.
void TestImportRun::testRunWritesNothing()
{
    m_databases->addKeys(kPlastics, {"K1"});
    writeFixedWidth({{"K1", "Moplen", "", "", "", "2"}, {"K2", "Hostacom", "", "", "", "3"}});
    const ImportResult planned = run(ImportMode::Plan);
    QVERIFY2(planned.error.isEmpty(), qPrintable(planned.error));
    QVERIFY(!planned.written);
    QCOMPARE(planned.countsOf(ImportTarget::Kunststoffstammdaten).added, 1);
    QCOMPARE(planned.countsOf(ImportTarget::Kunststoffstammdaten).updated, 1);
    QVERIFY(planned.backupPath.isEmpty());
    QCOMPARE(m_databases->keys(kPlastics), QStringList{"K1"});
    QCOMPARE(m_databases->column(kPlastics, "Handelsname"), QStringList{FirmDatabases::kNull});
    QVERIFY(QDir(m_databases->root().path(u"QZ_USERDATASAVE"_s)).isEmpty());
}

// The prefix is matched on the full key and the character is removed afterwards, so K4711 still
// goes to the plastics but is stored as 4711. A later run without the option looks for K4711, does
// not find it, and adds a second record instead of updating the first.
void TestImportRun::keyWithoutTheSortCharacter()
{
    writeFixedWidth({{"K4711", "Moplen"}});
    ImportOptions strip;
    strip.stripFirstCharacter = true;
    QCOMPARE(run(ImportMode::Write, strip).countsOf(ImportTarget::Kunststoffstammdaten).added, 1);
    QCOMPARE(m_databases->keys(kPlastics), QStringList{"4711"});
    run(ImportMode::Write);
    QCOMPARE(m_databases->keys(kPlastics), (QStringList{"4711", "K4711"}));
}

// Row 2 fails on its price "abc" and row 3 because stripping "K" leaves no key at all. Both are
// reported with their row number counted from 1, and the rows around them are stored as 1 and 3.
void TestImportRun::abandonedRowIsListedAndTheRunGoesOn()
{
    writeFixedWidth({{"K1", "Moplen", "", "", "", "2"},
                     {"K2", "Hostacom", "", "", "", "abc"},
                     {"K", "ohne Schlüssel"},
                     {"K3", "Ultramid", "", "", "", "3"}});
    ImportOptions strip;
    strip.stripFirstCharacter = true;
    const ImportResult result = run(ImportMode::Write, strip);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(m_databases->keys(kPlastics), (QStringList{"1", "3"}));
    QCOMPARE(result.abandoned.size(), 2);
    QCOMPARE(result.abandoned[0].row, 2);
    QVERIFY2(result.abandoned[0].reason.contains(u"Staffel1") && result.abandoned[0].reason.contains(u"abc"),
             qPrintable(result.abandoned[0].reason));
    QCOMPARE(result.abandoned[1].row, 3);
    QCOMPARE(result.countsOf(ImportTarget::Kunststoffstammdaten).added, 2);
}

void TestImportRun::refusalOfTheDatabase_data()
{
    // The raise column is the action put into the SQLite trigger. The server's trigger does not
    // use it and always raises an exception.
    QTest::addColumn<QString>("raise");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("written");

    // A statement the database refuses is undone alone; the run goes on.
    QTest::newRow("row refused") << "ABORT" << QStringList{"K1", "K3"} << true;
    // A refusal that ends the whole transaction: the run stops and nothing stays.
    // (The server has no trigger that ends a transaction.)
    if (m_backend == DatabaseBackend::Sqlite)
        QTest::newRow("transaction ended") << "ROLLBACK" << QStringList() << false;
}

// A trigger refuses K2 between two good rows. With ABORT, SQLite undoes only that insert, so K1
// and K3 stay; with ROLLBACK it ends the transaction and takes the already inserted K1 with it. In
// PostgreSQL an error blocks an open transaction until it is rolled back, at least to a savepoint,
// so K3 can only follow K1 there if the refused row is undone by itself.
void TestImportRun::refusalOfTheDatabase()
{
    QFETCH(QString, raise);
    QFETCH(QStringList, keys);
    QFETCH(bool, written);
    if (m_backend == DatabaseBackend::Sqlite) {
        QCOMPARE(m_databases->define(kPlastics, u"CREATE TRIGGER refuse BEFORE INSERT ON Kunststoffstammdaten WHEN "
                                                u"NEW.Mat_ID = 'K2' BEGIN SELECT RAISE(%1, 'K2 refused'); END"_s.arg(raise)),
                 QString());
    } else {
        // The function has to exist before the trigger that calls it. The column name is quoted
        // because PostgreSQL folds unquoted names to lower case.
        QCOMPARE(m_databases->define(kPlastics, u"CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                                u"IF NEW.\"Mat_ID\" = 'K2' THEN RAISE EXCEPTION 'K2 refused'; END IF; "
                                                u"RETURN NEW; END $$"_s),
                 QString());
        QCOMPARE(m_databases->define(kPlastics, u"CREATE TRIGGER refuse BEFORE INSERT ON \"Kunststoffstammdaten\" "
                                                u"FOR EACH ROW EXECUTE FUNCTION refuse()"_s),
                 QString());
    }
    writeFixedWidth({{"K1", "Moplen"}, {"K2", "Hostacom"}, {"K3", "Ultramid"}});
    const ImportResult result = run(ImportMode::Write);
    QCOMPARE(result.written, written);
    QCOMPARE(m_databases->keys(kPlastics), keys);
    QCOMPARE(result.abandoned.size(), 1);
    QCOMPARE(result.abandoned.first().row, 2);
    QVERIFY2(result.abandoned.first().reason.contains(u"K2 refused"), qPrintable(result.abandoned.first().reason));
    // A run that stopped also reports an error naming the row, in addition to the entry in the
    // abandoned list.
    if (!written)
        QVERIFY2(result.error.contains(u"row 2"), qPrintable(result.error));
}

// In German the point groups thousands and the comma marks decimals. Both spellings must still
// give 12.5, so the number may not be read by the rules of the default locale alone.
void TestImportRun::numbersWithPointOrCommaUnderGermanLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    writeFixedWidth({{"K1", "Punkt", "", "", "25", "12.50"}, {"K2", "Komma", "", "", "25", "12,50"}});
    const ImportResult result = run(ImportMode::Write);
    QVERIFY(result.abandoned.isEmpty());
    QCOMPARE(m_databases->column(kPlastics, "Staffel1"), (QStringList{"12.5", "12.5"}));
}

void TestImportRun::priceAlertsAndKeptValues()
{
    const QString insert = u"INSERT INTO \"Kunststoffstammdaten\" (\"Mat_ID\", \"Staffel1\", \"Staffel2\", \"Staffel3\", \"Typ\") "
                           u"VALUES (?, ?, ?, ?, ?)"_s;
    // K1 starts with the prices 10, 0 and 5 and a type, K2 with 10, 2 and 5 and no type. The plan
    // below compares the new prices with these.
    QCOMPARE(m_databases->executeEach(kPlastics, insert, {{"K1", 10.0, 0.0, 5.0, "PP-H"}, {"K2", 10.0, 2.0, 5.0, QVariant()}}),
             QString());
    writeFixedWidth({{"K1", "Moplen", "", "", "", "13", "", "5", "", "5.5"},
                     {"K2", "Hostacom", "", "", "", "11", "", "2.4", "", "5"}});
    const ImportResult result = run(ImportMode::Plan);
    QCOMPARE(result.countsOf(ImportTarget::Kunststoffstammdaten).updated, 2);
    QStringList alerts;
    for (const PriceAlert &alert : result.priceAlerts)
        alerts << u"%1 %2 %3 %4"_s.arg(alert.key, alert.field).arg(alert.oldPrice).arg(alert.newPrice);
    // 10 to 13 is 30 %, 0 to 5 from nothing; 5 to 5.5 and 10 to 11 are 10 %, 2 to 2.4 is 20 % exactly.
    QCOMPARE(alerts, (QStringList{"K1 Staffel1 10 13", "K1 Staffel2 0 5"}));
    // The short list has no column for the type, so an existing value stays and only the NULL of
    // K2 is filled with "-".
    run(ImportMode::Write);
    QCOMPARE(m_databases->column(kPlastics, "Typ"), (QStringList{"PP-H", "-"}));
}

// The backup opens as a database by its path alone and must hold K1 but not K2, which shows that
// it was taken before the first row was written. The second run changes nothing, as K2 is already
// stored, and yet makes a backup that must not replace the first.
void TestImportRun::backupHoldsTheDatabaseBeforeTheRun()
{
    m_databases->addKeys(kPlastics, {"K1"});
    writeFixedWidth({{"K2", "Moplen"}});
    const ImportResult result = run(ImportMode::Write);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(result.backupPath.startsWith(m_databases->root().path(u"QZ_USERDATASAVE"_s)));
    QVERIFY(QFileInfo(result.backupPath).fileName().contains(QDate::currentDate().toString(u"yyyyMMdd"_s)));
    const DatabaseConnection backup(result.backupPath);
    QVERIFY2(backup.isOpen(), qPrintable(backup.error()));
    QSqlQuery query(backup.database());
    QVERIFY(query.exec(u"SELECT Mat_ID FROM Kunststoffstammdaten"_s));
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    QCOMPARE(keys, QStringList{"K1"});
    // A second run within the same second gets a name of its own.
    const ImportResult again = run(ImportMode::Write);
    QVERIFY(QFileInfo::exists(again.backupPath));
    QVERIFY(again.backupPath != result.backupPath);
}

// The second K1 row has to be judged against the first although a plan stores nothing, which gives
// one addition and one update, not two additions. When written, the later row wins.
void TestImportRun::sameKeyTwiceInOneList()
{
    writeFixedWidth({{"K1", "Moplen", "", "", "", "2"}, {"K1", "Moplen neu", "", "", "", "2"}});
    const ImportResult result = run(ImportMode::Plan);
    QCOMPARE(result.countsOf(ImportTarget::Kunststoffstammdaten).added, 1);
    QCOMPARE(result.countsOf(ImportTarget::Kunststoffstammdaten).updated, 1);
    run(ImportMode::Write);
    QCOMPARE(m_databases->column(kPlastics, "Handelsname"), QStringList{"Moplen neu"});
}

// Three ways to fail before any row is read: no file at all, a format name that the import does
// not know although a list is there, and a plain text file under the workbook's name. The table is
// checked once at the end, which covers all three runs.
void TestImportRun::unreadableSourcesWriteNothing()
{
    const ImportResult missing = run(ImportMode::Write);
    QCOMPARE(missing.sourceFailure, ImportSourceFailure::Unreadable);
    QVERIFY2(missing.error.contains(u"ARTLIST.TXT"), qPrintable(missing.error));
    QVERIFY(!missing.written);

    m_config.ImportDatenFormat = u"ASCII"_s;
    writeFixedWidth({{"K1", "Moplen"}});
    const ImportResult unknownFormat = run(ImportMode::Write);
    QVERIFY2(unknownFormat.error.contains(u"ASCII"), qPrintable(unknownFormat.error));
    QCOMPARE(unknownFormat.rows, 0);

    m_config.ImportDatenFormat = u"EXCEL"_s;
    m_databases->root().writeBytes(u"QZ_matdat/artlist.xls"_s, QByteArray("K1\tMoplen\r\n"));
    const ImportResult notAWorkbook = run(ImportMode::Write);
    QCOMPARE(notAWorkbook.sourceFailure, ImportSourceFailure::Unreadable);
    QVERIFY(!notAWorkbook.written);
    QVERIFY(m_databases->keys(kPlastics).isEmpty());
}

// An empty key cell ends the list, so only K1 and V1 count and K2 behind the gap is not read.
// Blank cells give "-" for texts and the day of the run for the date.
void TestImportRun::excelBlanksAndGap()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_config.ImportDatenFormat = u"EXCEL"_s;
    writeWorkbook(u"artlist.xls"_s, {{"K1", "", "", "", 25, 1.625, 1000, 1.5},
                                     {"V1", "Karton", "01.12.2026", "Verpacker", 50, 0.8},
                                     {QVariant(), "Lücke"},
                                     {"K2", "nach der Lücke"}});
    const ImportResult result = run(ImportMode::Write);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.rows, 2);
    QCOMPARE(m_databases->keys(kPlastics), QStringList{"K1"});
    QCOMPARE(field(kPlastics, "Handelsname", "K1"), u"-"_s);
    QCOMPARE(field(kPlastics, "Mat_Datum", "K1"), u"18.12.2026"_s);
    QCOMPARE(field(kPlastics, "Lieferant", "K1"), u"-"_s);
    // A number cell is a number whatever the regional form makes of its point, and
    // is not cut to the display's two decimals.
    QCOMPARE(field(kPlastics, "Staffel1", "K1"), u"1.625"_s);
    QCOMPARE(field(kPackaging, "Kosten_Basis", "V1"), u"50"_s);
    // With basisGiven the cost basis comes from the options instead of the list: V1 changes from
    // 50 to 100, the value ImportOptions has when none is set.
    ImportOptions basis;
    basis.basisGiven = true;
    run(ImportMode::Write, basis);
    QCOMPARE(field(kPackaging, "Kosten_Basis", "V1"), u"100"_s);
}

void TestImportRun::excelWithAdditionalFields()
{
    m_config.ImportDatenFormat = u"EXCEL"_s;
    QVariantList heading;
    for (int column = 1; column <= kImportColumnsLong; ++column)
        heading << u"Spalte %1"_s.arg(column);
    // Columns 11 to 15 hold type, filler, density, bulk factor and form of delivery of a plastic;
    // columns 16 and 17 hold maker and share of a colour. The colour row needs its empty cells to
    // reach column 16.
    QVariantList plastic{"K1", "Moplen", "02.01.2025", "Lyondell", 25, 1.6, 1000, 1.5, 5000, 1.4,
                         "PP-H", "", 0.9, "", "Oktabin"};
    QVariantList colour{"F1", "Blau", "", "Clariant", "", 4.5, "", "", "", "", "", "", "", "", "", "Clariant AG", 2};
    ImportOptions additional;
    additional.additionalFields = true;
    writeWorkbook(u"artlist_long.xls"_s, {heading, plastic, colour});
    const ImportResult result = run(ImportMode::Write, additional);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // The heading is not counted: three sheet rows give two rows read.
    QCOMPARE(result.rows, 2);
    QCOMPARE(field(kPlastics, "Typ", "K1"), u"PP-H"_s);
    QCOMPARE(field(kPlastics, "Fuellstoff", "K1"), u"-"_s);
    QCOMPARE(field(kPlastics, "Dichte", "K1"), u"0.9"_s);
    QCOMPARE(field(kPlastics, "Schuettfaktor", "K1"), u"0"_s);
    QCOMPARE(field(kPlastics, "Lieferform", "K1"), u"Oktabin"_s);
    QCOMPARE(field(kColours, "Farbe_Hersteller", "F1"), u"Clariant AG"_s);
    QCOMPARE(field(kColours, "Farbe_Lieferant", "F1"), u"Clariant"_s);
    QCOMPARE(field(kColours, "Farbe_Anteil_%", "F1"), u"2"_s);
}

// Needs /usr/bin/python3 with the xlwt module; without it the test fails and shows the text of
// standard error. The date cell holds a number with a date format and has to arrive as 01.03.2026,
// not as that number.
void TestImportRun::excelWrittenByXlwt()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_config.ImportDatenFormat = u"EXCEL"_s;
    const QString path = m_databases->root().path(u"QZ_matdat/artlist.xls"_s);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A supplier's list as another program writes it: a date cell, texts with
    // umlauts, numbers as numbers.
    const QString script = uR"(
import sys, datetime, xlwt
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('Preisliste')
date = xlwt.easyxf(num_format_str='DD.MM.YYYY')
rows = [('K100', 'Grünes PP', None, 'Müller', 25, 1.75), ('F7', 'Rot', None, 'Farbwerk', 0, 9.5)]
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        if value is not None:
            sheet.write(r, c, value)
sheet.write(0, 2, datetime.date(2026, 3, 1), date)
book.save(sys.argv[1])
)"_s;
    QProcess python;
    // With -c, Python puts the arguments behind the script into sys.argv from index 1, so the path
    // arrives as sys.argv[1].
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const ImportResult result = run(ImportMode::Write);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.rows, 2);
    QCOMPARE(field(kPlastics, "Handelsname", "K100"), u"Grünes PP"_s);
    QCOMPARE(field(kPlastics, "Mat_Datum", "K100"), u"01.03.2026"_s);
    QCOMPARE(field(kPlastics, "Staffel1", "K100"), u"1.75"_s);
    QCOMPARE(field(kColours, "Farbe_Kosten_/kg", "F7"), u"9.5"_s);
}

// The log gets one line naming the list and then the summary lines, hence the size of the summary
// plus 1. A second run appends to the file, so its length doubles. Plans are logged as well,
// although they write nothing to the tables.
void TestImportRun::summaryGoesToTheLog()
{
    writeFixedWidth({{"K1", "Moplen", "", "", "", "x"}, {"F1", "Blau"}});
    const ImportResult result = run(ImportMode::Plan);
    const QStringList log = m_databases->root().readLines(u"QZ_MATDAT/import.log"_s);
    QVERIFY(!log.isEmpty());
    QVERIFY2(log.first().contains(u"ARTLIST.TXT"), qPrintable(log.first()));
    const QStringList summary = ImportSummaryLines(result, ImportMode::Plan);
    QCOMPARE(log.size(), summary.size() + 1);
    QVERIFY(summary.contains(u"Farben: neu 1, geändert 0, unverändert 0"_s));
    QVERIFY(std::any_of(summary.begin(), summary.end(), [](const QString &line) { return line.startsWith(u"Zeile 1 verworfen"); }));
    run(ImportMode::Plan);
    QCOMPARE(m_databases->root().readLines(u"QZ_MATDAT/import.log"_s).size(), 2 * log.size());
}

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included below its
// definition.
TARVIN_TEST_ON_BOTH_BACKENDS(TestImportRun)
#include "tst_importrun.moc"
