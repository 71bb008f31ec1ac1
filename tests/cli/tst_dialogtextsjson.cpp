/*
 * Checks the JSON form of the dialog text catalogue, which also takes in a few values from a
 * CalcConfig. DialogTextsJson() returns all members when no block is named, or just the one asked
 * for. Blocks come in three shapes, a flat array, an array of rows, or an object of lists keyed
 * from "1", and the tests tell them apart by looking at the JSON itself. Each test fills its own
 * catalogue before converting it.
 */
#include "calcconfig/calcconfig.h"
#include "dialogtexts/dialogtextcatalogue.h"

#include "cli/dialogtextsjson.h"

#include <QJsonArray>
#include <QtTest>

using namespace tarvin;

class TestDialogTextsJson : public QObject
{
    Q_OBJECT

private slots:
    void everyBlockAndTheFieldTables();
    void blockShapes_data();
    void blockShapes();
    void entriesAtTheirIndexes_data();
    void entriesAtTheirIndexes();
    void fieldTables();
    void searchTexts();
    void singleMember_data();
    void singleMember();
};

void TestDialogTextsJson::everyBlockAndTheFieldTables()
{
    const QJsonObject json = DialogTextsJson(DialogTextCatalogue(), CalcConfig(), QString());
    // These two members are not among the catalogue's blocks and are added by hand. SearchTexts is
    // expected even though setSearchTexts() has not been called.
    QStringList expected{QStringLiteral("fttable"), QStringLiteral("SearchTexts")};
    for (const DialogBlockLayout &block : DialogTextCatalogue::blocks())
        expected << QString(block.key);
    // QJsonObject keeps its keys sorted by character code, capitals before small letters, so the
    // list needs the same order.
    expected.sort();
    QCOMPARE(json.keys(), expected);
}

void TestDialogTextsJson::blockShapes_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QList<int>>("sizes"); // entries per row (numbered: one row)
    QTest::newRow("C00") << "C00" << QList<int>{28};
    QTest::newRow("C501") << "C501" << QList<int>{35};
    QTest::newRow("B150") << "B150" << QList<int>{11};
    QTest::newRow("layout") << "layout" << QList<int>{94};
    QTest::newRow("FTConfig") << "FTConfig" << QList<int>{54, 9, 4, 22, 18};
    QTest::newRow("ftdial_1") << "ftdial_1" << QList<int>{25, 26, 27, 29, 31, 27, 5};
    QTest::newRow("ftdial_2") << "ftdial_2" << QList<int>{26, 26, 14, 9, 9, 7, 4, 24, 29, 29, 21, 21};
    // Round brackets matter here: QList<int>(13, 2) is 13 rows of 2 entries, whereas braces would
    // mean two rows of 13 and 2.
    QTest::newRow("E150_Info_2") << "E150_Info_2" << QList<int>(13, 2);
    QTest::newRow("E150_Info_4") << "E150_Info_4" << QList<int>(11, 45);
}

void TestDialogTextsJson::blockShapes()
{
    QFETCH(QString, block);
    QFETCH(QList<int>, sizes);

    const QJsonValue value = DialogTextsJson(DialogTextCatalogue(), CalcConfig(), QString()).value(block);
    QList<int> found;
    if (value.isObject()) { // lists keyed "1", "2", ...
        const QJsonObject lists = value.toObject();
        // Counts through the numbers instead of iterating over the object, whose sorted keys would
        // put "10" before "2". A gap in the numbering yields a size of 0 and fails the comparison.
        for (int list = 1; list <= lists.size(); ++list)
            found << lists.value(QString::number(list)).toArray().size();
    } else if (value.toArray().first().isArray()) {
        for (const QJsonValue &row : value.toArray())
            found << row.toArray().size();
    } else {
        found << value.toArray().size();
    }
    QCOMPARE(found, sizes);
}

// The row is the list number, from 1, in keyed blocks and the array position, from 0, in nested
// ones. Flat blocks use 0. Every column is at least 1, because the test also reads the entry
// before it. Some rows take the last entry, such as 20 in the 21 entries of ftdial_2 list 12.
void TestDialogTextsJson::entriesAtTheirIndexes_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("C00 entry 11") << "C00" << 0 << 11;
    QTest::newRow("A01 entry 88") << "A01" << 0 << 88;
    QTest::newRow("FTConfig list 2 entry 1") << "FTConfig" << 2 << 1;
    QTest::newRow("ftdial_2 list 12 entry 20") << "ftdial_2" << 12 << 20;
    QTest::newRow("E150_Info_4 10 44") << "E150_Info_4" << 10 << 44;
    QTest::newRow("E150_Info_2 3 1") << "E150_Info_2" << 3 << 1;
}

void TestDialogTextsJson::entriesAtTheirIndexes()
{
    QFETCH(QString, block);
    QFETCH(int, row);
    QFETCH(int, column);

    DialogTextCatalogue catalogue;
    catalogue.setEntry(block, row, column, QStringLiteral("Kunde"));
    const QJsonValue value = DialogTextsJson(catalogue, CalcConfig(), block).value(block);
    // Picks the array holding the entry by shape: by key for numbered lists, by position for
    // nested rows, and the value itself for a flat block, where the row plays no part.
    const QJsonValue entries = value.isObject() ? value[QString::number(row)]
                               : value[0].isArray() ? value[row]
                                                    : value;
    QCOMPARE(entries[column].toString(), QStringLiteral("Kunde"));
    // The entry before must stay empty, so a text stored one place too low or in both places is
    // caught.
    QCOMPARE(entries[column - 1].toString(), QString());
}

void TestDialogTextsJson::fieldTables()
{
    DialogTextCatalogue catalogue;
    CalcConfig config;
    // As with the config's own field texts, the JSON puts the second index outside: [5][3] is read
    // at tables[3][5]. Here that index starts at 0, giving 16 tables for 0..15, so nothing is
    // subtracted.
    catalogue.StandardDialogZeile[5][3] = QStringLiteral("Schmelzindex");
    catalogue.StandardDialogZeile[41][15] = QStringLiteral("letzter");
    // This array starts at 1, so its first text moves to JSON position 0.
    catalogue.StandardErgebnisText[1] = QStringLiteral("Ergebnis 1");
    // The counts come from the config, not the catalogue, and start at 0, so 22 is the last of 23
    // and keeps its position.
    config.IndividualDialogAnzahl[22] = 7;

    const QJsonObject fttable = DialogTextsJson(catalogue, config, QString()).value(u"fttable").toObject();
    const QJsonArray tables = fttable.value(u"StandardDialogZeile").toArray();
    QCOMPARE(tables.size(), 16);
    QCOMPARE(tables[0].toArray().size(), 42);
    QCOMPARE(tables[3][5].toString(), QStringLiteral("Schmelzindex"));
    QCOMPARE(tables[15][41].toString(), QStringLiteral("letzter"));
    const QJsonArray results = fttable.value(u"StandardErgebnisText").toArray();
    QCOMPARE(results.size(), 10);
    QCOMPARE(results[0].toString(), QStringLiteral("Ergebnis 1"));
    const QJsonArray counts = fttable.value(u"IndividualDialogAnzahl").toArray();
    QCOMPARE(counts.size(), 23);
    QCOMPARE(counts[22].toInt(), 7);
    // isDouble() is true for any JSON number, whole ones included.
    QVERIFY(counts[22].isDouble());
}

void TestDialogTextsJson::searchTexts()
{
    DialogTextCatalogue catalogue;
    catalogue.setSearchTexts();
    const QJsonArray texts = DialogTextsJson(catalogue, CalcConfig(), QString()).value(u"SearchTexts").toArray();
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts[0].toString(), QStringLiteral("Suchen:vollst\u00E4ndig \u00FCbereinstimmend"));
    QCOMPARE(texts[3].toString(), QStringLiteral("Feld(er) enth\u00E4lt/enthalten keinen gesuchten Zeichensatz"));
}

void TestDialogTextsJson::singleMember_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("found");
    QTest::newRow("numbered") << "C00" << true;
    QTest::newRow("list") << "FTConfig" << true;
    QTest::newRow("field tables") << "fttable" << true;
    QTest::newRow("unknown") << "C99" << false;
    // Block names are case-sensitive, so "c00" counts as unknown.
    QTest::newRow("other case") << "c00" << false;
}

void TestDialogTextsJson::singleMember()
{
    QFETCH(QString, block);
    QFETCH(bool, found);

    const QJsonObject all = DialogTextsJson(DialogTextCatalogue(), CalcConfig(), QString());
    const QJsonObject one = DialogTextsJson(DialogTextCatalogue(), CalcConfig(), block);
    // An unknown name gives an empty object, not one with a null member.
    QCOMPARE(one.keys(), found ? QStringList{block} : QStringList());
    // Asking for one block must not alter its content. For unknown names both sides are undefined
    // and compare equal.
    QCOMPARE(one.value(block), all.value(block));
}

QTEST_GUILESS_MAIN(TestDialogTextsJson)
#include "tst_dialogtextsjson.moc"
