/*
 * Pins down the shape of DialogTextCatalogue without reading any file: the order of its blocks,
 * the valid row and column range of each and which accessor reaches which block. Texts go in
 * through setEntry and come out through entry or a specific accessor, and an address outside a
 * block's range stores nothing and reads as an empty string. The search texts are a separate small
 * set that is empty until setSearchTexts is called. The last test builds a question from the
 * catalogue, first empty and then filled.
 */
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/missingfilequestion.h"

#include <QtTest>

using namespace tarvin;

class TestDialogTextCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void blocksInReadingOrder();
    void hasBlock_data();
    void hasBlock();
    void setEntryKeepsToTheBlockShape_data();
    void setEntryKeepsToTheBlockShape();
    void accessorsAddressTheirBlock_data();
    void accessorsAddressTheirBlock();
    void searchTexts();
    void missingFileQuestionHasWordsWithoutTheCatalogue();
};

void TestDialogTextCatalogue::blocksInReadingOrder()
{
    // The order matters as well as the set: 48 keys, compared one by one, so adding, dropping or
    // moving a block fails here.
    const QStringList expected = QStringLiteral(
        "FTConfig C00 C01 C02 C04 C100 C101 C200 C202 C204 C210 C301 C501 A01 A02 E01 E03 E04 "
        "E100 E101 E102 E103 E110 E120 E121 E130 E131 E150 E150_Info_2 E150_Info_4 E170 E180 "
        "E190 E200 E210 E252 E270 DMS B100 B110 B120 B130 B140 B150 ftdial_1 ftdial_2 layout R210")
                                     .split(QLatin1Char(' '));
    QStringList keys;
    for (const DialogBlockLayout &block : DialogTextCatalogue::blocks())
        keys << QString(block.key);
    QCOMPARE(keys, expected);
}

void TestDialogTextCatalogue::hasBlock_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    QTest::newRow("numbered") << "C00" << true;
    QTest::newRow("two-index") << "E150_Info_4" << true;
    QTest::newRow("list") << "ftdial_2" << true;
    QTest::newRow("long lines") << "R210" << true;
    // Keys match exactly, so neither another case nor the mere beginning of a key counts as known.
    QTest::newRow("other case") << "c00" << false;
    QTest::newRow("field table file") << "fttable" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("prefix of a key") << "E150_Info" << false;
}

void TestDialogTextCatalogue::hasBlock()
{
    QFETCH(QString, key);
    QFETCH(bool, known);
    QCOMPARE(DialogTextCatalogue::hasBlock(key), known);
}

void TestDialogTextCatalogue::setEntryKeepsToTheBlockShape_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("stored");
    // Upper bounds are inclusive: C00 holds columns 0 to 27, so 27 is stored and 28 is dropped.
    QTest::newRow("C00 last entry") << "C00" << 0 << 27 << true;
    QTest::newRow("C00 past last") << "C00" << 0 << 28 << false;
    QTest::newRow("C00 negative") << "C00" << 0 << -1 << false;
    QTest::newRow("numbered block has row 0 only") << "C00" << 1 << 0 << false;
    // The range of a block may be wider than the number of lines read from its file, and the extra
    // entries can still be set.
    QTest::newRow("C501 range beyond lines read") << "C501" << 0 << 34 << true;
    QTest::newRow("B140 range beyond lines read") << "B140" << 0 << 10 << true;
    QTest::newRow("FTConfig list 1 entry 0") << "FTConfig" << 1 << 0 << true;
    QTest::newRow("FTConfig list 1 last") << "FTConfig" << 1 << 53 << true;
    QTest::newRow("FTConfig list 1 past last") << "FTConfig" << 1 << 54 << false;
    // The list blocks count their rows from 1; FTConfig has lists 1 to 5, so 0 and 6 are both
    // refused.
    QTest::newRow("FTConfig has no list 0") << "FTConfig" << 0 << 1 << false;
    QTest::newRow("FTConfig has no list 6") << "FTConfig" << 6 << 1 << false;
    QTest::newRow("ftdial_1 list 5 last") << "ftdial_1" << 5 << 30 << true;
    QTest::newRow("ftdial_2 list 12 last") << "ftdial_2" << 12 << 20 << true;
    QTest::newRow("ftdial_2 list 12 past last") << "ftdial_2" << 12 << 21 << false;
    QTest::newRow("E150_Info_2 last pair") << "E150_Info_2" << 12 << 1 << true;
    QTest::newRow("E150_Info_2 second past last") << "E150_Info_2" << 0 << 2 << false;
    QTest::newRow("E150_Info_2 first past last") << "E150_Info_2" << 13 << 0 << false;
    QTest::newRow("E150_Info_4 last pair") << "E150_Info_4" << 10 << 44 << true;
    QTest::newRow("unknown block") << "C99" << 0 << 1 << false;
}

// Writes one entry into a fresh catalogue, reads it back and then probes the addresses around it.
// In a flat table with two columns per row, E150_Info_2 row 0 column 2 would land on row 1 column
// 0, which is one of the probed addresses. Probes outside the block read as empty too.
void TestDialogTextCatalogue::setEntryKeepsToTheBlockShape()
{
    QFETCH(QString, block);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, stored);

    DialogTextCatalogue catalogue;
    catalogue.setEntry(block, row, column, QStringLiteral("Text"));
    QCOMPARE(catalogue.entry(block, row, column), stored ? QStringLiteral("Text") : QString());
    // Nothing spills over into a neighbouring entry or row.
    for (const auto &[r, c] : {std::pair{row, column + 1}, std::pair{row, column - 1},
                               std::pair{row + 1, 0}, std::pair{row + 1, column - 2}})
        QCOMPARE(catalogue.entry(block, r, c), QString());
}

void TestDialogTextCatalogue::accessorsAddressTheirBlock_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("found"); // text, text2, ftConfig, ftdial1, ftdial2

    const QString x = QStringLiteral("x");
    // Each row expects the text from one accessor and an empty string from the other four. Even at
    // row 0, an E150_Info_2 entry is not visible through text, which serves the blocks with a
    // single index.
    QTest::newRow("A01") << "A01" << 0 << 53 << QStringList{x, "", "", "", ""};
    QTest::newRow("layout") << "layout" << 0 << 93 << QStringList{x, "", "", "", ""};
    QTest::newRow("E150_Info_2 row 0") << "E150_Info_2" << 0 << 1 << QStringList{"", x, "", "", ""};
    QTest::newRow("E150_Info_4") << "E150_Info_4" << 7 << 30 << QStringList{"", x, "", "", ""};
    QTest::newRow("FTConfig") << "FTConfig" << 2 << 1 << QStringList{"", "", x, "", ""};
    QTest::newRow("ftdial_1") << "ftdial_1" << 3 << 4 << QStringList{"", "", "", x, ""};
    QTest::newRow("ftdial_2") << "ftdial_2" << 3 << 4 << QStringList{"", "", "", "", x};
}

void TestDialogTextCatalogue::accessorsAddressTheirBlock()
{
    QFETCH(QString, block);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, found);

    DialogTextCatalogue catalogue;
    catalogue.setEntry(block, row, column, QStringLiteral("x"));
    // All five accessors get the same indexes, so a hit in the wrong place means that one of them
    // reads a foreign block.
    const QStringList read{catalogue.text(block, column), catalogue.text2(block, row, column),
                           catalogue.ftConfig(row, column), catalogue.ftdial1(row, column),
                           catalogue.ftdial2(row, column)};
    QCOMPARE(read, found);
}

void TestDialogTextCatalogue::searchTexts()
{
    DialogTextCatalogue catalogue;
    // Empty before setSearchTexts, then entries 1 to 4 are filled; 0 and 5 lie just outside and
    // stay empty.
    QCOMPARE(catalogue.searchText(1), QString());
    catalogue.setSearchTexts();
    QCOMPARE(catalogue.searchText(1), QStringLiteral("Suchen:vollst\u00E4ndig \u00FCbereinstimmend"));
    QCOMPARE(catalogue.searchText(2), QStringLiteral("DatenQuelle: "));
    QCOMPARE(catalogue.searchText(3), QStringLiteral("Suche"));
    QCOMPARE(catalogue.searchText(4),
             QStringLiteral("Feld(er) enth\u00E4lt/enthalten keinen gesuchten Zeichensatz"));
    QCOMPARE(catalogue.searchText(0), QString());
    QCOMPARE(catalogue.searchText(5), QString());
}

// A catalogue that could not be read must not leave the reader's question empty;
// the entries it holds are the question's words.
void TestDialogTextCatalogue::missingFileQuestionHasWordsWithoutTheCatalogue()
{
    DialogTextCatalogue texts;
    // With an empty catalogue each of the four parts needs built-in wording; blanks alone do not
    // count as words.
    const MissingFileQuestion fallback = MissingConfigFileQuestion(texts);
    for (const QString &words : {fallback.title, fallback.fileMissing, fallback.folderMissing, fallback.goOn})
        QVERIFY(!words.trimmed().isEmpty());

    // The entry numbers do not follow the order of the question's fields: 61 is the closing
    // question and 62 the missing folder, so swapping them would be caught below.
    texts.setEntry(u"A01", 0, 53, QStringLiteral("Titel"));
    texts.setEntry(u"A01", 0, 60, QStringLiteral("Datei fehlt"));
    texts.setEntry(u"A01", 0, 61, QStringLiteral("Weiter?"));
    texts.setEntry(u"A01", 0, 62, QStringLiteral("Ordner fehlt"));
    const MissingFileQuestion question = MissingConfigFileQuestion(texts);
    QCOMPARE(QStringList({question.title, question.fileMissing, question.folderMissing, question.goOn}),
             QStringList({"Titel", "Datei fehlt", "Ordner fehlt", "Weiter?"}));
}

// No test here needs a window, so the program runs without a GUI application.
QTEST_GUILESS_MAIN(TestDialogTextCatalogue)
#include "tst_dialogtextcatalogue.moc"
