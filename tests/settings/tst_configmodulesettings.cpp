/*
 * Exercises reading and writing of QZ_INIT/USER/config.cfi, a text file of fixed layout in which a
 * value is known solely by its line number. The helpers build the 1022 lines and a matching
 * settings object, and the tests change single lines or fields of these. A typical test puts a
 * file into a fresh TestDataRoot, points a ProgramState at it, reads, and checks the settings, the
 * reported problems and at times the file written back. Layout, line numbers and expected values
 * must stay in step, since one line inserted or dropped shifts the meaning of those after it.
 */
#include "settings/configmodulesettings.h"

#include "testdataroot.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// Relative to the data root and with forward slashes. Tests that look for the path in a message
// first convert it with QDir::toNativeSeparators.
const QString kConfigCfi = QStringLiteral("QZ_INIT/USER/config.cfi");

// Line numbers of the layout, counted from 1.
constexpr int kGridFontSizeLine = 4;
constexpr int kEditModeLine = 6;
constexpr int kBackgroundFlagLine = 8;
constexpr int kWindowArrangementLine = 10;
constexpr int kPdfProgramPathLine = 12;
int tableHeadingLine(int table) { return 14 + (table - 1) * 62; }
int tableNumberLine(int table) { return tableHeadingLine(table) + 1; }
int widthLine(int table, int column) { return tableHeadingLine(table) + 2 + (column - 1) * 2; }
int positionLine(int table, int column) { return widthLine(table, column) + 1; }
int autowertLine(int index) { return 1006 + index; }

// The values that reading puts in place of a zero. The array counts from 0 but Autowerte from 1,
// so Autowerte[i] belongs to kDefaults[i - 1].
const float kDefaults[] = {12, 8, 6, 4, 2, 1700, 3400, 5100, 6000, 7000, 8.5f, 3.5f, 3.1f, 0.09f, 3.4f};
// The same fifteen values in the same order, as they are written to the file: in quotes, with a
// decimal point and no zero before it, so 0.09f becomes ".09". Change both arrays together.
const char *const kDefaultLines[] = {"\"12\"", "\"8\"", "\"6\"", "\"4\"", "\"2\"", "\"1700\"", "\"3400\"",
                                     "\"5100\"", "\"6000\"", "\"7000\"", "\"8.5\"", "\"3.5\"", "\"3.1\"",
                                     "\".09\"", "\"3.4\""};

// The 1022 lines of config.cfi with every value "0" and an empty PDF program path.
QStringList settingsLines()
{
    QStringList lines{
        QStringLiteral("TARVIN\u00AE/BRESOL-FT - Setup - Konfigurations-Modul"),
        QStringLiteral("2017_12_09"),
        QStringLiteral("-------- Schriftgroesse in den Tabellen"),
        QStringLiteral("\"0\""),
        QStringLiteral("-------- Tabellen-EditierMode"),
        QStringLiteral("\"0\""),
        QStringLiteral("-------- Hintergrundfarbe ein=0/aus(grau)=1"),
        QStringLiteral("\"0\""),
        QStringLiteral("-------- Fensteranordnung aus=0/oben links=1/maximal=2"),
        QStringLiteral("\"0\""),
        QStringLiteral("-------- Acrobat-Pfad"),
        QString(),
        QStringLiteral("-------- Individuelles Layout der DB-Tabellen (Breite, Position, Splitter)---------"),
    };
    for (int table = 1; table <= 16; ++table) {
        lines << QStringLiteral("--------  Tabelle ( %1) ----------").arg(table);
        // 61 values are the table number plus 30 times width and position. With the heading that
        // makes the 62 lines that tableHeadingLine() reckons with.
        for (int value = 0; value < 61; ++value)
            lines << QStringLiteral("\"0\"");
    }
    lines << QStringLiteral("-------- C310 - Autowerte ---------");
    for (int i = 1; i <= 15; ++i)
        lines << QStringLiteral("\"0\"");
    // The sum is 13 + 16 * 62 + 1 + 15 + 1 = 1022 lines.
    lines << QStringLiteral("-------- E N D -------------");
    return lines;
}

// Takes the line number counted from 1 and turns it into a list index. The line must already
// exist, because this replaces text and never lengthens the list.
void setLine(QStringList &lines, int line, const QString &text) { lines[line - 1] = text; }
QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Sets the data root alone; the other members keep their start values, so a test that needs a
// different one sets it afterwards.
ProgramState stateWithRoot(const TestDataRoot &root)
{
    ProgramState state;
    state.DataRoot = root.dataRoot();
    return state;
}

// Settings in which every value differs from its neighbours and from the start values.
ConfigModuleSettings variedSettings()
{
    ConfigModuleSettings settings;
    settings.GridFontSize = 1;
    // Reading forces the edit mode to 2 and the background flag to 1. With other values here, the
    // tests that compare reread settings with these as a whole would fail.
    settings.EditMode = 2;
    settings.BackgroundFlag = 1;
    settings.WindowArrangement = 1;
    settings.PdfProgramPath = QStringLiteral("C:\\Programme\\Adobe\\Acrobat Reader\\AcroRd32.exe");
    for (int t = 1; t <= 16; ++t) {
        settings.TabellenLayout[t].Number = t;
        for (int c = 1; c <= 30; ++c) {
            // Widths run from 101 for table 1, column 1 to 1630 for table 16, column 30, and no
            // two are equal, so a width written to the wrong table or column shows up.
            settings.TabellenLayout[t].Columns[c].Width = 100 * t + c;
            settings.TabellenLayout[t].Columns[c].Position = qint16(c);
        }
    }
    // None of the defaults is zero, so these values pass through a read without being replaced.
    for (int i = 1; i <= 15; ++i)
        settings.Autowerte[i] = kDefaults[i - 1];
    return settings;
}

// The lines that variedSettings() gives.
QStringList variedLines()
{
    // Must follow variedSettings() field by field: a value changed there needs the same change
    // here.
    QStringList lines = settingsLines();
    setLine(lines, kGridFontSizeLine, QStringLiteral("\"1\""));
    setLine(lines, kEditModeLine, QStringLiteral("\"2\""));
    setLine(lines, kBackgroundFlagLine, QStringLiteral("\"1\""));
    setLine(lines, kWindowArrangementLine, QStringLiteral("\"1\""));
    setLine(lines, kPdfProgramPathLine, QStringLiteral("C:\\Programme\\Adobe\\Acrobat Reader\\AcroRd32.exe"));
    for (int t = 1; t <= 16; ++t) {
        setLine(lines, tableNumberLine(t), quoted(QString::number(t)));
        for (int c = 1; c <= 30; ++c) {
            setLine(lines, widthLine(t, c), quoted(QString::number(100 * t + c)));
            setLine(lines, positionLine(t, c), quoted(QString::number(c)));
        }
    }
    for (int i = 1; i <= 15; ++i)
        setLine(lines, autowertLine(i), QLatin1String(kDefaultLines[i - 1]));
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name plus _data. The first group covers reading, the second, from
// the path test on, covers writing and round trips.
class TestConfigModuleSettings : public QObject
{
    Q_OBJECT

private slots:
    void zeroAutowerteTakeDefaults_data();
    void zeroAutowerteTakeDefaults();
    void flagsForcedAfterRead_data();
    void flagsForcedAfterRead();
    void missingFileChangesNothing_data();
    void missingFileChangesNothing();
    void gridFontSizeReachesProgramState_data();
    void gridFontSizeReachesProgramState();
    void threeLineFile();
    void valueOutOfRangeKeepsValue();
    void garbageIsReadWithoutHarm();

    void pathInTheSuitesForm();
    void writeIsByteExact();
    void firstTableHeading();
    void writtenNumberForms_data();
    void writtenNumberForms();
    void pdfProgramPath_data();
    void pdfProgramPath();
    void writeWithoutUserFolderFails();
    void readWriteGivesIdenticalBytes();
};

void TestConfigModuleSettings::zeroAutowerteTakeDefaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::addColumn<float>("expected");
    // Each row sets one line and names the value it must give. The other Autowerte stay "0" in the
    // file, so this row, whose line is "0" as well, covers a file with nothing but zeros.
    QTest::newRow("all zero") << 1 << "\"0\"" << 12.0f;
    QTest::newRow("zero as 0.0") << 6 << "\"0.0\"" << 1700.0f;
    QTest::newRow("text reads as zero") << 15 << "\"abc\"" << 3.4f;
    // A value other than zero stays, even if it is small or negative; the default replaces zero
    // alone.
    QTest::newRow("kept") << 1 << "\"10\"" << 10.0f;
    QTest::newRow("small value kept") << 14 << "\".05\"" << 0.05f;
    QTest::newRow("negative kept") << 11 << "\"-1\"" << -1.0f;
}

void TestConfigModuleSettings::zeroAutowerteTakeDefaults()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    QStringList lines = settingsLines();
    setLine(lines, autowertLine(index), line);
    TestDataRoot root;
    root.writeLines(kConfigCfi, lines);
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;

    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, settings)), QStringList());

    // QTEST compares with the column of that name and needs the same type on both sides, hence the
    // float column.
    QTEST(settings.Autowerte[index], "expected");
    // The neighbours must have taken their own defaults, which shows that the replacement works
    // per value and not for the block as a whole.
    for (int i = 1; i <= 15; ++i) {
        if (i != index)
            QCOMPARE(settings.Autowerte[i], kDefaults[i - 1]);
    }
}

void TestConfigModuleSettings::flagsForcedAfterRead_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::newRow("complete file") << 1022;
    QTest::newRow("file ends before the edit mode") << 5;
}

void TestConfigModuleSettings::flagsForcedAfterRead()
{
    QFETCH(int, lineCount);
    QStringList lines = settingsLines();
    setLine(lines, kEditModeLine, QStringLiteral("\"1\""));
    setLine(lines, kBackgroundFlagLine, QStringLiteral("\"0\""));
    TestDataRoot root;
    root.writeLines(kConfigCfi, lines.mid(0, lineCount));
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;
    // 7 is neither the value in the file nor the forced one, so a field that is left alone can't
    // pass by chance.
    settings.EditMode = 7;
    settings.BackgroundFlag = 7;

    // The problems aren't compared here, because the row with five lines ends early and the
    // subject is the two flags.
    ReadConfigModuleSettings(state, settings);

    QCOMPARE(settings.EditMode, 2.0);
    QCOMPARE(settings.BackgroundFlag, 1.0);
    QCOMPARE(FailureText(WriteConfigModuleSettings(state, settings)), QString());
    // Writing gives the complete layout even after a short read, and the forced flags replace the
    // "1" and "0" that the test put into the file.
    const QStringList written = root.readLines(kConfigCfi);
    QCOMPARE(written.size(), 1022);
    QCOMPARE(written[kEditModeLine - 1], QStringLiteral("\"2\""));
    QCOMPARE(written[kBackgroundFlagLine - 1], QStringLiteral("\"1\""));
}

void TestConfigModuleSettings::missingFileChangesNothing_data()
{
    QTest::addColumn<bool>("userFolderExists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file missing") << true << "file not found";
    QTest::newRow("folder missing") << false << "folder not found";
}

void TestConfigModuleSettings::missingFileChangesNothing()
{
    QFETCH(bool, userFolderExists);
    QFETCH(QString, reason);
    TestDataRoot root;
    if (userFolderExists)
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;
    settings.EditMode = 5;
    settings.PdfProgramPath = QStringLiteral("keep");
    // A full copy taken before the read, so that the comparison below covers the whole object and
    // not just the two fields set above.
    const ConfigModuleSettings before = settings;

    const QStringList problems = ProblemTexts(ReadConfigModuleSettings(state, settings));

    QCOMPARE(state.GridFontSize, 2);
    QVERIFY(settings == before);
    // The defaults for zero Autowerte belong to a file that could be opened. With no file at all
    // the zeros must stay, unlike in threeLineFile().
    for (const float value : settings.Autowerte)
        QCOMPARE(value, 0.0f);
    QCOMPARE(problems,
             QStringList{QDir::toNativeSeparators(root.path(kConfigCfi)) + QStringLiteral(": ") + reason});
}

void TestConfigModuleSettings::gridFontSizeReachesProgramState_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("settingsValue");
    QTest::addColumn<int>("stateValue");
    QTest::newRow("0") << "\"0\"" << 0.0 << 0;
    QTest::newRow("2") << "\"2\"" << 2.0 << 2;
    QTest::newRow("bare 1") << "1" << 1.0 << 1;
    // The program state holds a whole number from 0 to 2, while the settings keep the value as
    // read. Halves go to the even neighbour: .5 gives 0 and 1.5 gives 2.
    QTest::newRow("half rounds to even, down") << "\".5\"" << 0.5 << 0;
    QTest::newRow("half rounds to even, up") << "\"1.5\"" << 1.5 << 2;
    QTest::newRow("above the range") << "\"7\"" << 7.0 << 2;
    QTest::newRow("below the range") << "\"-3\"" << -3.0 << 0;
    // Far beyond the range of an int, so the limit to 2 has to take effect before a conversion
    // could overflow.
    QTest::newRow("huge") << "\"1E+300\"" << 1e300 << 2;
}

void TestConfigModuleSettings::gridFontSizeReachesProgramState()
{
    QFETCH(QString, line);
    QStringList lines = settingsLines();
    setLine(lines, kGridFontSizeLine, line);
    TestDataRoot root;
    root.writeLines(kConfigCfi, lines);
    ProgramState state = stateWithRoot(root);
    // Starts in the middle of the range, so the rows that expect 0 or 2 pass only if reading
    // really sets the state.
    state.GridFontSize = 1;
    ConfigModuleSettings settings;

    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, settings)), QStringList());

    QTEST(settings.GridFontSize, "settingsValue");
    QTEST(state.GridFontSize, "stateValue");
}

void TestConfigModuleSettings::threeLineFile()
{
    TestDataRoot root;
    root.writeLines(kConfigCfi, settingsLines().mid(0, 3));
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;
    settings.PdfProgramPath = QStringLiteral("keep");
    settings.TabellenLayout[4].Columns[5].Width = 77;

    const QStringList problems = ProblemTexts(ReadConfigModuleSettings(state, settings));

    // Fields without a line keep what they held: here the start value 2, which still reaches the
    // program state, and below the path and width set by the test.
    QCOMPARE(settings.GridFontSize, 2.0);
    QCOMPARE(state.GridFontSize, 2);
    QCOMPARE(settings.PdfProgramPath, QStringLiteral("keep"));
    QCOMPARE(settings.TabellenLayout[4].Columns[5].Width, 77.0);
    QCOMPARE(settings.EditMode, 2.0);
    QCOMPARE(settings.BackgroundFlag, 1.0);
    // The Autowerte were never read and are still zero, so they take the defaults although the
    // file ended long before their lines.
    for (int i = 1; i <= 15; ++i)
        QCOMPARE(settings.Autowerte[i], kDefaults[i - 1]);
    // One report for the early end, naming the first line that is missing, and not one for each
    // value that follows.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].startsWith(QDir::toNativeSeparators(root.path(kConfigCfi))), qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(QStringLiteral("ends before line 4;")), qPrintable(problems[0]));
}

void TestConfigModuleSettings::valueOutOfRangeKeepsValue()
{
    QStringList lines = settingsLines();
    // A position is a qint16 and ends at 32767, so 40000 doesn't fit. Likewise 1E+300 is beyond a
    // float, whose largest value is about 3.4E+38. The 12.5 between them shows that reading goes
    // on after a rejected value.
    setLine(lines, positionLine(1, 1), QStringLiteral("\"40000\""));
    setLine(lines, widthLine(1, 2), QStringLiteral("\"12.5\""));
    setLine(lines, autowertLine(3), QStringLiteral("\"1E+300\""));
    TestDataRoot root;
    root.writeLines(kConfigCfi, lines);
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;
    settings.TabellenLayout[1].Columns[1].Position = 5;
    // Not zero, so that the default for a zero Autowert can't hide whether the old value was kept.
    settings.Autowerte[3] = 9;

    const QStringList problems = ProblemTexts(ReadConfigModuleSettings(state, settings));

    QCOMPARE(settings.TabellenLayout[1].Columns[1].Position, qint16(5));
    QCOMPARE(settings.TabellenLayout[1].Columns[2].Width, 12.5);
    QCOMPARE(settings.Autowerte[3], 9.0f);
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems[0].contains(QStringLiteral("line %1:").arg(positionLine(1, 1))), qPrintable(problems[0]));
    QVERIFY2(problems[1].contains(QStringLiteral("line %1:").arg(autowertLine(3))), qPrintable(problems[1]));
}

void TestConfigModuleSettings::garbageIsReadWithoutHarm()
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(2017);
    QByteArray garbage(16 * 1024, '\0');
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    TestDataRoot root;
    root.writeBytes(kConfigCfi, garbage);
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;

    ReadConfigModuleSettings(state, settings);

    // Whatever the bytes read as, these rules must hold: font size within 0 to 2, flags forced, no
    // Autowert left at zero, and a complete file when written.
    QVERIFY(state.GridFontSize >= 0 && state.GridFontSize <= 2);
    QCOMPARE(settings.EditMode, 2.0);
    QCOMPARE(settings.BackgroundFlag, 1.0);
    for (const float value : settings.Autowerte)
        QVERIFY(value != 0.0f);
    QCOMPARE(FailureText(WriteConfigModuleSettings(state, settings)), QString());
    QCOMPARE(root.readLines(kConfigCfi).size(), 1022);
}

void TestConfigModuleSettings::pathInTheSuitesForm()
{
    ProgramState state;
    // The root already ends in a backslash, and the expected path has just one at that place.
    state.DataRoot = QStringLiteral("D:\\Kalkulation\\");
    QCOMPARE(ConfigModuleSettingsPath(state), QStringLiteral("D:\\Kalkulation\\QZ_INIT\\USER\\config.cfi"));
}

void TestConfigModuleSettings::writeIsByteExact()
{
    TestDataRoot root;
    // The folder has to be made first, because writing doesn't create it;
    // writeWithoutUserFolderFails() checks that side.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    const ProgramState state = stateWithRoot(root);

    QCOMPARE(FailureText(WriteConfigModuleSettings(state, variedSettings())), QString());

    const QStringList expected = variedLines();
    QCOMPARE(expected.size(), 1022);
    const QStringList written = root.readLines(kConfigCfi);
    // Checked before the loop, which indexes the written lines without a check of its own.
    QCOMPARE(written.size(), expected.size());
    for (int line = 1; line <= 1022; ++line)
        QVERIFY2(written[line - 1] == expected[line - 1], qPrintable(QStringLiteral("line %1: %2").arg(line).arg(written[line - 1])));
    // The loop above names the line that differs. The byte comparison then adds what a list of
    // lines can't show, such as the line ends.
    QCOMPARE(root.readBytes(kConfigCfi), test::windowsLines(expected));
}

void TestConfigModuleSettings::firstTableHeading()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    QCOMPARE(FailureText(WriteConfigModuleSettings(stateWithRoot(root), ConfigModuleSettings())), QString());

    const QStringList written = root.readLines(kConfigCfi);
    QCOMPARE(written.value(13), QStringLiteral("--------  Tabelle ( 1) ----------"));
    QCOMPARE(written.value(13 + 15 * 62), QStringLiteral("--------  Tabelle ( 16) ----------"));
}

namespace {

// Lets a test row name the field it is about, so one test body serves for fields of different
// types and places.
enum class Member { GridFontSize, WindowArrangement, TableNumber, Width, Position, Autowert };

// Converts the double of the row to the type of the field. Table and index are used only where the
// field needs them; the rows give 0 for the others. Position values must fit a qint16 because the
// cast doesn't check.
void assign(ConfigModuleSettings &settings, Member member, int table, int index, double value)
{
    switch (member) {
    case Member::GridFontSize: settings.GridFontSize = value; break;
    case Member::WindowArrangement: settings.WindowArrangement = value; break;
    case Member::TableNumber: settings.TabellenLayout[table].Number = value; break;
    case Member::Width: settings.TabellenLayout[table].Columns[index].Width = value; break;
    case Member::Position: settings.TabellenLayout[table].Columns[index].Position = qint16(value); break;
    case Member::Autowert: settings.Autowerte[index] = float(value); break;
    }
}

} // namespace

void TestConfigModuleSettings::writtenNumberForms_data()
{
    QTest::addColumn<Member>("member");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("readBack");
    // The last column is the value after writing and reading, which differs from the first where
    // the written form drops digits.
    QTest::newRow("0.09 without leading zero")
        << Member::Autowert << 0 << 14 << 0.09 << autowertLine(14) << "\".09\"" << 0.09;
    QTest::newRow("single 3.1") << Member::Autowert << 0 << 13 << 3.1 << autowertLine(13) << "\"3.1\"" << 3.1;
    QTest::newRow("single 8.5") << Member::Autowert << 0 << 11 << 8.5 << autowertLine(11) << "\"8.5\"" << 8.5;
    QTest::newRow("single 1700") << Member::Autowert << 0 << 6 << 1700.0 << autowertLine(6) << "\"1700\"" << 1700.0;
    // The same third is written with 7 digits from the float of an Autowert and with 15 from the
    // double of a width.
    QTest::newRow("single 1/3")
        << Member::Autowert << 0 << 1 << 1.0 / 3 << autowertLine(1) << "\".3333333\"" << 0.3333333;
    QTest::newRow("width .5") << Member::Width << 1 << 1 << 0.5 << widthLine(1, 1) << "\".5\"" << 0.5;
    QTest::newRow("width -.25") << Member::Width << 16 << 30 << -0.25 << widthLine(16, 30) << "\"-.25\"" << -0.25;
    QTest::newRow("width 1/3, 15 digits")
        << Member::Width << 2 << 3 << 1.0 / 3 << widthLine(2, 3) << "\".333333333333333\"" << 0.333333333333333;
    // Too long for 15 digits, so the exponent form is used.
    QTest::newRow("width 1E+16") << Member::Width << 7 << 8 << 1e16 << widthLine(7, 8) << "\"1E+16\"" << 1e16;
    QTest::newRow("position -7") << Member::Position << 2 << 3 << -7.0 << positionLine(2, 3) << "\"-7\"" << -7.0;
    QTest::newRow("table number") << Member::TableNumber << 16 << 0 << 16.0 << tableNumberLine(16) << "\"16\"" << 16.0;
    QTest::newRow("grid font size") << Member::GridFontSize << 0 << 0 << 1.0 << kGridFontSizeLine << "\"1\"" << 1.0;
    QTest::newRow("window arrangement")
        << Member::WindowArrangement << 0 << 0 << 2.0 << kWindowArrangementLine << "\"2\"" << 2.0;
}

// Each value is written in its form on its line and reads back as that form says.
void TestConfigModuleSettings::writtenNumberForms()
{
    QFETCH(Member, member);
    QFETCH(int, table);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(int, line);
    QFETCH(double, readBack);
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings = variedSettings();
    assign(settings, member, table, index, value);

    QCOMPARE(FailureText(WriteConfigModuleSettings(state, settings)), QString());

    const QStringList written = root.readLines(kConfigCfi);
    QCOMPARE(written.size(), 1022);
    QTEST(written[line - 1], "written");
    ConfigModuleSettings reread = variedSettings();
    // Clears the field under test, so the comparison at the end holds only if reading fills it
    // from the file.
    assign(reread, member, table, index, 0);
    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, reread)), QStringList());
    ConfigModuleSettings expected = variedSettings();
    assign(expected, member, table, index, readBack);
    // Compares the whole object: the written value must come back and no other field may have
    // changed.
    QVERIFY(reread == expected);
}

void TestConfigModuleSettings::pdfProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "C:\\Acrobat\\AcroRd32.exe" << "C:\\Acrobat\\AcroRd32.exe";
    // Blanks go from both ends but stay inside the path; a tab isn't a blank here and stays even
    // at the start.
    QTest::newRow("blanks trimmed") << "  C:\\Pro gramme\\a.exe  " << "C:\\Pro gramme\\a.exe";
    QTest::newRow("tab kept") << "\tC:\\a.exe" << "\tC:\\a.exe";
    // A break inside the path would add a line and shift all values below it. The pair \r\n
    // becomes one blank.
    QTest::newRow("line break") << "C:\\Acrobat\r\nAcroRd32.exe" << "C:\\Acrobat AcroRd32.exe";
    // The break turns into a blank and is then trimmed with the rest, so replacing has to come
    // before trimming.
    QTest::newRow("trailing line break") << "C:\\a.exe\r\n" << "C:\\a.exe";
    QTest::newRow("umlaut") << "D:\\Programme\\Gr\u00FCn\\pdf.exe" << "D:\\Programme\\Gr\u00FCn\\pdf.exe";
}

void TestConfigModuleSettings::pdfProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, written);
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings = variedSettings();
    settings.PdfProgramPath = path;

    QCOMPARE(FailureText(WriteConfigModuleSettings(state, settings)), QString());

    QStringList expected = variedLines();
    setLine(expected, kPdfProgramPathLine, written);
    // Comparing all bytes also shows that the path left the other 1021 lines where they were.
    QCOMPARE(root.readBytes(kConfigCfi), test::windowsLines(expected));
    ConfigModuleSettings reread;
    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, reread)), QStringList());
    // Reading gives the cleaned path, not the one that was set before writing.
    QCOMPARE(reread.PdfProgramPath, written);
}

void TestConfigModuleSettings::writeWithoutUserFolderFails()
{
    TestDataRoot root;
    // The root is empty, so QZ_INIT/USER is missing. The error must begin with the full path of
    // the file in native form, and no file may appear.
    const QString error = FailureText(WriteConfigModuleSettings(stateWithRoot(root), variedSettings()));
    QVERIFY2(error.startsWith(QDir::toNativeSeparators(root.path(kConfigCfi)) + QStringLiteral(": ")),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(root.path(kConfigCfi)));
}

// A file as the suite writes it comes back byte for byte, and so does one
// written here.
void TestConfigModuleSettings::readWriteGivesIdenticalBytes()
{
    QStringList lines = variedLines();
    // The values from here on are edge cases already in written form: quotes and a comma inside
    // the unquoted path, a negative fraction as table number, -32768 as the lowest qint16, and a
    // float of seven digits with exponent. A value in another form, such as "0.1", would be
    // rewritten as ".1" and break the byte comparison.
    setLine(lines, kGridFontSizeLine, QStringLiteral("\"0\""));
    setLine(lines, kWindowArrangementLine, QStringLiteral("\"2\""));
    setLine(lines, kPdfProgramPathLine, QStringLiteral("D:\\Gr\u00FCn, \"neu\"\\pdf.exe"));
    setLine(lines, tableNumberLine(9), QStringLiteral("\"-3.75\""));
    setLine(lines, widthLine(5, 17), QStringLiteral("\"1234.5678\""));
    setLine(lines, widthLine(16, 30), QStringLiteral("\".001\""));
    setLine(lines, positionLine(12, 1), QStringLiteral("\"-32768\""));
    setLine(lines, autowertLine(2), QStringLiteral("\"1.234568E+08\""));
    setLine(lines, autowertLine(14), QStringLiteral("\".1\""));
    TestDataRoot root;
    root.writeLines(kConfigCfi, lines);
    ProgramState state = stateWithRoot(root);
    ConfigModuleSettings settings;

    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, settings)), QStringList());
    QCOMPARE(FailureText(WriteConfigModuleSettings(state, settings)), QString());
    const QByteArray first = root.readBytes(kConfigCfi);
    QCOMPARE(first, test::windowsLines(lines));

    // A second round from the file just written, into a fresh object, shows that the result is
    // stable and that equal bytes also mean equal settings.
    ConfigModuleSettings reread;
    QCOMPARE(ProblemTexts(ReadConfigModuleSettings(state, reread)), QStringList());
    QVERIFY(reread == settings);
    QCOMPARE(FailureText(WriteConfigModuleSettings(state, reread)), QString());
    QCOMPARE(root.readBytes(kConfigCfi), first);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConfigModuleSettings)
#include "tst_configmodulesettings.moc"
