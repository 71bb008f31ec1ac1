/*
 * Tests the choice of a firm folder by index and the reading and writing of folder.cfg, a text
 * file of 26 lines whose values are found by line position. The file tests point a ProgramState at
 * a TestDataRoot, put a file there or let the writer make one, and then compare the state, the raw
 * bytes or the reported problems. An empty list from ProblemTexts or an empty string from
 * FailureText stands for success. The layout is held once in the helpers at the top, so a change
 * to the line order has to be made there and in the byte-exact test. No state is shared between
 * tests, so they can run in any order.
 */
#include "common/foldertable.h"

#include "common/windows1252.h"
#include "testdataroot.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// Relative to the data root and written with a forward slash; tests that look for the full path in
// a message convert it with toNativeSeparators first.
const QString kFolderCfg = QStringLiteral("QZ_INIT/folder.cfg");

// A complete folder.cfg as the suite writes it, language ".GER", no descriptions,
// every flag 0.
QStringList folderLines()
{
    QStringList lines{
        QStringLiteral("---------------- TARVIN\u00AE-Basic-Configuration -----------"),
        QStringLiteral("---------------- Dialogsprache / Dialog language (.GER / .ENG)"),
        QStringLiteral(".GER"),
        QStringLiteral("---------------- TARVIN\u00AE : folder description : Firm01-Firm10 -----------"),
    };
    // The number is padded to two digits, so folder 1 gives "folder 01: " and folder 10 gives
    // "folder 10: ". The prefix is therefore eleven characters for all ten folders, blank
    // included, which is the length the reader cuts off.
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("folder %1: ").arg(i, 2, 10, QLatin1Char('0'));
    lines << QStringLiteral("---------------- TARVIN\u00AE : folder activation : 01-10 --------------");
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("\"0\"");
    lines << QStringLiteral("---------------- END -----------");
    return lines;
}

// Line numbers of the layout, counted from 1.
int descriptionLine(int folder) { return 4 + folder; }
// Folder 2 gives 17, the number expected in the message of readFlagOutOfRangeKeepsValue. Subtract
// 1 when indexing a QStringList with these results.
int flagLine(int folder) { return 15 + folder; }

// Sets the data root alone; the other members keep their defaults, so a test has to preset
// whatever it wants to see overwritten or kept.
ProgramState stateWithRoot(const TestDataRoot &root)
{
    ProgramState state;
    state.DataRoot = root.dataRoot();
    return state;
}

// Descriptions "keep 1".."keep 10" and every flag 1, to see what a read leaves alone.
void presetValues(ProgramState &state)
{
    // Folders count from 1. Both presets differ from what folderLines() holds (empty text, flag
    // 0), so a value that was read can be told from one that was left alone.
    for (int i = 1; i <= 10; ++i) {
        state.FolderDescription[i] = QStringLiteral("keep %1").arg(i);
        state.FolderActive[i] = 1;
    }
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming one of a pair without the other leaves the test without
// data.
class TestFolderTable : public QObject
{
    Q_OBJECT

private slots:
    void selectFirmFolder_data();
    void selectFirmFolder();
    void captionHasTwoBlanksAroundTheBar();
    void firmFolderTableNames_data();
    void firmFolderTableNames();

    void pathInTheSuitesForm();
    void writeIsByteExact();
    void writeReplacesLineBreaks_data();
    void writeReplacesLineBreaks();
    void writeWithoutInitFolderFails();
    void writeReadWriteIsStable();

    void readDescription_data();
    void readDescription();
    void readFlag_data();
    void readFlag();
    void readFlagOutOfRangeKeepsValue();
    void readMissingFile();
    void readShortFile_data();
    void readShortFile();
    void readTenMegabyteLine();
    void readGarbageWithoutLineEnds();
    void readGarbageThenWriteKeepsStructure();
    void bytesParseWithoutAFile();
};

void TestFolderTable::selectFirmFolder_data()
{
    // The names given here are looked up as strings by QFETCH and QTEST, and the types must match
    // too. "index" is the value before the call, "selected" the value expected in the state
    // afterwards.
    QTest::addColumn<QString>("dataRoot");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("folderPath");
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("document");

    const QString root = QStringLiteral("D:\\Kalkulation\\");
    QTest::newRow("sample folder") << root << 1 << 1 << "D:\\Kalkulation\\QZ_SAMPLES"
                                   << "D:\\Kalkulation\\QZ_SAMPLES\\BRESOLFT_SAMPLES.MDB"
                                   << "D:\\Kalkulation\\QZ_SAMPLES\\QZ_PROJECTS_SAMPLES.MDB"
                                   << "D:\\Kalkulation\\QZ_SAMPLES\\TARVIN_SAMPLES_DMS.MDB";
    // Index 1 is the sample folder, so firm n sits at index n + 1: index 2 is FIRM01 and index 11
    // is FIRM10. The document database of a firm ends in lower-case ".mdb" while the sample one
    // ends in ".MDB"; the comparison is case-sensitive, so the difference has to stay.
    QTest::newRow("first firm") << root << 2 << 2 << "D:\\Kalkulation\\QZ_FIRM01"
                                << "D:\\Kalkulation\\QZ_FIRM01\\BRESOLFT_FIRM01.MDB"
                                << "D:\\Kalkulation\\QZ_FIRM01\\QZ_PROJECTS_FIRM01.MDB"
                                << "D:\\Kalkulation\\QZ_FIRM01\\TARVIN_FIRM01_DMS.mdb";
    QTest::newRow("second firm") << root << 3 << 3 << "D:\\Kalkulation\\QZ_FIRM02"
                                 << "D:\\Kalkulation\\QZ_FIRM02\\BRESOLFT_FIRM02.MDB"
                                 << "D:\\Kalkulation\\QZ_FIRM02\\QZ_PROJECTS_FIRM02.MDB"
                                 << "D:\\Kalkulation\\QZ_FIRM02\\TARVIN_FIRM02_DMS.mdb";
    QTest::newRow("last firm") << root << 11 << 11 << "D:\\Kalkulation\\QZ_FIRM10"
                               << "D:\\Kalkulation\\QZ_FIRM10\\BRESOLFT_FIRM10.MDB"
                               << "D:\\Kalkulation\\QZ_FIRM10\\QZ_PROJECTS_FIRM10.MDB"
                               << "D:\\Kalkulation\\QZ_FIRM10\\TARVIN_FIRM10_DMS.mdb";
    // An index outside 1 to 11 falls back to index 2, so these rows share the results of the first
    // firm.
    const QStringList firm01{"D:\\Kalkulation\\QZ_FIRM01", "D:\\Kalkulation\\QZ_FIRM01\\BRESOLFT_FIRM01.MDB",
                             "D:\\Kalkulation\\QZ_FIRM01\\QZ_PROJECTS_FIRM01.MDB",
                             "D:\\Kalkulation\\QZ_FIRM01\\TARVIN_FIRM01_DMS.mdb"};
    // 0 and 12 lie directly outside the valid range; 32767 is the largest qint16, so the cast in
    // the test passes all four through unchanged.
    for (const int wrong : {0, 12, -1, 32767}) {
        QTest::addRow("index %d", wrong) << root << wrong << 2 << firm01[0] << firm01[1] << firm01[2]
                                         << firm01[3];
    }
    // The backslash after the data root belongs to the root itself. With an empty root the paths
    // start at the folder name, without a leading separator.
    QTest::newRow("empty data root") << QString() << 2 << 2 << "QZ_FIRM01" << "QZ_FIRM01\\BRESOLFT_FIRM01.MDB"
                                     << "QZ_FIRM01\\QZ_PROJECTS_FIRM01.MDB"
                                     << "QZ_FIRM01\\TARVIN_FIRM01_DMS.mdb";
}

void TestFolderTable::selectFirmFolder()
{
    QFETCH(QString, dataRoot);
    QFETCH(int, index);
    QFETCH(int, selected);
    ProgramState state;
    state.DataRoot = dataRoot;
    // The index is both input and output: SelectFirmFolder writes the corrected value back, so a
    // wrong 12 is read as 2 afterwards.
    state.FirmFolderIndex = qint16(index);

    SelectFirmFolder(state);

    QCOMPARE(state.FirmFolderIndex, qint16(selected));
    QTEST(state.FirmFolderPath, "folderPath");
    QTEST(state.MasterDatabase, "master");
    QTEST(state.ProjectDatabase, "project");
    QTEST(state.DocumentDatabase, "document");
}

void TestFolderTable::captionHasTwoBlanksAroundTheBar()
{
    ProgramState state;
    state.FirmFolderIndex = 2;
    SelectFirmFolder(state);
    // The prefix ends in one blank of its own, while the caption has two on either side of the
    // bar. A trimmed prefix would break both comparisons.
    QCOMPARE(state.TitlePrefix, QStringLiteral("TARVIN\u00AE/BRESOL-FT-CFG 2.99.13 "));
    QCOMPARE(state.MainWindowCaption, QStringLiteral("TARVIN\u00AE/BRESOL-FT-CFG 2.99.13  |  QZ_FIRM01"));

    // The same state is used again, so this also shows that a second selection replaces the
    // caption and does not append to it.
    state.FirmFolderIndex = 1;
    SelectFirmFolder(state);
    QCOMPARE(state.MainWindowCaption, QStringLiteral("TARVIN\u00AE/BRESOL-FT-CFG 2.99.13  |  QZ_SAMPLES"));
}

void TestFolderTable::firmFolderTableNames_data()
{
    QTest::addColumn<int>("index");
    // Starts at 3 because indexes 1 and 2 are spelled out in full in selectFirmFolder_data.
    for (int index = 3; index <= 11; ++index)
        QTest::addRow("index %d", index) << index;
}

// Folders 2..10 follow the pattern of the table; check each row against it.
void TestFolderTable::firmFolderTableNames()
{
    QFETCH(int, index);
    // Index 3 gives "02" and index 11 gives "10"; the padding keeps the names at two digits.
    const QString nn = QStringLiteral("%1").arg(index - 1, 2, 10, QLatin1Char('0'));
    const FirmFolder &folder = FirmFolderTable()[index];
    QCOMPARE(folder.FolderName, "QZ_FIRM" + nn);
    QCOMPARE(folder.MasterDatabase, "BRESOLFT_FIRM" + nn + ".MDB");
    QCOMPARE(folder.ProjectDatabase, "QZ_PROJECTS_FIRM" + nn + ".MDB");
    QCOMPARE(folder.DocumentDatabase, "TARVIN_FIRM" + nn + "_DMS.mdb");
    // The caption part carries a leading blank that the folder name does not have.
    QCOMPARE(folder.CaptionPart, " QZ_FIRM" + nn);
}

void TestFolderTable::pathInTheSuitesForm()
{
    ProgramState state;
    state.DataRoot = QStringLiteral("D:\\Kalkulation\\");
    QCOMPARE(FolderTablePath(state), QStringLiteral("D:\\Kalkulation\\QZ_INIT\\folder.cfg"));
}

void TestFolderTable::writeIsByteExact()
{
    TestDataRoot root;
    // The writer does not create QZ_INIT, as writeWithoutInitFolderFails shows, so it has to exist
    // before the call.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    ProgramState state = stateWithRoot(root);
    state.LanguageSuffix = QStringLiteral(".ENG");
    // Folders 1 and 10 are the two ends of both blocks, so a loop that is off by one at either end
    // changes the bytes.
    state.FolderDescription[1] = QStringLiteral("Muster GmbH");
    state.FolderDescription[2] = QStringLiteral("Werk S\u00FCd");
    state.FolderDescription[10] = QStringLiteral("Lager, \"alt\"");
    state.FolderActive[1] = 1;
    state.FolderActive[10] = 1;

    QCOMPARE(FailureText(WriteFolderTable(state)), QString());

    // The file is Windows-1252: the registered sign is the single byte AE and the u-umlaut the
    // single byte FC. The literal is split after \xFC because a hex escape takes in all hex digits
    // that follow, and the "d" of "Süd" would become part of it. Empty descriptions keep the blank
    // after the colon, and quotes inside a description are written as they are, without doubling.
    const QByteArray expected =
        "---------------- TARVIN\xAE-Basic-Configuration -----------\r\n"
        "---------------- Dialogsprache / Dialog language (.GER / .ENG)\r\n"
        ".ENG\r\n"
        "---------------- TARVIN\xAE : folder description : Firm01-Firm10 -----------\r\n"
        "folder 01: Muster GmbH\r\n"
        "folder 02: Werk S\xFC" "d\r\n"
        "folder 03: \r\n"
        "folder 04: \r\n"
        "folder 05: \r\n"
        "folder 06: \r\n"
        "folder 07: \r\n"
        "folder 08: \r\n"
        "folder 09: \r\n"
        "folder 10: Lager, \"alt\"\r\n"
        "---------------- TARVIN\xAE : folder activation : 01-10 --------------\r\n"
        "\"1\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"0\"\r\n"
        "\"1\"\r\n"
        "---------------- END -----------\r\n";
    QCOMPARE(root.readBytes(kFolderCfg), expected);
}

void TestFolderTable::writeReplacesLineBreaks_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("written");
    // CR LF counts as one break and gives one blank.
    QTest::newRow("CR LF") << "Werk\r\nS\u00FCd" << "Werk S\u00FCd";
    QTest::newRow("LF") << "Werk\nNord" << "Werk Nord";
    QTest::newRow("CR") << "Werk\rOst" << "Werk Ost";
    // Blanks are not merged: two breaks leave two. The row below shows that a trailing break
    // leaves a trailing blank, so nothing is trimmed either.
    QTest::newRow("two breaks") << "a\r\n\r\nb" << "a  b";
    QTest::newRow("trailing break") << "West\n" << "West ";
}

void TestFolderTable::writeReplacesLineBreaks()
{
    QFETCH(QString, description);
    QFETCH(QString, written);
    TestDataRoot root;
    // Provides the QZ_INIT folder, and an older file that the write has to replace completely.
    root.writeLines(kFolderCfg, folderLines());
    ProgramState state = stateWithRoot(root);
    state.FolderDescription[3] = description;
    state.FolderActive[4] = 1;

    QCOMPARE(FailureText(WriteFolderTable(state)), QString());

    const QStringList lines = root.readLines(kFolderCfg);
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines[descriptionLine(3) - 1], QStringLiteral("folder 03: ") + written);
    ProgramState reread = stateWithRoot(root);
    QCOMPARE(ProblemTexts(ReadFolderTable(reread)), QStringList());
    QCOMPARE(reread.FolderDescription[3], written);
    QCOMPARE(reread.FolderActive[4], qint16(1));
}

void TestFolderTable::writeWithoutInitFolderFails()
{
    TestDataRoot root;
    ProgramState state = stateWithRoot(root);
    const QString error = FailureText(WriteFolderTable(state));
    // The message has to name the full path in native form, so the user can see which file could
    // not be written.
    QVERIFY2(error.contains(QDir::toNativeSeparators(root.path(kFolderCfg))), qPrintable(error));
    QVERIFY(!QFileInfo::exists(root.path(kFolderCfg)));
}

void TestFolderTable::writeReadWriteIsStable()
{
    TestDataRoot root;
    root.writeLines(kFolderCfg, folderLines());
    ProgramState state = stateWithRoot(root);
    state.LanguageSuffix = QStringLiteral(".ENG");
    // Chosen to survive a round trip: commas, inner quotes, characters beyond ASCII such as the
    // euro sign, an empty text, outer blanks, and a text that itself looks like a prefix, of which
    // the reader must cut only the first one. None begins with a quote, since the reader strips an
    // outer quote and the text would come back changed.
    const QStringList descriptions{QStringLiteral("Muster GmbH, Werk 2"), QStringLiteral("Werk \"Nord\" alt"),
                                   QStringLiteral("Werk S\u00FCd"), QStringLiteral("\u00C4u\u00DFeres \u00B0 \u20AC"),
                                   QString(), QStringLiteral(" leading and trailing blanks "),
                                   QStringLiteral("a,b,\"c"), QStringLiteral("x"), QStringLiteral("folder 99: y"),
                                   QStringLiteral("Ende")};
    for (int i = 1; i <= 10; ++i) {
        state.FolderDescription[i] = descriptions[i - 1];
        state.FolderActive[i] = qint16(i % 2);
    }
    QCOMPARE(FailureText(WriteFolderTable(state)), QString());
    const QByteArray first = root.readBytes(kFolderCfg);

    ProgramState reread = stateWithRoot(root);
    QCOMPARE(ProblemTexts(ReadFolderTable(reread)), QStringList());
    QCOMPARE(reread.LanguageSuffix, state.LanguageSuffix);
    QVERIFY(reread.FolderDescription == state.FolderDescription);
    QVERIFY(reread.FolderActive == state.FolderActive);

    // Writes from the state that was read, not from the first one, so a loss in either direction
    // shows up as a difference in the bytes.
    QCOMPARE(FailureText(WriteFolderTable(reread)), QString());
    QCOMPARE(root.readBytes(kFolderCfg), first);
}

void TestFolderTable::readDescription_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("description");
    QTest::newRow("umlaut") << 3 << "folder 03: Werk S\u00FCd" << "Werk S\u00FCd";
    QTest::newRow("comma") << 1 << "folder 01: Muster GmbH, Werk 2" << "Muster GmbH, Werk 2";
    QTest::newRow("inner quote") << 2 << "folder 02: Werk \"Nord\" alt" << "Werk \"Nord\" alt";
    QTest::newRow("quoted") << 4 << "folder 04: \"Lager\"" << "Lager";
    // One quote is taken off at each end, so of two pairs the inner one remains.
    QTest::newRow("one quote pair only") << 5 << "folder 05: \"\"Lager\"\"" << "\"Lager\"";
    // The leading quote goes even when no closing one follows.
    QTest::newRow("leading quote only") << 6 << "folder 06: \"Lager" << "Lager";
    QTest::newRow("exactly the prefix") << 7 << "folder 07: " << "";
    // The prefix is cut by length and its text is not checked: "12345678901" goes and "Rest"
    // stays.
    QTest::newRow("any eleven characters") << 8 << "12345678901Rest" << "Rest";
    // With nine characters there is no full prefix to cut, so the whole line is the description.
    // The next row shows that outer quotes are still removed from such a line.
    QTest::newRow("shorter than eleven") << 9 << "Lager Ost" << "Lager Ost";
    QTest::newRow("short and quoted") << 10 << "\"Ost\"" << "Ost";
    QTest::newRow("empty line") << 10 << "" << "";
    QTest::newRow("trailing blanks kept") << 1 << "folder 01: West  " << "West  ";
}

void TestFolderTable::readDescription()
{
    QFETCH(int, folder);
    QFETCH(QString, line);
    TestDataRoot root;
    QStringList lines = folderLines();
    // Replaces one line and keeps the count, so the other values stay on their lines.
    lines[descriptionLine(folder) - 1] = line;
    root.writeLines(kFolderCfg, lines);
    ProgramState state = stateWithRoot(root);
    // Without the presets, the rows that expect an empty description would pass even if nothing
    // had been read.
    presetValues(state);

    QCOMPARE(ProblemTexts(ReadFolderTable(state)), QStringList());

    QTEST(state.FolderDescription[folder], "description");
    QCOMPARE(state.LanguageSuffix, QStringLiteral(".GER"));
    // Picks a folder other than the one under test. Its line is empty after the prefix, so "keep"
    // must have been overwritten with an empty text.
    const int other = folder == 1 ? 2 : 1;
    QCOMPARE(state.FolderDescription[other], QString());
}

void TestFolderTable::readFlag_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("flag");
    QTest::newRow("quoted one") << "\"1\"" << 1;
    QTest::newRow("quoted zero") << "\"0\"" << 0;
    QTest::newRow("bare one") << "1" << 1;
    QTest::newRow("blanks inside the quotes") << "\" 1 \"" << 1;
    // 2.5 lies halfway and goes to the even 2, while 3.5 in the next row goes to 4. Rounding
    // halves upwards would give 3 here.
    QTest::newRow("half rounds to even") << "\"2.5\"" << 2;
    QTest::newRow("half rounds up to even") << "\"3.5\"" << 4;
    QTest::newRow("digits up to the first invalid character") << "\"1x\"" << 1;
    // The comma ends the number and is not a decimal separator; read as 1.5 it would round to 2.
    QTest::newRow("comma inside the quotes") << "\"1,5\"" << 1;
    // Text without a leading number, like an empty line, gives 0 and is not reported as a problem.
    QTest::newRow("text") << "\"ja\"" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestFolderTable::readFlag()
{
    QFETCH(QString, line);
    TestDataRoot root;
    QStringList lines = folderLines();
    lines[flagLine(5) - 1] = line;
    // The neighbour below gets 1 and the one above stays 0, so a flag read from the wrong line
    // shows up in one of the two checks at the end.
    lines[flagLine(6) - 1] = QStringLiteral("\"1\"");
    root.writeLines(kFolderCfg, lines);
    ProgramState state = stateWithRoot(root);
    presetValues(state);

    QCOMPARE(ProblemTexts(ReadFolderTable(state)), QStringList());

    // QTEST needs the type of the column, which is int, while the state holds a qint16.
    QTEST(int(state.FolderActive[5]), "flag");
    QCOMPARE(state.FolderActive[4], qint16(0));
    QCOMPARE(state.FolderActive[6], qint16(1));
}

void TestFolderTable::readFlagOutOfRangeKeepsValue()
{
    TestDataRoot root;
    QStringList lines = folderLines();
    // Larger than 32767, the maximum of the qint16 the flag is stored in.
    lines[flagLine(2) - 1] = QStringLiteral("\"40000\"");
    root.writeLines(kFolderCfg, lines);
    ProgramState state = stateWithRoot(root);
    presetValues(state);

    const QStringList problems = ProblemTexts(ReadFolderTable(state));

    // The value from before the read stays. The flags on both sides are read as 0, so one bad line
    // does not stop the reading.
    QCOMPARE(state.FolderActive[2], qint16(1));
    QCOMPARE(state.FolderActive[1], qint16(0));
    QCOMPARE(state.FolderActive[3], qint16(0));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(QDir::toNativeSeparators(root.path(kFolderCfg))), qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(QStringLiteral("line 17")), qPrintable(problems[0]));
}

void TestFolderTable::readMissingFile()
{
    TestDataRoot root;
    ProgramState state = stateWithRoot(root);
    state.LanguageSuffix = QStringLiteral(".ENG");
    presetValues(state);
    // Copied after the presets and before the read, so the comparison below covers all
    // descriptions and flags at once.
    const ProgramState before = state;

    const QStringList problems = ProblemTexts(ReadFolderTable(state));

    // The language is cleared even though there is no file, unlike the descriptions and flags,
    // which keep their values. A caller has to be ready for an empty suffix after a failed read.
    QCOMPARE(state.LanguageSuffix, QString());
    QVERIFY(state.FolderDescription == before.FolderDescription);
    QVERIFY(state.FolderActive == before.FolderActive);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].startsWith(QDir::toNativeSeparators(root.path(kFolderCfg)) + QStringLiteral(": ")),
             qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(QStringLiteral("not found")), qPrintable(problems[0]));
}

void TestFolderTable::readShortFile_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("descriptionsRead");
    QTest::addColumn<int>("flagsRead");
    QTest::newRow("empty file") << 0 << "" << 0 << 0;
    QTest::newRow("ends before the language") << 2 << "" << 0 << 0;
    QTest::newRow("ends after the language") << 3 << ".ENG" << 0 << 0;
    QTest::newRow("ends inside the descriptions") << 7 << ".ENG" << 3 << 0;
    QTest::newRow("ends inside the flags") << 18 << ".ENG" << 10 << 3;
    // All values have been read here, yet the missing closing line is still reported.
    QTest::newRow("ends before the last line") << 25 << ".ENG" << 10 << 10;
}

// Every folder gets description "new i" and flag 0 in the file; what the file
// does not reach keeps "keep i" and flag 1.
void TestFolderTable::readShortFile()
{
    QFETCH(int, lineCount);
    QFETCH(int, descriptionsRead);
    QFETCH(int, flagsRead);
    QStringList lines = folderLines();
    lines[2] = QStringLiteral(".ENG");
    for (int i = 1; i <= 10; ++i)
        lines[descriptionLine(i) - 1] = QStringLiteral("folder %1: new %2").arg(i, 2, 10, QLatin1Char('0')).arg(i);
    TestDataRoot root;
    root.writeLines(kFolderCfg, lines.mid(0, lineCount));
    ProgramState state = stateWithRoot(root);
    // A suffix that is in none of the files, so the rows expecting an empty language show that the
    // old one was cleared.
    state.LanguageSuffix = QStringLiteral(".XXX");
    presetValues(state);

    const QStringList problems = ProblemTexts(ReadFolderTable(state));

    QTEST(state.LanguageSuffix, "language");
    for (int i = 1; i <= 10; ++i) {
        const QString expected = (i <= descriptionsRead ? QStringLiteral("new %1") : QStringLiteral("keep %1")).arg(i);
        QCOMPARE(state.FolderDescription[i], expected);
        QCOMPARE(state.FolderActive[i], qint16(i <= flagsRead ? 0 : 1));
    }
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].startsWith(QDir::toNativeSeparators(root.path(kFolderCfg))), qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(QStringLiteral("ends before line %1;").arg(lineCount + 1)), qPrintable(problems[0]));
}

void TestFolderTable::readTenMegabyteLine()
{
    QStringList lines = folderLines();
    const QString huge = QString(10 * 1024 * 1024, QLatin1Char('x'));
    // The huge line comes before the other values, so description 2 and flag 1 are right only if
    // it was consumed as exactly one line, without being cut or split.
    lines[descriptionLine(1) - 1] = QStringLiteral("folder 01: ") + huge;
    lines[descriptionLine(2) - 1] = QStringLiteral("folder 02: Werk 2");
    lines[flagLine(1) - 1] = QStringLiteral("\"1\"");
    TestDataRoot root;
    root.writeLines(kFolderCfg, lines);
    ProgramState state = stateWithRoot(root);

    QCOMPARE(ProblemTexts(ReadFolderTable(state)), QStringList());

    QCOMPARE(state.FolderDescription[1].size(), huge.size());
    // QVERIFY reports just the expression on a failure, where QCOMPARE would format both texts of
    // ten million characters.
    QVERIFY(state.FolderDescription[1] == huge);
    QCOMPARE(state.FolderDescription[2], QStringLiteral("Werk 2"));
    QCOMPARE(state.FolderActive[1], qint16(1));
}

void TestFolderTable::readGarbageWithoutLineEnds()
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    QByteArray garbage(64 * 1024, '\0');
    for (char &byte : garbage) {
        // Draws again on CR or LF. A single one of them would split the garbage into two lines,
        // and the message expected below would name a later line.
        do
            byte = char(random.bounded(256));
        while (byte == '\r' || byte == '\n');
    }
    TestDataRoot root;
    root.writeBytes(kFolderCfg, garbage);
    ProgramState state = stateWithRoot(root);
    state.LanguageSuffix = QStringLiteral(".ENG");
    presetValues(state);
    const ProgramState before = state;

    const QStringList problems = ProblemTexts(ReadFolderTable(state));

    // The garbage is one long first line; nothing after it exists.
    QCOMPARE(state.LanguageSuffix, QString());
    QVERIFY(state.FolderDescription == before.FolderDescription);
    QVERIFY(state.FolderActive == before.FolderActive);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(QStringLiteral("ends before line 2;")), qPrintable(problems[0]));
}

// Whatever a damaged file gives, the table written from it has its 26 lines with
// the flags in their quoted form.
void TestFolderTable::readGarbageThenWriteKeepsStructure()
{
    // Line breaks are allowed here, so the reader gets many lines of arbitrary length and content
    // in the places of the values.
    QRandomGenerator random(815);
    QByteArray garbage(8 * 1024, '\0');
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    TestDataRoot root;
    root.writeBytes(kFolderCfg, garbage);
    ProgramState state = stateWithRoot(root);

    // The returned problems depend on the garbage and are not checked; what counts is the file
    // written from the resulting state.
    ReadFolderTable(state);
    QCOMPARE(FailureText(WriteFolderTable(state)), QString());

    const QStringList lines = root.readLines(kFolderCfg);
    QCOMPARE(lines.size(), 26);
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(lines[descriptionLine(i) - 1].startsWith(QStringLiteral("folder %1: ").arg(i, 2, 10, QLatin1Char('0'))));
        // Compared with the state and not with 0 or 1, because a damaged line can leave another
        // number in the flag, and the writer puts it out as it is.
        QCOMPARE(lines[flagLine(i) - 1], QStringLiteral("\"%1\"").arg(state.FolderActive[i]));
    }
    QCOMPARE(lines[25], QStringLiteral("---------------- END -----------"));
}

// The reading on the bytes alone, as a fuzz target does it, takes what the writer
// made and names the file it is given.
void TestFolderTable::bytesParseWithoutAFile()
{
    // No data root is set, and the path below serves only as the name put into messages.
    ProgramState written;
    written.LanguageSuffix = kEnglishSuffix;
    written.FolderDescription[3] = QStringLiteral("Werk S\u00FCd");
    written.FolderActive[3] = 1;
    const QByteArray bytes = FolderTableBytes(written);
    const QString path = QStringLiteral("X:\\QZ_INIT\\folder.cfg");

    ProgramState parsed;
    QCOMPARE(ProblemTexts(ParseFolderTable(bytes, path, parsed)), QStringList());
    QCOMPARE(parsed.LanguageSuffix, written.LanguageSuffix);
    QVERIFY(parsed.FolderDescription == written.FolderDescription);
    QVERIFY(parsed.FolderActive == written.FolderActive);

    const QByteArray headings = bytes.left(bytes.indexOf("folder 01"));
    QCOMPARE(ProblemTexts(ParseFolderTable(headings, path, parsed)),
             QStringList{path + QStringLiteral(": the file ends before line 5; the values from there on were not read")});
}

// Provides a main() with a QCoreApplication, so no display is needed. The include after it brings
// in the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestFolderTable)
#include "tst_foldertable.moc"
