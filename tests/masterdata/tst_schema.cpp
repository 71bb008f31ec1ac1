/*
 * Creates four SQLite databases, a plain and a demo one for the master and for the project tables,
 * and checks their schemas and rows against the table catalogue. initTestCase writes the files
 * once; each later test opens the one it needs through path(), mostly by a catalogue number from
 * its data function. Schema tests read field names through schemaOf, while row tests run SQL
 * through DatabaseConnection::execute, whose empty result means success. The files are shared by
 * the whole run, so a row that one test leaves in a plain database is there for the tests after
 * it.
 */
#include "masterdata/databaseconnection.h"
#include "masterdata/tablecatalogue.h"
#include "masterdata/tableschema.h"

#include "masterdatatestfiles.h"
#include "testdataroot.h"

#include <QSqlDriver>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// The name serves twice: as the stem of the file name in path() and as the argument that tells
// createInstallDatabase which database to build. Any kind other than Project gives "master", so
// callers should pass only kinds that have a database.
QString databaseName(DatabaseKind kind)
{
    return kind == DatabaseKind::Project ? QStringLiteral("projects") : QStringLiteral("master");
}

// Both bounds are included: numbered("Stunden_%1S", 1, 5) gives Stunden_1S to Stunden_5S. A first
// number above the last gives an empty list.
QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << pattern.arg(i);
    return names;
}

} // namespace

// The schemas and demo rows of the installation, each loaded into a database of its own.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueTablesExist_data();
    void catalogueTablesExist();
    void keysDecideUniqueness_data();
    void keysDecideUniqueness();
    void maschinenkostenColumnsInOrder();
    void namedFieldsExist_data();
    void namedFieldsExist();
    void projectFieldsInOrder_data();
    void projectFieldsInOrder();
    void numberFieldRefusesText_data();
    void numberFieldRefusesText();
    void yesNoFieldsStartAtNo();
    void demoRowsLoad_data();
    void demoRowsLoad();
    void demoMachineCostRecordsHaveTheirMachine();

private:
    QString path(DatabaseKind kind, bool demo) const;
    TableSchema schemaOf(const QString &table, DatabaseKind kind) const;

    // One root for the whole test object, not one per test, because the databases made in
    // initTestCase must still be there when the later tests open them.
    TestDataRoot m_root;
};

// The kind and the demo flag alone decide the file: (Master, false) gives master.MDB and (Project,
// true) gives projects-demo.MDB. Creating and opening both go through here, so the two cannot
// drift apart.
QString TestSchema::path(DatabaseKind kind, bool demo) const
{
    return m_root.path(databaseName(kind) + (demo ? QStringLiteral("-demo.MDB") : QStringLiteral(".MDB")));
}

// Qt Test runs none of the test functions when this one fails, so a schema or demo script that
// does not load is reported once, here, with its error text.
void TestSchema::initTestCase()
{
    for (DatabaseKind kind : {DatabaseKind::Master, DatabaseKind::Project}) {
        for (bool demo : {false, true}) {
            const QString error = test::createInstallDatabase(path(kind, demo), databaseName(kind), demo);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
}

// Reads the plain database, never the demo one. For a table the database does not have, Qt returns
// an empty record, and the schema made from it is empty too; catalogueTablesExist relies on that
// to show that a table is absent. The connection lives until the result has been built.
TableSchema TestSchema::schemaOf(const QString &table, DatabaseKind kind) const
{
    const DatabaseConnection connection(path(kind, false));
    return TableSchema(connection.database().record(table));
}

void TestSchema::catalogueTablesExist_data()
{
    QTest::addColumn<int>("number");
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        // Number 11 is in the catalogue without a table, so it gets no row here; the test would
        // otherwise look for a table with no name.
        if (entry.isTable())
            QTest::addRow("%d %s", entry.TabellenNr, qPrintable(entry.Table)) << entry.TabellenNr;
    }
}

// Checks each table in both databases: it must be in the one the catalogue names and must not be
// in the other. The entry pointer is dereferenced unchecked because the row numbers come from the
// catalogue itself.
void TestSchema::catalogueTablesExist()
{
    QFETCH(int, number);
    const CatalogueEntry &entry = *TableCatalogue::entry(number);
    const TableSchema schema = schemaOf(entry.Table, entry.Database);
    QVERIFY(!schema.isEmpty());
    // fieldName answers with an empty string for a field it does not find. The catalogue writes
    // Masch_NR while the column of Maschinenkosten is Masch_Nr, so this passes only with a lookup
    // that ignores case.
    QVERIFY(!schema.fieldName(entry.KeyField).isEmpty());
    QVERIFY(!schema.fieldName(entry.IdentityField).isEmpty());
    // At most 41 fields: a field table labels entries 1..41.
    QVERIFY(schema.fieldNames().size() <= 41);

    // A table created by both scripts would pass the checks above, and only this one would notice
    // it.
    const DatabaseKind other = entry.Database == DatabaseKind::Master ? DatabaseKind::Project
                                                                       : DatabaseKind::Master;
    QVERIFY(schemaOf(entry.Table, other).isEmpty());
}

// The expected primary key is IdentityField, not KeyField. For number 16 they differ: the row
// expects ID, although the key field is Masch_NR.
void TestSchema::keysDecideUniqueness_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("primaryKey");
    for (const CatalogueEntry &entry : TableCatalogue::entries()) {
        if (entry.isTable()) {
            QTest::addRow("%d %s", entry.TabellenNr, qPrintable(entry.Table))
                << entry.TabellenNr << entry.IdentityField;
        }
    }
}

// Every table is keyed by its record identity: the key field itself, except for
// Maschinenkosten, whose machine number may repeat and which is keyed by ID.
void TestSchema::keysDecideUniqueness()
{
    QFETCH(int, number);
    const CatalogueEntry &entry = *TableCatalogue::entry(number);
    const DatabaseConnection connection(path(entry.Database, false));
    const QSqlIndex primary = connection.database().primaryIndex(entry.Table);
    // A table without a primary key gives 0 here and a compound key gives 2 or more, so both fail
    // before the field name is read.
    QCOMPARE(primary.count(), 1);
    // This comparison is case-sensitive, unlike the lookup by fieldName: the column has to be
    // spelt exactly as the catalogue spells its identity field.
    QTEST(primary.fieldName(0), "primaryKey");
}

// Pins the complete column list of one table, both the spelling and the order. Adding, renaming or
// moving a column in the schema means changing this list as well.
void TestSchema::maschinenkostenColumnsInOrder()
{
    QStringList expected{QStringLiteral("Masch_Nr"), QStringLiteral("Bezeichnung"),
                         QStringLiteral("Spritzgiessmaschine"), QStringLiteral("S_Kraft_KN"),
                         QStringLiteral("Grundpreis")};
    // The two names of each number stand side by side, so the order is Zusatz_01_Bez,
    // Zusatz_01_Kosten, Zusatz_02_Bez and so on; two calls of numbered() would group them wrongly.
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("Zusatz_0%1_Bez").arg(i) << QStringLiteral("Zusatz_0%1_Kosten").arg(i);
    expected << QStringLiteral("Zinsen") << QStringLiteral("Flaeche") << QStringLiteral("Miete_/_FE")
             << QStringLiteral("Fix_Zusatzkosten1") << QStringLiteral("Fix_Zusatzbezeichnung1")
             << QStringLiteral("Fix_Zusatzkosten2") << QStringLiteral("Fix_Zusatzbezeichnung2")
             << numbered(QStringLiteral("Stunden_%1S"), 1, 5)
             << numbered(QStringLiteral("Kalk_Abschr_%1S_J"), 1, 5) << QStringLiteral("Strom_/_KWh")
             << QStringLiteral("Stromanschlusswert_KW") << QStringLiteral("Stromanteil_%")
             << QStringLiteral("Wasser_m3") << QStringLiteral("Wasser_K/E") << QStringLiteral("Wartung")
             << QStringLiteral("Var_Zusatzkosten1") << QStringLiteral("Var_Zusatzbezeichnung1")
             << QStringLiteral("Var_Zusatzkosten2") << QStringLiteral("Var_Zusatzbezeichnung2")
             << QStringLiteral("ID");
    // Checks the list above before it is used: 5 leading names, 8 from the loop, 3, 4 and 10 up to
    // the last Kalk_Abschr field, then 6, 4 and ID make 41. That is also the most fields
    // catalogueTablesExist allows, so this table has no room for another.
    QCOMPARE(expected.size(), 41);
    QCOMPARE(schemaOf(QStringLiteral("Maschinenkosten"), DatabaseKind::Master).fieldNames(), expected);
}

// These lists name fields that have to exist, not whole tables: further columns and another order
// do not fail the test. Every table here must be a master table, since the test looks nowhere
// else.
void TestSchema::namedFieldsExist_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    // The parentheses around the list matter. They append the numbered names to the list first;
    // without them each << would hand a further value to the test row, which has only two columns.
    QTest::newRow("machines") << QStringLiteral("SpritzgiessMaschinen1")
                              << (QStringList{QStringLiteral("Masch_Nr"), QStringLiteral("Bezeichnung"),
                                              QStringLiteral("S_Kraft_KN"), QStringLiteral("E_Hoehe"),
                                              QStringLiteral("H_V"), QStringLiteral("H_H"),
                                              QStringLiteral("PL_gs_PS"), QStringLiteral("Sch_Vol"),
                                              QStringLiteral("P_e_max"), QStringLiteral("Schn_MM"),
                                              QStringLiteral("GK_Spritzen")}
                                  << numbered(QStringLiteral("K_VAR_S%1"), 1, 5)
                                  << numbered(QStringLiteral("K_VOLL_S%1"), 1, 5));
    QTest::newRow("production machines")
        << QStringLiteral("Fertigung_Maschinen")
        << (QStringList{QStringLiteral("FT_Maschine_ID"), QStringLiteral("Bezeichnung")}
            << numbered(QStringLiteral("FT_Maschine_Var_S%1"), 1, 5)
            << numbered(QStringLiteral("FT_Maschine_Voll_S%1"), 1, 5));
    // Names such as Farbe_Anteil_% and Farbe_Kosten_/kg are looked up in the table's record, not
    // put into SQL, so they need no quoting here.
    QTest::newRow("plastics") << QStringLiteral("Kunststoffstammdaten")
                              << QStringList{QStringLiteral("Mat_ID"), QStringLiteral("Handelsname"),
                                             QStringLiteral("Mat_Datum"), QStringLiteral("Lieferant"),
                                             QStringLiteral("Staffel1"), QStringLiteral("Menge1"),
                                             QStringLiteral("Staffel2"), QStringLiteral("Menge2"),
                                             QStringLiteral("Staffel3"), QStringLiteral("Menge3"),
                                             QStringLiteral("Farbe_Bezeichnung"), QStringLiteral("Farbe_ID"),
                                             QStringLiteral("Farbe_Hersteller"), QStringLiteral("Farbe_Lieferant"),
                                             QStringLiteral("Farbe_Anteil_%"), QStringLiteral("Farbe_Kosten_/kg"),
                                             QStringLiteral("Typ"), QStringLiteral("Fuellstoff"),
                                             QStringLiteral("Dichte"), QStringLiteral("Schuettfaktor"),
                                             QStringLiteral("Lieferform")};
    QTest::newRow("masterbatches") << QStringLiteral("Farben")
                                   << QStringList{QStringLiteral("Farbe_ID"), QStringLiteral("Farbe_Bezeichnung"),
                                                  QStringLiteral("Farbe_Kosten_/kg"), QStringLiteral("Farbe_Hersteller"),
                                                  QStringLiteral("Farbe_Lieferant"), QStringLiteral("Farbe_Anteil_%")};
    QTest::newRow("packaging") << QStringLiteral("Verpackungskosten")
                               << QStringList{QStringLiteral("Verp_ID_Nummer"), QStringLiteral("Verpackung_Beschreibung"),
                                              QStringLiteral("Kosten_Basis"), QStringLiteral("Kosten"),
                                              QStringLiteral("Laenge"), QStringLiteral("Breite"),
                                              QStringLiteral("Hoehe"), QStringLiteral("Faktor_Schuettgut"),
                                              QStringLiteral("AussenLaenge"), QStringLiteral("AussenHoehe"),
                                              QStringLiteral("AussenBreite"), QStringLiteral("Max_Gewicht")};
    QTest::newRow("additional parts") << QStringLiteral("Zusatz_Teile")
                                      << QStringList{QStringLiteral("Zusatz_ID_Nummer"), QStringLiteral("Bezeichnung"),
                                                     QStringLiteral("Kosten_Basis"), QStringLiteral("Kosten"),
                                                     QStringLiteral("Gewicht"), QStringLiteral("Lieferant"),
                                                     QStringLiteral("Ausschuss"), QStringLiteral("GK")};
}

void TestSchema::namedFieldsExist()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    const TableSchema schema = schemaOf(table, DatabaseKind::Master);
    // as_const keeps the loop from detaching the list, which is implicitly shared. The first field
    // not found ends the row, and its name is the failure message.
    for (const QString &field : std::as_const(fields))
        QVERIFY2(!schema.fieldName(field).isEmpty(), qPrintable(field));
}

// The count goes beyond the names listed: 28 leading names for 30 fields in the first table, 19
// for 20 in the second. The remaining fields at the end are checked by number only.
void TestSchema::projectFieldsInOrder_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("leadingFields");
    QTest::addColumn<int>("fieldCount");
    QTest::newRow("offers")
        << QStringLiteral("projects_single_parts")
        << QStringList{QStringLiteral("Angebotsnummer"), QStringLiteral("LfdNr"), QStringLiteral("Datum_E"),
                       QStringLiteral("Datum_A"), QStringLiteral("K1"), QStringLiteral("K2"),
                       QStringLiteral("Index"), QStringLiteral("Baugruppe_Nr"), QStringLiteral("Baugruppe_Bez"),
                       QStringLiteral("Formteil_Nr"), QStringLiteral("Formteil_Bez"), QStringLiteral("Werkzeug_Nr"),
                       QStringLiteral("Werkzeug_Bez"), QStringLiteral("Bearbeiter_1"), QStringLiteral("Bearbeiter_2"),
                       QStringLiteral("Bearbeiter_Aussendienst"), QStringLiteral("Kunde_Nr"),
                       QStringLiteral("Kunde_Name"), QStringLiteral("Ansprechpartner"),
                       QStringLiteral("Kommissionsnummer"), QStringLiteral("Bestellnummer"),
                       QStringLiteral("Klassifikation_1"), QStringLiteral("Klassifikation_2"),
                       QStringLiteral("Klassifikation_3"), QStringLiteral("Klassifikation_4"),
                       QStringLiteral("Klassifikation_5"), QStringLiteral("Beschreibung"), QStringLiteral("Bildname")}
        << 30;
    QTest::newRow("assemblies")
        << QStringLiteral("projects_components")
        << QStringList{QStringLiteral("Baugruppe_Nr"), QStringLiteral("Datum_Definition"),
                       QStringLiteral("BGR_Bezeichnung"), QStringLiteral("BGR_Preisnummer"),
                       QStringLiteral("BGR_Gruppe"), QStringLiteral("BGR_Artikel"), QStringLiteral("Bestellnummer"),
                       QStringLiteral("Bearbeiter_1"), QStringLiteral("Bearbeiter_2"),
                       QStringLiteral("Bearbeiter_Aussendienst"), QStringLiteral("Kunde_Nr"),
                       QStringLiteral("Kunde_Name"), QStringLiteral("Ansprechpartner"),
                       QStringLiteral("Klassifikation_1"), QStringLiteral("Klassifikation_2"),
                       QStringLiteral("Klassifikation_3"), QStringLiteral("Klassifikation_4"),
                       QStringLiteral("Klassifikation_5"), QStringLiteral("Dateiname")}
        << 20;
}

// The order and assembly data fields lead their tables in their order; the field
// counts are those the configuration keeps for field tables 15 and 16.
void TestSchema::projectFieldsInOrder()
{
    QFETCH(QString, table);
    QFETCH(QStringList, leadingFields);
    const QStringList fields = schemaOf(table, DatabaseKind::Project).fieldNames();
    // mid() stops at the end of the list, so a table with too few fields, or none, gives a shorter
    // list and a failed comparison, not an access out of range.
    QCOMPARE(fields.mid(0, leadingFields.size()), leadingFields);
    // The cast is needed because QTEST compares with the data column as the type of its first
    // argument, and fieldCount was added as int while size() is wider.
    QTEST(int(fields.size()), "fieldCount");
}

// Each text fails for a reason of its own: a unit after the number, a comma in place of the point,
// and a fraction. "2019.5" is a valid number, so its refusal shows that Baujahr takes whole
// numbers only.
void TestSchema::numberFieldRefusesText_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("clamping force") << QStringLiteral("SpritzgiessMaschinen1") << QStringLiteral("S_Kraft_KN")
                                    << QStringLiteral("250 kN");
    QTest::newRow("decimal comma") << QStringLiteral("Kunststoffstammdaten") << QStringLiteral("Staffel1")
                                   << QStringLiteral("1,62");
    QTest::newRow("year") << QStringLiteral("SpritzgiessMaschinen2") << QStringLiteral("Baujahr")
                          << QStringLiteral("2019.5");
}

// Runs one INSERT twice, first with the text and then with the number 12. The second must succeed,
// which proves that the first was refused for its value and not for a wrong table, field or key.
void TestSchema::numberFieldRefusesText()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const DatabaseConnection connection(path(DatabaseKind::Master, false));
    // The rows give a table name, but the INSERT needs the key field too, so the entry is searched
    // by name. It stays null for a name the catalogue does not have, and the check after the loop
    // stops the test before it is used.
    const CatalogueEntry *entry = nullptr;
    for (const CatalogueEntry &candidate : TableCatalogue::entries()) {
        if (candidate.Table == table)
            entry = &candidate;
    }
    QVERIFY(entry);
    QSqlQuery query(connection.database());
    // The names go into the SQL unquoted, which works for the plain names in the rows; a field
    // like Farbe_Anteil_% would need quotes. The values are bound, so the text reaches the
    // database unchanged.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                            .arg(table, entry->KeyField, field);
    QVERIFY(!connection.execute(query, sql, {QStringLiteral("refused"), text}).isEmpty());
    // This row stays in the shared master database. The key is unique in these tables, so a second
    // data row for the same table would fail here on "taken" unless the key changes or the record
    // is deleted.
    QCOMPARE(connection.execute(query, sql, {QStringLiteral("taken"), 12}), QString());
}

// Inserts a record that leaves the flag out, so the value read back is the column's default.
// Masch_Nr may be NULL because ID, not the machine number, is the primary key of this table.
void TestSchema::yesNoFieldsStartAtNo()
{
    const DatabaseConnection connection(path(DatabaseKind::Master, false));
    QSqlQuery query(connection.database());
    QCOMPARE(connection.execute(query, QStringLiteral("INSERT INTO Maschinenkosten (Masch_Nr) VALUES (NULL)")),
             QString());
    QCOMPARE(connection.execute(query, QStringLiteral("SELECT Spritzgiessmaschine FROM Maschinenkosten")),
             QString());
    QVERIFY(query.next());
    // toInt() turns NULL into 0 as well, so without this check a column with no default would pass
    // the comparison below.
    QVERIFY(!query.value(0).isNull());
    QCOMPARE(query.value(0).toInt(), 0);
    // The SELECT above has no condition and reads the first row it gets, so it counts on an empty
    // table. Deleting the record leaves the table as the test found it.
    QCOMPARE(connection.execute(query, QStringLiteral("DELETE FROM Maschinenkosten")), QString());
}

// The counts are written by hand as pairs of catalogue number and records, and must change
// together with the demo rows. Number 11 is left out because it has no table.
void TestSchema::demoRowsLoad_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("records");
    const std::pair<int, int> counts[] = {{1, 10}, {2, 10}, {3, 10}, {4, 12}, {5, 10}, {6, 30}, {7, 9},
                                          {8, 8}, {9, 8}, {10, 6}, {12, 4}, {13, 6}, {14, 5}, {15, 3}, {16, 8}};
    for (const auto &[number, records] : counts)
        QTest::addRow("%d %s", number, qPrintable(TableCatalogue::entry(number)->Table)) << number << records;
}

// COUNT(*) returns one row even for an empty table, so next() succeeds and a table whose demo rows
// did not load shows up as 0 against the expected count.
void TestSchema::demoRowsLoad()
{
    QFETCH(int, number);
    const CatalogueEntry &entry = *TableCatalogue::entry(number);
    const DatabaseConnection connection(path(entry.Database, true));
    QSqlQuery query(connection.database());
    QCOMPARE(connection.execute(query, QStringLiteral("SELECT COUNT(*) FROM %1").arg(entry.Table)), QString());
    QVERIFY(query.next());
    QTEST(query.value(0).toInt(), "records");
}

// A flagged cost record belongs to an injection-moulding machine, the others to
// production machines: the demo rates in the machine tables came from them.
void TestSchema::demoMachineCostRecordsHaveTheirMachine()
{
    // The query counts the records that have no machine. The flag is tested inside each subquery:
    // a record with flag 1 whose number is only in Fertigung_Maschinen finds no match in the
    // first, is barred from the second by its flag, and is counted. A NULL flag matches neither
    // and is counted too.
    const DatabaseConnection connection(path(DatabaseKind::Master, true));
    QSqlQuery query(connection.database());
    QCOMPARE(connection.execute(query, QStringLiteral(
                 "SELECT COUNT(*) FROM Maschinenkosten m WHERE NOT EXISTS ("
                 "SELECT 1 FROM SpritzgiessMaschinen1 s WHERE m.Spritzgiessmaschine = 1 AND s.Masch_NR = m.Masch_Nr) "
                 "AND NOT EXISTS (SELECT 1 FROM Fertigung_Maschinen f "
                 "WHERE m.Spritzgiessmaschine = 0 AND f.FT_MASCHINE_ID = m.Masch_Nr)")),
             QString());
    QVERIFY(query.next());
    // An empty cost table would also give 0; demoRowsLoad covers that case by expecting 8 records
    // for number 16.
    QCOMPARE(query.value(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
