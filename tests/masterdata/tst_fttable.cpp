/*
 * Checks the German and English fttable label files against the catalogue tables whose columns
 * they label. The set-up encodes both UTF-8 sources as Windows-1252, parses them into m_files and
 * creates the master and project databases, so the later tests share data that is parsed once. A
 * test takes a language, and in some cases a table number k, from its data rows and compares the
 * parsed counts, titles, labels and closing result texts with the catalogue or with fixed rules.
 */
#include "common/linefilereader.h"
#include "common/windows1252.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/tablecatalogue.h"

#include "masterdatatestfiles.h"
#include "testdataroot.h"

#include <QMap>
#include <QSet>
#include <QSqlRecord>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

constexpr int kFieldTables = 14;
constexpr int kMaximumResultTexts = 10;

// The field table file read in the steps of the suite's reader: a title item; per
// table a heading line, the count n as an item and n + 1 lines; then the result
// heading, its count and its lines.
struct FieldTableFile
{
    QMap<int, QString> headings;
    QMap<int, int> counts;
    QMap<int, QStringList> entries; // entry 0 (the title) .. n
    QString resultHeading;
    QStringList results;
    bool endsThere = false;
};

// The order of the reads is the format itself: one wrong count shifts every heading and count read
// after it. A table with count 2 takes three lines, entries 0 to 2.
FieldTableFile readFieldTables(const QByteArray &windows1252)
{
    LineFileReader reader(windows1252);
    FieldTableFile file;
    reader.skipItem();
    for (int k = 1; k <= kFieldTables; ++k) {
        reader.readLine(file.headings[k]);
        // Starting at -1 means that a count left unset gives no rounds of the loop below, while a
        // count of 0 still reads the title line.
        qint16 count = -1;
        reader.readInt16(count);
        file.counts[k] = count;
        for (int j = 0; j <= count; ++j) {
            QString line;
            // A line that could not be read is not appended, so a file that ends too early leaves
            // fewer than count + 1 entries, which eachTableHasItsTitleAndLabels notices.
            if (reader.readLine(line))
                file.entries[k] << line;
        }
    }
    reader.readLine(file.resultHeading);
    qint16 count = -1;
    reader.readInt16(count);
    for (int j = 1; j <= count; ++j) {
        QString line;
        if (reader.readLine(line))
            file.results << line;
    }
    file.endsThere = reader.atEnd();
    return file;
}

QString fieldTableFile(const QString &language)
{
    return test::installFile(QStringLiteral("tree/QZ_INIT/DIALOG/%1/fttable.%1").arg(language));
}

// The catalogue table whose columns field table k labels; none for k = 11.
const CatalogueEntry *labelledTable(int k)
{
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        if (entry.isTable() && entry.TextBlockNr == k)
            return &entry;
    }
    // Null is a valid answer here: countsEqualTheColumnsOfTheirTables then expects a count of 0.
    return nullptr;
}

} // namespace

class TestFieldTableFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void storedInUtf8WithLineFeeds_data();
    void storedInUtf8WithLineFeeds();
    void countsEqualTheColumnsOfTheirTables_data();
    void countsEqualTheColumnsOfTheirTables();
    void eachTableHasItsTitleAndLabels_data();
    void eachTableHasItsTitleAndLabels();
    void resultTextsEndTheFile_data();
    void resultTextsEndTheFile();
    void machineCostLabelsLeaveTheUnitToTheSheet_data();
    void machineCostLabelsLeaveTheUnitToTheSheet();

private:
    void addLanguages();
    void addLanguageAndTable();

    TestDataRoot m_root;
    QMap<QString, FieldTableFile> m_files;
    QMap<DatabaseKind, QString> m_databases;
};

void TestFieldTableFile::initTestCase()
{
    for (const QString &language : {QStringLiteral("GER"), QStringLiteral("ENG")}) {
        const QString text = test::readUtf8(fieldTableFile(language));
        // The reader is given Windows-1252 bytes, so the UTF-8 text has to be encoded before it is
        // parsed.
        m_files[language] = readFieldTables(Windows1252::encode(text));
    }
    m_databases[DatabaseKind::Master] = m_root.path(QStringLiteral("master.MDB"));
    m_databases[DatabaseKind::Project] = m_root.path(QStringLiteral("projects.MDB"));
    // The helper returns an error text, empty on success. If a comparison in initTestCase fails,
    // Qt Test runs none of the test functions.
    QCOMPARE(test::createInstallDatabase(m_databases[DatabaseKind::Master], QStringLiteral("master")), QString());
    QCOMPARE(test::createInstallDatabase(m_databases[DatabaseKind::Project], QStringLiteral("projects")), QString());
}

void TestFieldTableFile::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("GER") << QStringLiteral("GER");
    QTest::newRow("ENG") << QStringLiteral("ENG");
}

void TestFieldTableFile::addLanguageAndTable()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("k");
    // Two languages times 14 tables give 28 rows, named like "GER 1", so a failure names both the
    // file and the table.
    for (const QString &language : {QStringLiteral("GER"), QStringLiteral("ENG")}) {
        for (int k = 1; k <= kFieldTables; ++k)
            QTest::addRow("%s %d", qPrintable(language), k) << language << k;
    }
}

// The installer turns the file into Windows-1252 with CR LF, so it may hold only
// characters that Windows-1252 has.
void TestFieldTableFile::storedInUtf8WithLineFeeds_data() { addLanguages(); }

void TestFieldTableFile::storedInUtf8WithLineFeeds()
{
    QFETCH(QString, language);
    QFile file(fieldTableFile(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters and would encode to
    // different bytes, so this comparison proves the encoding.
    QCOMPARE(text.toUtf8(), bytes);
    QCOMPARE(Windows1252::decode(Windows1252::encode(text)), text);
}

void TestFieldTableFile::countsEqualTheColumnsOfTheirTables_data() { addLanguageAndTable(); }

void TestFieldTableFile::countsEqualTheColumnsOfTheirTables()
{
    QFETCH(QString, language);
    QFETCH(int, k);
    const CatalogueEntry *table = labelledTable(k);
    int columns = 0;
    if (table) {
        const DatabaseConnection connection(m_databases[table->Database]);
        columns = connection.database().record(table->Table).count();
        // QSqlDatabase::record() gives an empty record for a table it cannot find. Without this
        // check such a table would pass whenever its count in the file is 0.
        QVERIFY(columns > 0);
    }
    QCOMPARE(m_files[language].counts[k], columns);
}

void TestFieldTableFile::eachTableHasItsTitleAndLabels_data() { addLanguageAndTable(); }

void TestFieldTableFile::eachTableHasItsTitleAndLabels()
{
    QFETCH(QString, language);
    QFETCH(int, k);
    const FieldTableFile &file = m_files[language];
    const QStringList entries = file.entries[k];
    // Compares the lines actually read with the count announced; the extra one is the title.
    QCOMPARE(entries.size(), file.counts[k] + 1);
    QVERIFY(entries.size() <= 42);
    for (const QString &entry : entries)
        QVERIFY2(!entry.trimmed().isEmpty() && entry == entry.trimmed(), qPrintable(entry));
    // The heading repeats the number and the title, so for k = 3 and a title "X" it must read
    // "--3-------------- X -----------". A slip in an earlier count shows up here as well.
    QCOMPARE(file.headings[k], QStringLiteral("--%1-------------- %2 -----------").arg(k).arg(entries.value(0)));
    // A set drops duplicates, so equal sizes mean that no label occurs twice and none equals the
    // title.
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
}

void TestFieldTableFile::resultTextsEndTheFile_data() { addLanguages(); }

void TestFieldTableFile::resultTextsEndTheFile()
{
    QFETCH(QString, language);
    const FieldTableFile &file = m_files[language];
    QVERIFY(file.resultHeading.startsWith(QStringLiteral("--22-")));
    QVERIFY(!file.results.isEmpty());
    QVERIFY(file.results.size() <= kMaximumResultTexts);
    for (const QString &text : file.results)
        QVERIFY(!text.trimmed().isEmpty());
    // Lines left over after the announced number of result texts make this fail.
    QVERIFY(file.endsThere);
}

void TestFieldTableFile::machineCostLabelsLeaveTheUnitToTheSheet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entry");
    // Interest, floor space, power price and maintenance get their unit on the sheet.
    for (const QString &language : {QStringLiteral("GER"), QStringLiteral("ENG")}) {
        // These are positions in the entries of table 14. As entry 0 is the title, 14 means the
        // fourteenth label.
        for (int entry : {14, 15, 31, 36})
            QTest::addRow("%s %d", qPrintable(language), entry) << language << entry;
    }
}

void TestFieldTableFile::machineCostLabelsLeaveTheUnitToTheSheet()
{
    QFETCH(QString, language);
    QFETCH(int, entry);
    // value() gives an empty string for an index beyond the list, so a missing label fails at the
    // next check instead of reading out of range.
    const QString label = m_files[language].entries[14].value(entry);
    QVERIFY(!label.isEmpty());
    QVERIFY2(!label.contains(QLatin1Char('[')) && !label.contains(QLatin1Char('%')), qPrintable(label));
}

QTEST_GUILESS_MAIN(TestFieldTableFile)
#include "tst_fttable.moc"
