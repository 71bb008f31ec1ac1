/*
 * Writes dialog text files into a test data tree, loads them and checks which line ends up in
 * which entry of the catalogue or the configuration. DialogTree holds the tree, the program state,
 * the catalogue and the configuration together, and since the latter two survive from one load to
 * the next, a second load shows what a missing or short file leaves untouched. Small helpers build
 * each file format: numbered lines, line lists and the field tables of fttable. The expected
 * values fix the line counts, index ranges and skipped lines of each format, so the generated
 * files have to match those numbers exactly.
 */
#include "calcconfig/calcconfig.h"
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "testdataroot.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// A data tree with the dialog folders of both languages.
class DialogTree
{
public:
    // Starts in German; a test that wants another language calls useLanguage before its next load.
    DialogTree()
    {
        state.DataRoot = root.dataRoot();
        useLanguage(QStringLiteral("GER"));
    }

    // The suffix includes the dot, as in ".GER". It decides what load reads, while write takes its
    // own language code, so both have to be given when a test switches language.
    void useLanguage(const QString &code) { state.LanguageSuffix = QLatin1Char('.') + code; }

    QString filePath(const QString &name, const QString &code = QStringLiteral("GER")) const
    {
        // For C00 in German this gives QZ_INIT/DIALOG/GER/C00.GER; the code is used twice, as
        // folder and as file ending.
        return QStringLiteral("QZ_INIT/DIALOG/%1/%2.%1").arg(code, name);
    }
    void write(const QString &name, const QStringList &lines,
               const QString &code = QStringLiteral("GER")) const
    {
        root.writeLines(filePath(name, code), lines);
    }
    // For content whose line ends or byte values matter; the bytes are handed over as they are.
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        root.writeBytes(filePath(name), bytes);
    }

    // Reads all dialog files on top of what catalogue and config already hold, and returns the
    // problems as texts; an empty list means that nothing was reported.
    QStringList load() { return ProblemTexts(LoadDialogTexts(state, catalogue, config)); }

    TestDataRoot root;
    ProgramState state;
    DialogTextCatalogue catalogue;
    CalcConfig config;
};

// Builds a line of a numbered block: three digits, six blanks, then the text from the tenth
// character on. Entry 7 with "neu" becomes "007      neu".
QString numbered(int entry, const QString &text)
{
    return QStringLiteral("%1      %2").arg(entry, 3, 10, QLatin1Char('0')).arg(text);
}

// The reader skips these two lines, and they do not count towards the number of lines it reads
// from the block.
QStringList withHeadings(const QStringList &lines)
{
    return QStringList{QStringLiteral("Nr.      Text"), QStringLiteral("-------------")} + lines;
}

// Line m (1-based) of a line-list file says which line it is; line 2 is the
// quoted title item.
QStringList numberedLineList(int count)
{
    QStringList lines;
    // The comma and the outer blanks in each text show whether a line was taken whole or was split
    // and trimmed like a list item.
    for (int m = 1; m <= count; ++m)
        lines << (m == 2 ? QStringLiteral("\"Feldtexte, Standard\"")
                         : QStringLiteral(" Zeile %1, ganz ").arg(m));
    return lines;
}

// A table is a heading, a count n and then n + 1 lines, because the title comes first as entry 0.
// A count of 2 therefore goes with three lines; callers pass both numbers, so they can also make
// them disagree.
QStringList fieldTable(int k, const QString &count, int lines)
{
    QStringList table{QStringLiteral("--%1-------------- Titel %1 -----------").arg(k), count};
    for (int i = 0; i < lines; ++i)
        table << (i == 0 ? QStringLiteral("Titel %1").arg(k) : QStringLiteral("Feld %1.%2").arg(k).arg(i));
    return table;
}

// Unlike a field table this block has no title line, so n texts follow the count and they are
// numbered from 1.
QStringList resultTexts(const QString &count, int lines)
{
    QStringList block{QStringLiteral("--22-------------- individual result text -----------"), count};
    for (int i = 1; i <= lines; ++i)
        block << QStringLiteral("Ergebnis %1").arg(i);
    return block;
}

// fttable with two field texts per table, except table 3 as given.
QStringList fieldTableFile(const QString &count3, int lines3, const QStringList &results)
{
    // One title line comes first, then the 14 tables and last the result texts. Since they follow
    // each other without gaps, a wrong number of lines read for table 3 would shift everything
    // behind it.
    QStringList lines{QStringLiteral("\"Feldtabellen\"")};
    for (int k = 1; k <= 14; ++k)
        lines += k == 3 ? fieldTable(k, count3, lines3) : fieldTable(k, QStringLiteral("2"), 3);
    return lines + results;
}

} // namespace

class TestDialogTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void numberedLines_data();
    void numberedLines();
    void everyNumberedBlockReadsItsLines_data();
    void everyNumberedBlockReadsItsLines();
    void outOfRangeLineStillCounts();
    void twoIndexLines_data();
    void twoIndexLines();
    void ftConfigItems_data();
    void ftConfigItems();
    void ftdial1Sequence_data();
    void ftdial1Sequence();
    void ftdial2Sequence_data();
    void ftdial2Sequence();
    void shortFileKeepsTheTail();
    void missingFileKeepsPreviousLanguage();
    void missingFilesAreListed();
    void folderNamesMatchWithoutCase();
    void fieldTableDefaults();
    void fieldTableCounts_data();
    void fieldTableCounts();
    void resultTextCounts_data();
    void resultTextCounts();
    void missingFieldTableKeepsTexts();
    void veryLongLine();
    void damagedFiles_data();
    void damagedFiles();
};

void TestDialogTextFiles::numberedLines_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");

    QTest::newRow("leading zero") << "C00" << QStringList{"012      Kunde"} << 12 << "Kunde";
    QTest::newRow("no leading zero") << "C00" << QStringList{"12       Kunde"} << 12 << "Kunde";
    QTest::newRow("leading blank") << "C00" << QStringList{" 12      Kunde"} << 12 << "Kunde";
    // Characters four to nine are skipped whatever they hold; the number is in the first three and
    // the text starts at the tenth.
    QTest::newRow("separator column ignored") << "C00" << QStringList{"004:=>  |Text"} << 4 << "Text";
    // "Kop" holds no digits and counts as 0, so the line fills entry 0.
    QTest::newRow("no digits give entry 0") << "C00" << QStringList{"Kopf     Titel"} << 0 << "Titel";
    // Seven blanks follow the number; six belong to the gap, and the seventh is part of the text.
    QTest::newRow("trailing blanks kept") << "C00" << QStringList{"003       Text  "} << 3 << " Text  ";
    QTest::newRow("umlauts") << "C00" << QStringList{"011      Gr\u00F6\u00DFe"} << 11 << "Gr\u00F6\u00DFe";
    QTest::newRow("out of order, first line")
        << "C01" << QStringList{"005      f\u00FCnf", "001      eins"} << 5 << "f\u00FCnf";
    QTest::newRow("out of order, second line")
        << "C01" << QStringList{"005      f\u00FCnf", "001      eins"} << 1 << "eins";
    QTest::newRow("later line wins") << "C01" << QStringList{"007      alt", "007      neu"} << 7 << "neu";
    // Exactly nine characters mean an empty text, which replaces the old one. With eight or fewer
    // the line is passed over and the old text stays.
    QTest::newRow("nine characters empty the entry") << "C00" << QStringList{"003      alt", "003      "} << 3 << "";
    QTest::newRow("shorter line stores nothing") << "C00" << QStringList{"003      alt", "003     "} << 3 << "alt";
    // Without the length rule an empty line would count as number 0 and wipe entry 0.
    QTest::newRow("empty line stores nothing") << "C00" << QStringList{"000      alt", ""} << 0 << "alt";
    QTest::newRow("negative number stores nothing") << "C00" << QStringList{"000      alt", "-01      neu"} << 0 << "alt";
    // layout and R210 need at least ten characters, so a line that ends after the gap cannot empty
    // an entry there.
    QTest::newRow("layout keeps entry on nine characters")
        << "layout" << QStringList{"003      alt", "003      "} << 3 << "alt";
    QTest::newRow("layout takes ten characters") << "layout" << QStringList{"003      alt", "003       "} << 3 << " ";
    QTest::newRow("R210 keeps entry on nine characters")
        << "R210" << QStringList{"049      alt", "049      "} << 49 << "alt";
}

void TestDialogTextFiles::numberedLines()
{
    QFETCH(QString, block);
    QFETCH(QStringList, lines);
    QFETCH(int, entry);
    QFETCH(QString, expected);

    DialogTree tree;
    tree.write(block, withHeadings(lines));
    tree.load();
    QCOMPARE(tree.catalogue.text(block, entry), expected);
}

void TestDialogTextFiles::everyNumberedBlockReadsItsLines_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("last");

    // Block name, number of lines read after the headings, and highest entry. The two numbers are
    // equal except for C501, B140 and B150, whose last entry lies beyond the line count.
    const QList<std::tuple<const char *, int, int>> blocks{
        {"C00", 27, 27},   {"C01", 15, 15},   {"C02", 10, 10},   {"C04", 20, 20},   {"C100", 13, 13},
        {"C101", 13, 13},  {"C200", 37, 37},  {"C202", 7, 7},    {"C204", 31, 31},  {"C210", 9, 9},
        {"C301", 71, 71},  {"C501", 33, 34},  {"A01", 88, 88},   {"A02", 18, 18},   {"E01", 61, 61},
        {"E03", 57, 57},   {"E04", 52, 52},   {"E100", 16, 16},  {"E101", 36, 36},  {"E102", 50, 50},
        {"E103", 15, 15},  {"E110", 30, 30},  {"E120", 36, 36},  {"E121", 10, 10},  {"E130", 45, 45},
        {"E131", 29, 29},  {"E150", 82, 82},  {"E170", 31, 31},  {"E180", 23, 23},  {"E190", 27, 27},
        {"E200", 11, 11},  {"E210", 34, 34},  {"E252", 71, 71},  {"E270", 60, 60},  {"DMS", 40, 40},
        {"B100", 42, 42},  {"B110", 49, 49},  {"B120", 5, 5},    {"B130", 7, 7},    {"B140", 3, 10},
        {"B150", 3, 10},   {"layout", 93, 93}, {"R210", 49, 49}};
    for (const auto &[block, lines, last] : blocks)
        QTest::newRow(block) << QString::fromLatin1(block) << lines << last;
}

// The first line names the last entry, then entries 0, 1, ... follow: the
// block's line count decides which of them are read.
void TestDialogTextFiles::everyNumberedBlockReadsItsLines()
{
    QFETCH(QString, block);
    QFETCH(int, lines);
    QFETCH(int, last);

    // The line for the last entry comes first, so it is read even where the count is small. For
    // B140, with 3 lines and last entry 10, the lines read are 10, 0 and 1, and entry 2 is left
    // over. That is why the checks below expect lines - 2 to be filled and lines - 1 to be empty.
    QStringList body{numbered(last, QStringLiteral("letzter Eintrag"))};
    for (int entry = 0; entry < lines; ++entry)
        body << numbered(entry, QStringLiteral("Eintrag %1").arg(entry));
    DialogTree tree;
    tree.write(block, withHeadings(body));
    tree.load();

    QCOMPARE(tree.catalogue.text(block, last), QStringLiteral("letzter Eintrag"));
    QCOMPARE(tree.catalogue.text(block, 0), QStringLiteral("Eintrag 0"));
    QCOMPARE(tree.catalogue.text(block, lines - 2), QStringLiteral("Eintrag %1").arg(lines - 2));
    QCOMPARE(tree.catalogue.text(block, lines - 1), QString());
}

// A line whose number lies outside the block stores nothing but still uses up one of the lines to
// be read. C100 reads 13 lines: the one for entry 40 and those for entries 1 to 12, so the line
// for entry 13 is not reached.
void TestDialogTextFiles::outOfRangeLineStillCounts()
{
    QStringList body{numbered(40, QStringLiteral("au\u00DFerhalb"))};
    for (int entry = 1; entry <= 13; ++entry)
        body << numbered(entry, QStringLiteral("Feld %1").arg(entry));
    DialogTree tree;
    tree.write(QStringLiteral("C100"), withHeadings(body));
    tree.load();

    QCOMPARE(tree.catalogue.text(u"C100", 40), QString());
    QCOMPARE(tree.catalogue.text(u"C100", 12), QStringLiteral("Feld 12"));
    QCOMPARE(tree.catalogue.text(u"C100", 13), QString());
}

void TestDialogTextFiles::twoIndexLines_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("expected");

    // Two characters for each index, four ignored characters, then the text from the ninth on:
    // "1201    Text" goes to row 12, column 1.
    QTest::newRow("last pair of E150_Info_2") << "E150_Info_2" << QStringList{"1201    Text"} << 12 << 1 << "Text";
    QTest::newRow("last pair of E150_Info_4") << "E150_Info_4" << QStringList{"1044    Text "} << 10 << 44 << "Text ";
    QTest::newRow("pair 0 0") << "E150_Info_2" << QStringList{"0000____Text"} << 0 << 0 << "Text";
    QTest::newRow("blank-led indexes") << "E150_Info_4" << QStringList{" 7 3    Text"} << 7 << 3 << "Text";
    QTest::newRow("later line wins") << "E150_Info_2" << QStringList{"0301    alt", "0301    neu"} << 3 << 1 << "neu";
    // The same length rule as for numbered lines, one character shorter: eight characters clear
    // the entry, seven leave it alone.
    QTest::newRow("eight characters empty the entry")
        << "E150_Info_2" << QStringList{"0301    alt", "0301    "} << 3 << 1 << "";
    QTest::newRow("shorter line stores nothing")
        << "E150_Info_2" << QStringList{"0301    alt", "0301   "} << 3 << 1 << "alt";
    QTest::newRow("empty line stores nothing")
        << "E150_Info_2" << QStringList{"0000    alt", ""} << 0 << 0 << "alt";
    // Column 45 is one past the end. In a flat table of 45 columns, row 1 column 45 would be the
    // same cell as row 2 column 0, so that cell is the one checked.
    QTest::newRow("second index out of range does not spill")
        << "E150_Info_4" << QStringList{"0145    Text"} << 2 << 0 << "";
    QTest::newRow("first index out of range stores nothing")
        << "E150_Info_2" << QStringList{"1300    Text"} << 0 << 0 << "";
    // Eleven valid lines are written, and the eleventh, for row 10, has to be left unread.
    QTest::newRow("only ten lines read")
        << "E150_Info_2"
        << QStringList{"0000    a", "0100    b", "0200    c", "0300    d", "0400    e", "0500    f",
                       "0600    g", "0700    h", "0800    i", "0900    j", "1000    k"}
        << 10 << 0 << "";
}

void TestDialogTextFiles::twoIndexLines()
{
    QFETCH(QString, block);
    QFETCH(QStringList, lines);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, expected);

    DialogTree tree;
    tree.write(block, withHeadings(lines));
    tree.load();
    QCOMPARE(tree.catalogue.text2(block, first, second), expected);
}

void TestDialogTextFiles::ftConfigItems_data()
{
    QTest::addColumn<QString>("item5"); // list 1 entry 5 as written
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");

    const QString quoted = QStringLiteral("\"Kunde, Projekt\"");
    // The items of a list are numbered from 1, so entry 0 is not filled from the file.
    QTest::newRow("quoted: entry 0 stays empty") << quoted << 1 << 0 << "";
    QTest::newRow("quoted: list 1 entry 1") << quoted << 1 << 1 << "L1-1";
    QTest::newRow("quoted: comma kept") << quoted << 1 << 5 << "Kunde, Projekt";
    QTest::newRow("quoted: next entry") << quoted << 1 << 6 << "L1-6";
    QTest::newRow("quoted: list 1 entry 53") << quoted << 1 << 53 << "L1-53";
    QTest::newRow("quoted: list 2 entry 1") << quoted << 2 << 1 << "L2-1";
    QTest::newRow("quoted: list 3 on one line") << quoted << 3 << 2 << "L3-2";
    QTest::newRow("quoted: list 4 entry 21") << quoted << 4 << 21 << "L4-21";
    QTest::newRow("quoted: list 5 entry 17") << quoted << 5 << 17 << "L5-17";

    // Without quotes the comma splits the text into two items, and everything behind it moves up
    // by one. List 1 then ends with L1-52, L1-53 is used up as the separator, and "Liste 2"
    // becomes the first entry of list 2. The shift lasts to the end, where entry 17 of list 5
    // holds L5-16.
    const QString unquoted = QStringLiteral("Kunde, Projekt");
    QTest::newRow("unquoted: split first half") << unquoted << 1 << 5 << "Kunde";
    QTest::newRow("unquoted: split second half") << unquoted << 1 << 6 << "Projekt";
    QTest::newRow("unquoted: next entry shifted") << unquoted << 1 << 7 << "L1-6";
    QTest::newRow("unquoted: separator becomes list 2 entry 1") << unquoted << 2 << 1 << "Liste 2";
    QTest::newRow("unquoted: list 5 entry 17 shifted") << unquoted << 5 << 17 << "L5-16";

    // Outer blanks are dropped only from unquoted items; inside quotes they belong to the text.
    QTest::newRow("blanks around unquoted item dropped") << "  Kunde  " << 1 << 5 << "Kunde";
    QTest::newRow("blanks inside quotes kept") << "\" Kunde \"" << 1 << 5 << " Kunde ";
}

void TestDialogTextFiles::ftConfigItems()
{
    QFETCH(QString, item5);
    QFETCH(int, list);
    QFETCH(int, entry);
    QFETCH(QString, expected);

    // Entries per list, for lists 1 to 5. The reader counts items and does not look at the
    // separator texts, so these numbers have to be exact.
    const QList<int> counts{53, 8, 3, 21, 17};
    QStringList lines{QStringLiteral("\"FTConfig\",\"Version 2\"")};
    for (int l = 1; l <= 5; ++l) {
        QStringList items;
        for (int e = 1; e <= counts[l - 1]; ++e)
            items << (l == 1 && e == 5 ? item5 : QStringLiteral("\"L%1-%2\"").arg(l).arg(e));
        // List 3 is written on one line and the others with one item per line, because a comma and
        // a line end have to separate items equally.
        if (l == 3)
            lines << items.join(QLatin1Char(','));
        else
            lines += items;
        // One item stands between two lists and is skipped by the reader.
        lines << (l < 5 ? QStringLiteral("\"Liste %1\"").arg(l + 1) : QStringLiteral("\"Ende\""));
    }
    DialogTree tree;
    tree.write(QStringLiteral("FTConfig"), lines);
    tree.load();
    QCOMPARE(tree.catalogue.ftConfig(list, entry), expected);
}

void TestDialogTextFiles::ftdial1Sequence_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("line"); // 0: not read

    const QList<std::tuple<int, int, int>> cases{
        {1, 0, 0},    {1, 1, 3},    {1, 24, 26},  {2, 0, 28},   {2, 24, 52},  {2, 25, 0},
        {3, 0, 54},   {3, 25, 79},  {3, 26, 0},   {4, 0, 81},   {4, 27, 108}, {4, 28, 0},
        {5, 0, 0},    {5, 1, 110},  {5, 16, 125}, {5, 17, 0},   {6, 1, 127},  {6, 26, 152},
        {7, 1, 154},  {7, 4, 157}};
    for (const auto &[list, entry, line] : cases)
        QTest::addRow("list %d entry %d", list, entry) << list << entry << line;
}

void TestDialogTextFiles::ftdial1Sequence()
{
    QFETCH(int, list);
    QFETCH(int, entry);
    QFETCH(int, line);

    DialogTree tree;
    // 170 lines are more than the 157 needed, so an entry expected to be empty is empty because of
    // its range and not because the file ended.
    tree.write(QStringLiteral("ftdial_1"), numberedLineList(170));
    tree.load();
    QCOMPARE(tree.catalogue.ftdial1(list, entry),
             line ? QStringLiteral(" Zeile %1, ganz ").arg(line) : QString());
}

void TestDialogTextFiles::ftdial2Sequence_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("line"); // 0: not read

    const QList<std::tuple<int, int, int>> cases{
        {1, 0, 3},     {1, 24, 27},   {1, 25, 0},    {2, 0, 0},     {2, 1, 29},    {2, 24, 52},
        {3, 1, 54},    {3, 13, 66},   {4, 1, 68},    {4, 8, 75},    {5, 1, 77},    {5, 7, 83},
        {5, 8, 0},     {6, 1, 85},    {6, 6, 90},    {7, 1, 92},    {7, 3, 94},    {8, 1, 96},
        {8, 23, 118},  {9, 0, 0},     {9, 1, 120},   {10, 1, 121},  {9, 28, 174},  {10, 28, 175},
        {11, 1, 177},  {12, 1, 178},  {11, 19, 213}, {12, 19, 214}, {11, 20, 0},   {12, 20, 0}};
    for (const auto &[list, entry, line] : cases)
        QTest::addRow("list %d entry %d", list, entry) << list << entry << line;
}

void TestDialogTextFiles::ftdial2Sequence()
{
    QFETCH(int, list);
    QFETCH(int, entry);
    QFETCH(int, line);

    DialogTree tree;
    QStringList lines = numberedLineList(230);
    // Unquoted, this line would count as two items if it were read item by item, and each later
    // entry would then be off by one.
    lines[1] = QStringLiteral(" Zeile 2, ganz "); // ftdial_2 drops both first lines whole
    tree.write(QStringLiteral("ftdial_2"), lines);
    tree.load();
    QCOMPARE(tree.catalogue.ftdial2(list, entry),
             line ? QStringLiteral(" Zeile %1, ganz ").arg(line) : QString());
}

// The second file has ten lines. Two are dropped and the other eight fill entries 0 to 7 of list
// 1, so entry 8 and all that follows still hold the German text of the first load.
void TestDialogTextFiles::shortFileKeepsTheTail()
{
    DialogTree tree;
    tree.write(QStringLiteral("ftdial_2"), QStringList(230, QStringLiteral("deutsch")));
    tree.load();
    tree.useLanguage(QStringLiteral("ENG"));
    tree.write(QStringLiteral("ftdial_2"), QStringList(10, QStringLiteral("english")), QStringLiteral("ENG"));
    tree.load();

    QCOMPARE(tree.catalogue.ftdial2(1, 7), QStringLiteral("english"));
    QCOMPARE(tree.catalogue.ftdial2(1, 8), QStringLiteral("deutsch"));
    QCOMPARE(tree.catalogue.ftdial2(12, 19), QStringLiteral("deutsch"));
}

// C00 exists in both languages, C01 only in German. After the switch C00 is replaced, while C01
// keeps its old text and its absence is reported.
void TestDialogTextFiles::missingFileKeepsPreviousLanguage()
{
    DialogTree tree;
    tree.write(QStringLiteral("C00"), withHeadings({numbered(11, QStringLiteral("L\u00E4nder"))}));
    tree.write(QStringLiteral("C01"), withHeadings({numbered(1, QStringLiteral("Firma w\u00E4hlen"))}));
    tree.write(QStringLiteral("C00"), withHeadings({numbered(11, QStringLiteral("Countries"))}),
               QStringLiteral("ENG"));
    tree.load();
    tree.useLanguage(QStringLiteral("ENG"));
    const QStringList problems = tree.load();

    QCOMPARE(tree.catalogue.text(u"C00", 11), QStringLiteral("Countries"));
    QCOMPARE(tree.catalogue.text(u"C01", 1), QStringLiteral("Firma w\u00E4hlen"));
    // The problem text starts with the full path in the platform's own separators, so the expected
    // one is built the same way.
    const QString missing = QDir::toNativeSeparators(
        tree.root.path(tree.filePath(QStringLiteral("C01"), QStringLiteral("ENG"))));
    QVERIFY2(problems.contains(missing + QStringLiteral(": file not found")),
             qPrintable(problems.join(u'\n')));
}

void TestDialogTextFiles::missingFilesAreListed()
{
    DialogTree tree;
    // One problem for each of the 48 blocks; a full load adds the field table file as the 49th,
    // and it comes last.
    QCOMPARE(ReadDialogBlocks(tree.state, tree.catalogue).size(), 48);
    // The search texts do not come from a file, so they are set even though no file was found.
    QCOMPARE(tree.catalogue.searchText(3), QStringLiteral("Suche"));
    const QStringList problems = tree.load();
    QCOMPARE(problems.size(), 49);
    QVERIFY(problems.first().contains(QStringLiteral("FTConfig.GER")));
    QVERIFY(problems.last().contains(QStringLiteral("fttable.GER")));
}

void TestDialogTextFiles::folderNamesMatchWithoutCase()
{
    DialogTree tree;
    // Folder and file names differ in case from those filePath builds; on a case-sensitive file
    // system they are found only if the lookup ignores case.
    tree.root.writeLines(QStringLiteral("qz_init/Dialog/ger/c00.ger"),
                         withHeadings({numbered(2, QStringLiteral("gefunden"))}));
    tree.load();
    QCOMPARE(tree.catalogue.text(u"C00", 2), QStringLiteral("gefunden"));
}

void TestDialogTextFiles::fieldTableDefaults()
{
    DialogTree tree;
    // The first index is the entry and the second the table. With a count of 2 only entries 0 to 2
    // are read, so this text at entry 3 lies just behind them and has to survive.
    tree.config.IndividualDialogZeile[3][1] = QStringLiteral("Firmentext");
    tree.write(QStringLiteral("fttable"),
               fieldTableFile(QStringLiteral("2"), 3, resultTexts(QStringLiteral("2"), 2)));
    tree.load();

    for (int k = 1; k <= 14; ++k) {
        // Each count is stored without the title: 2, although three lines were read.
        QCOMPARE(tree.config.IndividualDialogAnzahl[k], qint16(2));
        QCOMPARE(tree.catalogue.StandardDialogZeile[0][k], QStringLiteral("Titel %1").arg(k));
        QCOMPARE(tree.catalogue.StandardDialogZeile[2][k], QStringLiteral("Feld %1.2").arg(k));
        QCOMPARE(tree.config.IndividualDialogZeile[2][k], QStringLiteral("Feld %1.2").arg(k));
    }
    QCOMPARE(tree.config.IndividualDialogZeile[3][1], QStringLiteral("Firmentext"));
    QCOMPARE(tree.catalogue.StandardDialogZeile[3][1], QString());
    // Slot 22 of the same array holds the number of result texts.
    QCOMPARE(tree.config.IndividualDialogAnzahl[22], qint16(2));
    QCOMPARE(tree.catalogue.StandardErgebnisText[2], QStringLiteral("Ergebnis 2"));
    QCOMPARE(tree.catalogue.StandardErgebnisText[3], QString());
}

void TestDialogTextFiles::fieldTableCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("lines");       // lines written for table 3
    QTest::addColumn<int>("stored");      // IndividualDialogAnzahl[3]
    QTest::addColumn<int>("lastRead");    // last entry of table 3 read, -1: none
    // The title is read even when the count is 0, so one line belongs to the table and entry 0 is
    // filled.
    QTest::newRow("n = 0 holds the title only") << "0" << 1 << 0 << 0;
    QTest::newRow("n = 41") << "41" << 42 << 41 << 41;
    // Only entries 0 to 41 are kept, but the lines for 42 to 50 still have to be passed over, or
    // table 4 would start in the middle of them.
    QTest::newRow("n = 50 keeps to 41") << "50" << 51 << 41 << 41;
    // A negative count is stored as 0, but unlike a true 0 it reads no title either; the next
    // table starts directly after the count line.
    QTest::newRow("n = -3 reads no line") << "-3" << 0 << 0 << -1;
    // The count may be quoted and may have decimals: 2.6 becomes 3, while 2.5 goes to the even
    // neighbour 2.
    QTest::newRow("n rounded") << "\"2.6\"" << 4 << 3 << 3;
    QTest::newRow("n rounded, half to even") << "2.5" << 3 << 2 << 2;
}

void TestDialogTextFiles::fieldTableCounts()
{
    QFETCH(QString, count);
    QFETCH(int, lines);
    QFETCH(int, stored);
    QFETCH(int, lastRead);

    DialogTree tree;
    // Fills the whole column beforehand, so that an entry the load overwrote can be told from one
    // it left alone.
    for (int i = 0; i <= 41; ++i)
        tree.config.IndividualDialogZeile[i][3] = QStringLiteral("Firmentext");
    tree.write(QStringLiteral("fttable"), fieldTableFile(count, lines, resultTexts(QStringLiteral("1"), 1)));
    tree.load();

    QCOMPARE(tree.config.IndividualDialogAnzahl[3], qint16(stored));
    for (int i = 0; i <= 41; ++i) {
        // Expected standard text: empty behind the last entry read, the title at 0 and a numbered
        // field otherwise. With lastRead at -1 each entry is empty.
        const QString standard = i > lastRead ? QString()
                                 : i == 0     ? QStringLiteral("Titel 3")
                                              : QStringLiteral("Feld 3.%1").arg(i);
        QCOMPARE(tree.catalogue.StandardDialogZeile[i][3], standard);
        // The configuration gets the standard text only where a line was read; behind that the
        // company's own text stays.
        QCOMPARE(tree.config.IndividualDialogZeile[i][3],
                 i > lastRead ? QStringLiteral("Firmentext") : standard);
    }
    // The tables after it are read from their own lines.
    QCOMPARE(tree.catalogue.StandardDialogZeile[0][4], QStringLiteral("Titel 4"));
    QCOMPARE(tree.catalogue.StandardDialogZeile[2][14], QStringLiteral("Feld 14.2"));
    QCOMPARE(tree.catalogue.StandardErgebnisText[1], QStringLiteral("Ergebnis 1"));
}

void TestDialogTextFiles::resultTextCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("lastRead"); // 0: none
    QTest::newRow("n = 0") << "0" << 0 << 0 << 0;
    QTest::newRow("n = 3") << "3" << 3 << 3 << 3;
    QTest::newRow("n = 10") << "10" << 10 << 10 << 10;
    // Ten is the highest result text kept, so the count is cut to 10 as well and the last two
    // lines are dropped.
    QTest::newRow("n = 12 keeps to 10") << "12" << 12 << 10 << 10;
    // Two lines follow the negative count, and neither may be stored.
    QTest::newRow("n = -1 reads no line") << "-1" << 2 << 0 << 0;
}

void TestDialogTextFiles::resultTextCounts()
{
    QFETCH(QString, count);
    QFETCH(int, lines);
    QFETCH(int, stored);
    QFETCH(int, lastRead);

    DialogTree tree;
    tree.write(QStringLiteral("fttable"), fieldTableFile(QStringLiteral("2"), 3, resultTexts(count, lines)));
    tree.load();

    QCOMPARE(tree.config.IndividualDialogAnzahl[22], qint16(stored));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(tree.catalogue.StandardErgebnisText[i],
                 i <= lastRead ? QStringLiteral("Ergebnis %1").arg(i) : QString());
}

void TestDialogTextFiles::missingFieldTableKeepsTexts()
{
    DialogTree tree;
    tree.config.IndividualDialogAnzahl[5] = 7;
    tree.config.IndividualDialogZeile[0][5] = QStringLiteral("Kunststoffe");
    tree.catalogue.StandardDialogZeile[0][5] = QStringLiteral("Kunststoffe (Standard)");
    // Calls the field table reader alone, so the missing dialog blocks do not add their own
    // problems and exactly one is expected.
    const QStringList problems = ProblemTexts(ReadFieldTableDefaults(tree.state, tree.catalogue, tree.config));

    QCOMPARE(problems.size(), 1);
    const QString path = QDir::toNativeSeparators(tree.root.path(tree.filePath(QStringLiteral("fttable"))));
    QVERIFY2(problems.first().startsWith(path + QStringLiteral(": ")), qPrintable(problems.first()));
    // The count has to survive along with the texts; reset to 0 it would no longer match the
    // entries still held.
    QCOMPARE(tree.config.IndividualDialogAnzahl[5], qint16(7));
    QCOMPARE(tree.config.IndividualDialogZeile[0][5], QStringLiteral("Kunststoffe"));
    QCOMPARE(tree.catalogue.StandardDialogZeile[0][5], QStringLiteral("Kunststoffe (Standard)"));
}

void TestDialogTextFiles::veryLongLine()
{
    // Ten MiB in a single line, so a fixed line buffer or a length limit would cut the text or
    // lose the line that follows.
    const QByteArray longText(10 * 1024 * 1024, 'x');
    DialogTree tree;
    tree.writeBytes(QStringLiteral("C00"), "Kopf\r\nKopf\r\n001      " + longText + "\r\n002      danach\r\n");
    tree.load();
    QCOMPARE(tree.catalogue.text(u"C00", 1).size(), longText.size());
    QCOMPARE(tree.catalogue.text(u"C00", 2), QStringLiteral("danach"));
}

void TestDialogTextFiles::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray garbage(64 * 1024, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("only line ends") << QByteArray(4000, '\n');
    QTest::newRow("lone carriage returns") << QByteArray(4000, '\r');
    // Everything after the opening quote belongs to one item that has no end, so the reader has to
    // stop at the end of the file.
    QTest::newRow("unterminated quote") << "\"" + QByteArray(100000, ',');
    // In fttable the third line is the count of table 1, so 1E300 lands there, far beyond any
    // integer type. The other numbers lie outside or at the limits of 16 bits.
    QTest::newRow("huge counts") << QByteArray("x\r\nx\r\n1E300\r\nx\r\n99999\r\nx\r\n-32768\r\nx\r\n32767\r\n");
    // 600 lines, more than a numbered block reads, so bad numbers reach each block up to its last
    // line.
    QTest::newRow("numbers beyond every range") << QByteArray("999      a\r\n-99      b\r\n9E9      c\r\n").repeated(200);
}

// Every file of the language folder holds the same damaged bytes.
void TestDialogTextFiles::damagedFiles()
{
    QFETCH(QByteArray, bytes);

    DialogTree tree;
    for (const DialogBlockLayout &block : DialogTextCatalogue::blocks())
        tree.writeBytes(QString(block.key), bytes);
    tree.writeBytes(QStringLiteral("fttable"), bytes);
    // Every file exists, and damaged content alone is not a reported problem, so the list has to
    // be empty.
    QCOMPARE(tree.load(), QStringList());

    // Whatever the bytes say, a stored count has to stay within the entries that exist: 41 for a
    // field table and 10 for the result texts.
    for (int k = 1; k <= 14; ++k)
        QVERIFY(tree.config.IndividualDialogAnzahl[k] >= 0 && tree.config.IndividualDialogAnzahl[k] <= 41);
    QVERIFY(tree.config.IndividualDialogAnzahl[22] >= 0 && tree.config.IndividualDialogAnzahl[22] <= 10);
    QCOMPARE(tree.catalogue.searchText(2), QStringLiteral("DatenQuelle: "));
}

QTEST_GUILESS_MAIN(TestDialogTextFiles)
#include "tst_dialogtextfiles.moc"
