/*
 * Pins the contents of the table catalogue: for numbers 1 to 16 the table, its database, key, text
 * block and permitted uses, and for a firm folder the path of the database file. The tests are
 * read-only lookups that share no state and can run in any order. An unknown number gives a null
 * pointer, whereas the reserved number 11 gives an entry without a table, so callers have two
 * cases to tell apart.
 */
#include "masterdata/tablecatalogue.h"

#include "common/foldertable.h"

#include <QtTest>

using namespace tarvin;

// Lets DatabaseKind be the type of a test data column. The macro specialises a Qt template, so it
// stands outside any namespace and takes the fully qualified name.
Q_DECLARE_METATYPE(tarvin::DatabaseKind)

class TestTableCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void reservedNumberHasNoTable();
    void numbersOutsideTheCatalogue_data();
    void numbersOutsideTheCatalogue();
    void uses_data();
    void uses();
    void databasePath_data();
    void databasePath();
};

// Holds the expected catalogue as a second, hand-written copy, so a deliberate change to the
// catalogue has to be made here too.
void TestTableCatalogue::entries_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("table");
    QTest::addColumn<DatabaseKind>("database");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<int>("textBlock");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<bool>("addSetsKey");

    const auto master = DatabaseKind::Master;
    const auto project = DatabaseKind::Project;
    // Only what differs between these tables is listed. The text block equals the number up to 13,
    // but then shifts: 14 has block 15, 15 has block 16, and block 14 belongs to number 16.
    const struct
    {
        int number;
        const char *table;
        DatabaseKind database;
        const char *key;
        int textBlock;
    } editorTables[] = {
        {1, "SpritzgiessMaschinen1", master, "Masch_NR", 1},
        {2, "SpritzgiessMaschinen2", master, "Masch_NR", 2},
        {3, "SpritzgiessMaschinen3", master, "Masch_NR", 3},
        {4, "Peripherie", master, "Per_NR", 4},
        {5, "Zuordnung_Peripherie_Maschinen", master, "Masch_NR", 5},
        {6, "Kunststoffstammdaten", master, "Mat_ID", 6},
        {7, "Farben", master, "Farbe_ID", 7},
        {8, "Zusatz_Teile", master, "Zusatz_ID_Nummer", 8},
        {9, "Verpackungskosten", master, "Verp_ID_Nummer", 9},
        {10, "Fertigungskosten", master, "KST", 10},
        {12, "Fertigung_Maschinen", master, "FT_MASCHINE_ID", 12},
        {13, "Fertigung_Personal", master, "Personal_ID", 13},
        {14, "projects_single_parts", project, "Angebotsnummer", 15},
        {15, "projects_components", project, "Baugruppe_Nr", 16},
    };
    // The key is passed twice because in these tables it is also the record identity. The
    // placeholder "-" and the true for setting the key are the same for all of them.
    for (const auto &row : editorTables) {
        QTest::addRow("%d %s", row.number, row.table)
            << row.number << QString::fromLatin1(row.table) << row.database
            << QString::fromLatin1(row.key) << QString::fromLatin1(row.key) << row.textBlock
            << QStringLiteral("-") << true;
    }
    // The exception in three ways: the identity is ID and not the key, the placeholder is "09999",
    // and adding a record does not set the key.
    QTest::newRow("16 Maschinenkosten") << 16 << QStringLiteral("Maschinenkosten") << master
                                        << QStringLiteral("Masch_NR") << QStringLiteral("ID") << 14
                                        << QStringLiteral("09999") << false;
}

// The null check comes first because the lines below dereference the pointer. Comparing TabellenNr
// with the number asked for catches an entry that sits at the wrong place in the catalogue.
void TestTableCatalogue::entries()
{
    QFETCH(int, number);
    const CatalogueEntry *entry = TableCatalogue::entry(number);
    QVERIFY(entry);
    QCOMPARE(entry->TabellenNr, number);
    QTEST(entry->Table, "table");
    QTEST(entry->Database, "database");
    QTEST(entry->KeyField, "key");
    QTEST(entry->IdentityField, "identity");
    QTEST(entry->TextBlockNr, "textBlock");
    QTEST(entry->Placeholder, "placeholder");
    QTEST(entry->AddRecordSetsKey, "addSetsKey");
    QVERIFY(entry->isTable());
}

// A non-null result is not enough to have a table. Code that walks the catalogue must ask
// isTable() as well, or it meets this entry with its database None and no uses.
void TestTableCatalogue::reservedNumberHasNoTable()
{
    const CatalogueEntry *entry = TableCatalogue::entry(11);
    QVERIFY(entry);
    QVERIFY(!entry->isTable());
    QCOMPARE(entry->Database, DatabaseKind::None);
    QCOMPARE(entry->TextBlockNr, 0);
    QVERIFY(!entry->Uses);
}

// 0 and 17 lie directly outside the range 1 to 16, where an index that is off by one would show;
// -1 covers negative numbers.
void TestTableCatalogue::numbersOutsideTheCatalogue_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("17") << 17;
    QTest::newRow("-1") << -1;
}

void TestTableCatalogue::numbersOutsideTheCatalogue()
{
    QFETCH(int, number);
    QCOMPARE(TableCatalogue::entry(number), nullptr);
}

void TestTableCatalogue::uses_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<TableUses>("uses");
    QTest::newRow("1 machines") << 1 << (TableUse::Editor | TableUse::RateTransfer);
    // A single flag has to be converted to TableUses explicitly, because the column was added with
    // that type and a lone TableUse is another one. Two flags joined by | already give the set.
    QTest::newRow("5 assignment") << 5 << TableUses(TableUse::Editor);
    for (int number : {6, 7, 8, 9})
        QTest::addRow("%d import", number) << number << (TableUse::Editor | TableUse::Import);
    QTest::newRow("12 production machines") << 12 << (TableUse::Editor | TableUse::RateTransfer);
    QTest::newRow("15 assemblies") << 15 << TableUses(TableUse::Editor);
    // The only row here without Editor: the machine costs belong to a screen of their own.
    QTest::newRow("16 machine costs") << 16 << TableUses(TableUse::MachineCostScreen);
}

void TestTableCatalogue::uses()
{
    QFETCH(int, number);
    QTEST(TableCatalogue::entry(number)->Uses, "uses");
}

// The folder index runs one ahead of the firm number: 1 is the samples folder, 2 is firm 01 and 11
// is firm 10. The table number only selects the kind of database, so 6 gives the BRESOLFT file and
// 14 the QZ_PROJECTS file of the same folder. Number 11 has no database and gives an empty path.
void TestTableCatalogue::databasePath_data()
{
    QTest::addColumn<int>("firmFolder");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");
    QTest::newRow("firm 01, plastics") << 2 << 6 << QStringLiteral("C:\\TARVIN\\QZ_FIRM01\\BRESOLFT_FIRM01.MDB");
    QTest::newRow("firm 01, offers") << 2 << 14 << QStringLiteral("C:\\TARVIN\\QZ_FIRM01\\QZ_PROJECTS_FIRM01.MDB");
    QTest::newRow("samples, machine costs") << 1 << 16 << QStringLiteral("C:\\TARVIN\\QZ_SAMPLES\\BRESOLFT_SAMPLES.MDB");
    QTest::newRow("firm 10, assemblies") << 11 << 15 << QStringLiteral("C:\\TARVIN\\QZ_FIRM10\\QZ_PROJECTS_FIRM10.MDB");
    QTest::newRow("reserved") << 2 << 11 << QString();
}

// Builds the program state by hand: root and folder index first, then SelectFirmFolder, and only
// then the path is asked for. DataRoot ends in a backslash, and the expected paths show that no
// second one is added.
void TestTableCatalogue::databasePath()
{
    QFETCH(int, firmFolder);
    QFETCH(int, number);
    ProgramState state;
    state.DataRoot = QStringLiteral("C:\\TARVIN\\");
    state.FirmFolderIndex = qint16(firmFolder);
    SelectFirmFolder(state);
    QTEST(TableCatalogue::databasePath(state, TableCatalogue::entry(number)->Database), "path");
}

QTEST_GUILESS_MAIN(TestTableCatalogue)
#include "tst_tablecatalogue.moc"
