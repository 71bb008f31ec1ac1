/*
 * Checks how the calculation configuration of a firm is read from and written to its six files,
 * down to single lines, and what happens when files are absent, short, damaged or locked. A
 * Fixture supplies a temporary data root, the selected firm and a scripted prompter. The usual
 * path is to write the files from a sample record, change or remove some of them, read them into
 * another record and compare. The sample gives its members values of their own, so a value taken
 * from the wrong line shows up by name. Other tests turn this round and look at the files after a
 * write.
 */
#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfiglayouts.h"
#include "calcconfigsample.h"
#include "common/foldertable.h"
#include "common/programstate.h"
#include "common/scriptedprompter.h"
#include "testdataroot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

const QString kTitle = QStringLiteral("Hinweis");
const QString kFileMissing = QStringLiteral("Datei fehlt im Ordner");
const QString kGoOn = QStringLiteral("Weiter lesen?");
const QString kFolderMissing = QStringLiteral("Ordner fehlt:");

// The number is padded to two digits: 3 gives BRESOL20_CFG_03.cfg.
QString fileName(int number)
{
    return QStringLiteral("BRESOL20_CFG_%1.cfg").arg(number, 2, 10, QLatin1Char('0'));
}

// There is no number 6. The tests rely on this ascending order being the order of reading and
// writing, both for the sequence of questions and for telling new files from old ones after a
// failed write.
const QList<int> kFiles = {1, 2, 3, 4, 5, 7};

// Ends the test program when a name is malformed or unknown, so that a typing error in a data row
// is not mistaken for a wrong value.
MemberAccess<CalcConfig> member(const QString &name)
{
    const auto path = MemberPath::fromString(name);
    if (!path)
        qFatal("bad member name %s", qPrintable(name));
    const MemberLookup found = FindCalcConfigMember(*path);
    if (!found.error.isEmpty())
        qFatal("%s", qPrintable(found.error));
    return found.access;
}

// A number of any type as a double, a text as a text: a number-or-text member
// shows which of the two it holds.
QVariant valueOf(const CalcConfig &config, const QString &name)
{
    return std::visit(
        [](const auto *value) -> QVariant {
            using T = std::remove_cvref_t<decltype(*value)>;
            // Integers and singles are widened to double, so the data rows can give their expected
            // numbers as doubles whatever the member's type: a 16-bit 2 compares equal to 2.0.
            if constexpr (std::is_same_v<T, QString>)
                return *value;
            else if constexpr (std::is_same_v<T, NumberOrText>)
                return std::visit([](const auto &held) { return QVariant(held); }, *value);
            else
                return double(*value);
        },
        member(name).cref(config));
}

// Goes through the written form, so the number 7.0 arrives as 7. A failing QVERIFY leaves only
// this helper; the calling test goes on, already marked as failed.
void assign(CalcConfig &config, const QString &name, const QVariant &value)
{
    QVERIFY(AssignMemberText(member(name).ref(config), value.toString()));
}

// A data root with firm folders, the texts of the missing-file message and a
// scripted prompter.
class Fixture
{
public:
    Fixture()
    {
        // Index 2 is QZ_FIRM01, the folder that ReadCalcConfigForFirm falls back to.
        selectFirm(2);
    }

    // Switches the state to another firm below the same root. relative() and nativePath() follow
    // the index, so paths of the previous firm have to be fetched before the switch.
    void selectFirm(qint16 index)
    {
        state.DataRoot = root.dataRoot();
        state.FirmFolderIndex = index;
        SelectFirmFolder(state);
    }
    QString firmFolder() const { return FirmFolderTable()[state.FirmFolderIndex].FolderName; }
    QString relative(int file) const { return firmFolder() + "/firmdata/" + fileName(file); }
    QString nativePath(int file) const { return QDir::toNativeSeparators(root.path(relative(file))); }

    // Writes the six files of the selected firm from config.
    void writeFiles(CalcConfig config)
    {
        // Writing this empty file creates the firmdata folder, which WriteCalcConfig expects to
        // find. The file stays there and turns up again in the folder listing of the write-failure
        // test.
        root.writeBytes(firmFolder() + "/firmdata/.keep", {});
        // The writer sets some values in the record it is given. config is a copy taken by value,
        // so the caller's record keeps what it had.
        if (const auto failure = WriteCalcConfig(state, config))
            qFatal("cannot write the sample files: %s", qPrintable(failure->text()));
    }
    void replaceLines(int file, const QStringList &replacements, int truncateAfter = 0)
    {
        QStringList lines = root.readLines(relative(file));
        for (const QString &replacement : replacements) {
            const qsizetype colon = replacement.indexOf(':');
            lines[replacement.left(colon).toInt() - 1] = replacement.mid(colon + 1);
        }
        // Cut after replacing, so the last line that remains can be a replaced one. 0 means that
        // the file keeps its length.
        if (truncateAfter > 0)
            lines = lines.mid(0, truncateAfter);
        root.writeLines(relative(file), lines);
    }
    void remove(int file) { QFile::remove(root.path(relative(file))); }

    CalcConfigReadResult read(CalcConfig &config) { return ReadCalcConfig(state, config, texts, prompter); }

    // The question names the firm folder; its last line, the file looked for.
    QString missingText(const QString &firstPart, int file) const
    {
        return firstPart + ' ' + QDir::toNativeSeparators(root.path(firmFolder())) + ' ' + kGoOn
               + '\n' + nativePath(file);
    }

    TestDataRoot root;
    ProgramState state;
    MissingFileQuestion texts{kTitle, kFileMissing, kFolderMissing, kGoOn};
    ScriptedPrompter prompter;
};

QByteArray allBytes(const Fixture &fixture)
{
    QByteArray bytes;
    // The form feed marks the end of each file, so bytes that moved from one file to the next do
    // not go unnoticed.
    for (int file : kFiles)
        bytes += fixture.root.readBytes(fixture.relative(file)) + "\f";
    return bytes;
}

} // namespace

// There is no init or cleanup: the tests build a Fixture of their own, so files, selected firm and
// queued answers end with the test or data row that made them.
class TestCalcConfigFiles : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void forcedValuesStayInTheRecord();
    void readValues_data();
    void readValues();
    void missingFileAsksAndGoesOn_data();
    void missingFileAsksAndGoesOn();
    void answerNoEndsTheRead();
    void firmWithoutFile1KeepsThePreviousFirmsValues();
    void fallbackReadsFirm01();
    void noSecondReadWhenFirm01Fails();
    void closingStepsAfterEveryRead_data();
    void closingStepsAfterEveryRead();
    void fieldTableCounts_data();
    void fieldTableCounts();
    void damagedCountShiftsLaterTables();
    void resultTextsWithCountZero();
    void unreadableFileIsReported();
    void shortAndDamagedFilesAreListed();
    void bytesParseAsTheFilesRead();
    void writeFailureStopsAtTheFailingFile_data();
    void writeFailureStopsAtTheFailingFile();
};

// Written, read into an empty record and written again: the same members and the
// same bytes, texts with commas, inner quotes, umlauts and the euro sign included.
void TestCalcConfigFiles::roundTrip_data()
{
    QTest::addColumn<bool>("emptyTables");
    QTest::newRow("tables of several lengths") << false;
    QTest::newRow("every table and the result text empty") << true;
}

void TestCalcConfigFiles::roundTrip()
{
    QFETCH(bool, emptyTables);
    // ReadableSample and not plain distinct values, because the reader replaces or limits some
    // values; the record would then differ from its files after a correct read.
    CalcConfig written = ReadableSample(QStringLiteral("Größe %1, \"Maß\" in €/m² %1"));
    written.LokalesLaufwerk = QStringLiteral("C:\\Daten, alt €");
    written.Dezimaltrennung = QStringLiteral(",");
    written.WaehrungsEinheit = QStringLiteral("€");
    written.WaehrungsKuerzel = QStringLiteral("€");
    if (emptyTables) {
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22})
            written.IndividualDialogAnzahl[k] = 0;
        // With a count of 0 the reader takes no texts and the new record's stay empty, so they
        // must be empty here too. Index 0, the table's title, is left alone because it is written
        // even for an empty table.
        for (int i = 1; i <= 41; ++i) {
            for (int k = 1; k <= 14; ++k)
                written.IndividualDialogZeile[i][k].clear();
        }
        for (QString &text : written.IndividualErgebnisText)
            text.clear();
    }
    Fixture fixture;
    fixture.writeFiles(written);
    const QByteArray first = allBytes(fixture);

    // Read into a new record, so that a member the reader passes over shows as a difference and
    // cannot hide behind an old value.
    CalcConfig read;
    const CalcConfigReadResult result = fixture.read(read);
    QCOMPARE(ProblemTexts(result.problems), QStringList());
    QVERIFY(fixture.prompter.asked().isEmpty());
    QCOMPARE(MemberDifferences(read, written), QStringList());

    fixture.writeFiles(read);
    QCOMPARE(allBytes(fixture), first);
}

void TestCalcConfigFiles::forcedValuesStayInTheRecord()
{
    Fixture fixture;
    CalcConfig config;
    config.E101StandardLayout = 0;
    config.ProjektFeld[3].Flag = 0;
    config.BaugruppenFeld[19].Flag = 5;
    config.VersandkostenAnzahl = 3;
    config.IndividualDialogName[0] = "Start";
    config.FertigungskostenFlexibel = 0;
    fixture.writeFiles(config); // copies: the record here stays as it was
    QCOMPARE(config.Kalkulationsbasis, 0.0);

    // This time the record itself is passed, and the values the writer insists on must be found in
    // it afterwards: a Kalkulationsbasis of 0 becomes 100, a VersandkostenAnzahl of 3 becomes 15.
    QCOMPARE(FailureText(WriteCalcConfig(fixture.state, config)), QString());
    QCOMPARE(config.Kalkulationsbasis, 100.0);
    QCOMPARE(config.E101StandardLayout, qint16(1));
    for (const auto &field : config.ProjektFeld)
        QCOMPARE(field.Flag, 1.0);
    for (const auto &field : config.BaugruppenFeld)
        QCOMPARE(field.Flag, 1.0);
    QCOMPARE(config.VersandkostenAnzahl, 15.0);
    QCOMPARE(config.IndividualDialogName[0], QStringLiteral("-"));
    // Written as it is; only reading makes it 1.
    QCOMPARE(config.FertigungskostenFlexibel, 0.0);

    // A value other than 0 is left as it is. Index 5 below is the sixth line of file 1, where this
    // member stands in quotes.
    config.Kalkulationsbasis = 50;
    QCOMPARE(FailureText(WriteCalcConfig(fixture.state, config)), QString());
    QCOMPARE(config.Kalkulationsbasis, 50.0);
    QCOMPARE(fixture.root.readLines(fixture.relative(1)).value(5), QStringLiteral("\"50\""));
}

// Files written from the sample, changed in a few lines, read into a record that
// holds the sample with `previous` in the member.
void TestCalcConfigFiles::readValues_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QStringList>("replacements"); // "line:content"
    QTest::addColumn<int>("truncateAfter");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("previous");
    QTest::addColumn<QVariant>("expected");

    // An invalid QVariant, which tells readValues to leave the member at its sample value. Rows
    // about a value being kept or forced give a previous value instead, so that the result can be
    // told from what the sample holds.
    const QVariant none;
    // The quotes hold the line together as one item, the number in it ends at the comma and the
    // rest is dropped: 12, with the later lines still in place.
    QTest::newRow("comma inside quotes ends the number") << 1 << QStringList{"6:\"12,5\""} << 0 << "Kalkulationsbasis" << none << QVariant(12.0);
    QTest::newRow("unquoted comma shifts later values")
        << 1 << QStringList{"6:12,5"} << 0 << "WaehrungsEinheit" << none
        << QVariant(QStringLiteral("---------------- WaehrungsEinheit (z.B. EUR)"));
    QTest::newRow("FertigungskostenFlexibel 0 reads as 1") << 1 << QStringList{"10:\"0\""} << 0 << "FertigungskostenFlexibel" << QVariant(0.0) << QVariant(1.0);
    QTest::newRow("E101StandardLayout 0 reads as 1") << 1 << QStringList{"95:\"0\""} << 0 << "E101StandardLayout" << QVariant(0.0) << QVariant(1.0);
    // 40000 is above 32767, the largest 16-bit value. The line counts as read, but the member
    // stays at 1.
    QTest::newRow("int16 out of range keeps the value") << 1 << QStringList{"20:\"40000\""} << 0 << "GewichtsEinheit" << QVariant(1.0) << QVariant(1.0);
    // A half goes to the even neighbour: 2.5 falls to 2 and 3.5 in the next row rises to 4.
    QTest::newRow("2.5 rounds to even 2") << 1 << QStringList{"20:\"2.5\""} << 0 << "GewichtsEinheit" << none << QVariant(2.0);
    QTest::newRow("3.5 rounds to even 4") << 1 << QStringList{"20:\"3.5\""} << 0 << "GewichtsEinheit" << none << QVariant(4.0);
    QTest::newRow("heading-like text reads as 0") << 1 << QStringList{"18:abc"} << 0 << "AngebotsNummerFlag" << none << QVariant(0.0);
    QTest::newRow("EinBlattLayout 2 becomes 0") << 1 << QStringList{"103:\"2\""} << 0 << "EinBlattLayout[1]" << none << QVariant(0.0);
    QTest::newRow("EinBlattLayout -1 becomes 0") << 1 << QStringList{"127:\"-1\""} << 0 << "EinBlattLayout[25]" << none << QVariant(0.0);
    QTest::newRow("EinBlattLayout 1 stays") << 1 << QStringList{"104:\"1\""} << 0 << "EinBlattLayout[2]" << QVariant(0.0) << QVariant(1.0);
    // 0, 5 and an empty item are replaced by the number 255, while the text 00 further down stays
    // as it is. The expected type matters here, because the member can hold a number or a text.
    QTest::newRow("colour 0 becomes the number 255") << 1 << QStringList{"133:\"0\""} << 0 << "EinBlattLinienFarbe" << none << QVariant(255.0);
    QTest::newRow("colour 5 becomes the number 255") << 1 << QStringList{"133:\"5\""} << 0 << "EinBlattLinienFarbe" << none << QVariant(255.0);
    QTest::newRow("empty colour becomes the number 255") << 1 << QStringList{"133:\"\""} << 0 << "EinBlattLinienFarbe" << none << QVariant(255.0);
    // The file is cut just before the colour's line. The replacement by 255 belongs to reading
    // that line, so the 7 from before stays, and stays a text.
    QTest::newRow("colour not read keeps its value")
        << 1 << QStringList{} << 132 << "EinBlattLinienFarbe" << QVariant(QStringLiteral("7")) << QVariant(QStringLiteral("7"));
    QTest::newRow("colour 00 stays text") << 1 << QStringList{"133:\"00\""} << 0 << "EinBlattLinienFarbe" << none << QVariant(QStringLiteral("00"));
    QTest::newRow("empty currency becomes EUR") << 1 << QStringList{"8:"} << 0 << "WaehrungsEinheit" << none << QVariant(QStringLiteral("EUR"));
    QTest::newRow("empty decimal separator becomes comma") << 1 << QStringList{"34:"} << 0 << "Dezimaltrennung" << none << QVariant(QStringLiteral(","));
    QTest::newRow("empty thousands separator becomes point") << 1 << QStringList{"36:"} << 0 << "TausenderTrennung" << none << QVariant(QStringLiteral("."));
    // LQ takes off the outer quotes only: "a"b" gives a"b, and a leading quote goes even without a
    // closing one. IT, in the rows after it, keeps a comma inside quotes and drops the blanks
    // around a bare item.
    QTest::newRow("LQ removes the quotes") << 1 << QStringList{"12:\"abc\""} << 0 << "AngebotsNummerTeil[1]" << none << QVariant(QStringLiteral("abc"));
    QTest::newRow("LQ keeps an inner quote") << 1 << QStringList{"12:\"a\"b\""} << 0 << "AngebotsNummerTeil[1]" << none << QVariant(QStringLiteral("a\"b"));
    QTest::newRow("LQ removes a lone leading quote") << 1 << QStringList{"14:\"abc"} << 0 << "AngebotsNummerTeil[2]" << none << QVariant(QStringLiteral("abc"));
    QTest::newRow("IT keeps a comma inside quotes") << 1 << QStringList{"22:\"C:\\a, b\""} << 0 << "LokalesLaufwerk" << none << QVariant(QStringLiteral("C:\\a, b"));
    QTest::newRow("IT drops outer blanks of a bare item") << 1 << QStringList{"22:  D:  "} << 0 << "LokalesLaufwerk" << none << QVariant(QStringLiteral("D:"));
    // The member is a single, and 0.09 as a single is not quite the double 0.09. The expected
    // value therefore takes the same way through float.
    QTest::newRow("single factor") << 1 << QStringList{"39:\".09\""} << 0 << "Waehrungsumrechnung[1].Faktor" << none << QVariant(double(0.09f));
    QTest::newRow("file 1 short: the tail keeps its values") << 1 << QStringList{} << 100 << "EinBlattLayout[1]" << QVariant(0.0) << QVariant(0.0);

    QTest::newRow("project flag 0 reads as 1") << 2 << QStringList{"4:\"0\""} << 0 << "ProjektFeld[1].Flag" << QVariant(0.0) << QVariant(1.0);
    QTest::newRow("assembly flag 0 reads as 1") << 2 << QStringList{"191:\"0\""} << 0 << "BaugruppenFeld[19].Flag" << QVariant(0.0) << QVariant(1.0);
    QTest::newRow("int32 out of range keeps the value") << 2 << QStringList{"194:3000000000"} << 0 << "BegleitdatenReihenfolge[1]" << QVariant(7.0) << QVariant(7.0);
    QTest::newRow("IN16") << 2 << QStringList{"223:-12"} << 0 << "BegleitdatenIndividuell" << none << QVariant(-12.0);

    QTest::newRow("production time: line 419 decides")
        << 3 << QStringList{"154:\"7\"", "419:\"2\""} << 0 << "FertigungszeitEingabe" << none << QVariant(2.0);
    QTest::newRow("production time above 4 becomes 0 without line 419")
        << 3 << QStringList{"154:\"7\""} << 418 << "FertigungszeitEingabe" << none << QVariant(0.0);
    QTest::newRow("production time 4 stays without line 419")
        << 3 << QStringList{"154:\"4\""} << 418 << "FertigungszeitEingabe" << none << QVariant(4.0);
    QTest::newRow("production time on line 419 has no limit")
        << 3 << QStringList{"419:\"9\""} << 0 << "FertigungszeitEingabe" << none << QVariant(9.0);
    // A value outside what is accepted falls back to a fixed one, 0 here and 1 for
    // WartungskostenProzent below. -1 passes in both.
    QTest::newRow("RuestkostenPauschal 5 becomes 0") << 3 << QStringList{"421:\"5\""} << 0 << "RuestkostenPauschal" << none << QVariant(0.0);
    QTest::newRow("RuestkostenPauschal -1 stays") << 3 << QStringList{"421:\"-1\""} << 0 << "RuestkostenPauschal" << none << QVariant(-1.0);
    QTest::newRow("WartungskostenProzent 5 becomes 1") << 3 << QStringList{"423:\"5\""} << 0 << "WartungskostenProzent" << none << QVariant(1.0);
    QTest::newRow("WartungskostenProzent -1 stays") << 3 << QStringList{"423:\"-1\""} << 0 << "WartungskostenProzent" << none << QVariant(-1.0);
    QTest::newRow("file 3 ends after line 428: PlantComponent kept") << 3 << QStringList{} << 428 << "PlantComponent" << QVariant(9.0) << QVariant(9.0);
    QTest::newRow("file 3 ends after line 428: ZrnLink kept") << 3 << QStringList{} << 428 << "ZrnLink" << QVariant(2.5) << QVariant(2.5);
    QTest::newRow("file 3 ends after line 428: RgkZusatzmaterialAus kept") << 3 << QStringList{} << 428 << "RgkZusatzmaterialAus" << QVariant(5.0) << QVariant(5.0);
    QTest::newRow("file 3 ends after line 428: GemeinkostenPersonalanteil 0") << 3 << QStringList{} << 428 << "GemeinkostenPersonalanteil" << QVariant(3.5) << QVariant(0.0);
    QTest::newRow("file 3 ends after line 428: line 428 read") << 3 << QStringList{"428:\"-42\""} << 428 << "Maschine[2].Wert3" << none << QVariant(-42.0);
    QTest::newRow("12.5 in quotes") << 3 << QStringList{"34:\"12.5\""} << 0 << "FertigungKlasse[1].Wert1" << none << QVariant(12.5);
    QTest::newRow("12.5 bare") << 3 << QStringList{"19:12.5"} << 0 << "RuestSpritzReihe[1]" << none << QVariant(12.5);
    // LT leaves the quotes in the text, while LQ in the next row removes them, although both lines
    // have the same content.
    QTest::newRow("LT keeps the quotes") << 3 << QStringList{"10:\"Text\""} << 0 << "Maschine[1].Text" << none << QVariant(QStringLiteral("\"Text\""));
    QTest::newRow("LQ on file 3") << 3 << QStringList{"33:\"Text\""} << 0 << "FertigungKlasse[1].Text" << none << QVariant(QStringLiteral("Text"));
    QTest::newRow("matrix a=6 b=5 on line 399") << 3 << QStringList{"399:\"-7\""} << 0 << "ZuschlagMatrix[6][5]" << none << QVariant(-7.0);

    QTest::newRow("file 5 int16 out of range") << 5 << QStringList{"15:\"70000\""} << 0 << "ImportSpalteEnde[1]" << QVariant(3.0) << QVariant(3.0);
    // The record has a tenth element that file 5 does not cover, so a read leaves it at 77.
    QTest::newRow("file 5 holds nine columns") << 5 << QStringList{} << 0 << "ImportSpalteStart[10]" << QVariant(77.0) << QVariant(77.0);
    QTest::newRow("file 5 column 9") << 5 << QStringList{"30:\"-2.5\""} << 0 << "ImportSpalteStart[9]" << none << QVariant(-2.5);
    QTest::newRow("file 7 keeps its quotes") << 7 << QStringList{"21:\"Variante\""} << 0 << "VariantenBeschreibung[4]" << none << QVariant(QStringLiteral("\"Variante\""));
}

void TestCalcConfigFiles::readValues()
{
    QFETCH(int, file);
    QFETCH(QStringList, replacements);
    QFETCH(int, truncateAfter);
    QFETCH(QString, member);
    QFETCH(QVariant, previous);
    QFETCH(QVariant, expected);

    Fixture fixture;
    const CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    fixture.writeFiles(sample);
    fixture.replaceLines(file, replacements, truncateAfter);
    // The record starts with the same values that the files were written from, so apart from the
    // changed lines the read alters nothing. The previous value goes in last, right before the
    // read.
    CalcConfig config = sample;
    if (previous.isValid())
        assign(config, member, previous);
    fixture.read(config);
    QCOMPARE(valueOf(config, member), expected);
    QVERIFY(fixture.prompter.asked().isEmpty());
}

void TestCalcConfigFiles::missingFileAsksAndGoesOn_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("unchanged"); // a member of the missing file
    QTest::newRow("file 1") << 1 << "AngebotsNummerTeil[2]";
    QTest::newRow("file 2") << 2 << "ProjektFeld[1].Text2";
    QTest::newRow("file 3") << 3 << "Maschine[2].Wert1";
    QTest::newRow("file 4") << 4 << "IndividualDialogZeile[2][1]";
    QTest::newRow("file 5") << 5 << "ImportSpalteStart[3]";
    QTest::newRow("file 7") << 7 << "VariantenBeschreibung[1]";
}

// One message, the file's members keep their values (their "then" values apart),
// the other files are read normally.
void TestCalcConfigFiles::missingFileAsksAndGoesOn()
{
    QFETCH(int, missing);
    QFETCH(QString, unchanged);
    Fixture fixture;
    // Neu stands in the files and Alt in the record, so a text shows which of the two it came
    // from.
    fixture.writeFiles(ReadableSample(QStringLiteral("Neu %1")));
    fixture.remove(missing);
    const CalcConfig before = ReadableSample(QStringLiteral("Alt %1"));
    CalcConfig config = before;
    for (auto &field : config.ProjektFeld)
        field.Flag = 0;
    for (auto &field : config.BaugruppenFeld)
        field.Flag = 0;
    config.FertigungskostenFlexibel = 0;
    // The two samples differ in their texts but not in their numbers, so these members are set to
    // 5 by hand. They must end at 0 when file 3 is absent and at the file's value when it is
    // there; 5 would mean that nothing touched them.
    config.RuestSpritzZusatzwert = 5;
    config.GemeinkostenPersonalanteil = 5;

    const CalcConfigReadResult result = fixture.read(config);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    const PromptMessage message = fixture.prompter.asked().first();
    QCOMPARE(message.title, kTitle);
    QCOMPARE(message.text, fixture.missingText(kFileMissing, missing));
    QCOMPARE(message.buttons, PromptButtons::YesNo);
    // No answer is queued, so the question counts as answered with its unattended yes and the read
    // goes on.
    QCOMPARE(message.unattendedAnswer, PromptAnswer::Yes);
    QVERIFY(!result.fallbackRequested);
    QCOMPARE(result.problems.size(), 1);
    QVERIFY2(result.problems.first().text().startsWith(fixture.nativePath(missing)),
             qPrintable(result.problems.first().text()));

    QCOMPARE(valueOf(config, unchanged), valueOf(before, unchanged));
    for (const auto &field : config.ProjektFeld)
        QCOMPARE(field.Flag, 1.0);
    for (const auto &field : config.BaugruppenFeld)
        QCOMPARE(field.Flag, 1.0);
    QCOMPARE(config.FertigungskostenFlexibel, 1.0);
    const CalcConfig fresh = ReadableSample(QStringLiteral("Neu %1"));
    QCOMPARE(config.RuestSpritzZusatzwert, missing == 3 ? 0.0 : fresh.RuestSpritzZusatzwert);
    QCOMPARE(config.GemeinkostenPersonalanteil, missing == 3 ? 0.0 : fresh.GemeinkostenPersonalanteil);
    // The file after the missing one was read.
    if (missing != 7)
        QCOMPARE(config.VariantenBeschreibung[1], fresh.VariantenBeschreibung[1]);
    else
        QCOMPARE(config.ImportZuordnung1, fresh.ImportZuordnung1);
}

void TestCalcConfigFiles::answerNoEndsTheRead()
{
    Fixture fixture;
    fixture.writeFiles(ReadableSample(QStringLiteral("Neu %1")));
    fixture.remove(2);
    fixture.prompter.queue(PromptAnswer::No);
    const CalcConfig before = ReadableSample(QStringLiteral("Alt %1"));
    CalcConfig config = before;
    // Set to 0 to show where the read stops. After a yes this flag becomes 1 even without file 2;
    // after a no, file 2 is given up entirely and the 0 stays.
    config.ProjektFeld[1].Flag = 0;
    // These two are set wrong to test the closing steps, which have to put them right although the
    // read was broken off: the count goes back to 30 and the short form is derived from
    // WaehrungsEinheit again.
    config.IndividualDialogAnzahl[15] = 3;
    config.WaehrungsKuerzel.clear();

    const CalcConfigReadResult result = fixture.read(config);
    QVERIFY(result.fallbackRequested);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    // File 1 was read, nothing after the missing file 2.
    QCOMPARE(config.AngebotsNummerTeil[1], ReadableSample(QStringLiteral("Neu %1")).AngebotsNummerTeil[1]);
    QCOMPARE(config.ProjektFeld[1].Flag, 0.0);
    QCOMPARE(config.MaterialkostenVorgabe1, before.MaterialkostenVorgabe1);
    QCOMPARE(config.VariantenBeschreibung[1], before.VariantenBeschreibung[1]);
    // The closing steps still apply.
    QCOMPARE(config.IndividualDialogAnzahl[15], qint16(30));
    QCOMPARE(config.WaehrungsKuerzel, MemberText(&config.WaehrungsEinheit));
}

// Reading firm B after firm A when B's file 1 is missing keeps A's file-1 values;
// the next save writes them into B's folder.
void TestCalcConfigFiles::firmWithoutFile1KeepsThePreviousFirmsValues()
{
    Fixture fixture;
    const CalcConfig firmA = ReadableSample(QStringLiteral("A %1"));
    fixture.writeFiles(firmA);
    fixture.selectFirm(4);
    const CalcConfig firmB = ReadableSample(QStringLiteral("B %1"));
    fixture.writeFiles(firmB);
    fixture.remove(1);

    fixture.selectFirm(2);
    CalcConfig config;
    fixture.read(config);
    // The same record goes on to the second firm, whose file 1 is absent. The texts of file 1 must
    // still begin with A, while those of file 2 come from firm B.
    fixture.selectFirm(4);
    fixture.read(config);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    QCOMPARE(config.Kalkulationsbasis, firmA.Kalkulationsbasis);
    QCOMPARE(config.AngebotsNummerTeil[1], firmA.AngebotsNummerTeil[1]);
    QCOMPARE(config.ProjektFeld[1].Text2, firmB.ProjektFeld[1].Text2);

    QCOMPARE(FailureText(WriteCalcConfig(fixture.state, config)), QString());
    // 250 is the sample's value that came along in the record. A record without it would hold 0,
    // and the writer would have put 100 here.
    QCOMPARE(fixture.root.readLines(fixture.relative(1)).value(5), QStringLiteral("\"250\""));
}

void TestCalcConfigFiles::fallbackReadsFirm01()
{
    Fixture fixture;
    const CalcConfig firm01 = ReadableSample(QStringLiteral("Eins %1"));
    fixture.writeFiles(firm01);
    fixture.selectFirm(6);
    fixture.writeFiles(ReadableSample(QStringLiteral("Fuenf %1")));
    fixture.remove(3);
    // Taken before the read, because the fallback changes the selected firm and nativePath would
    // then point into QZ_FIRM01.
    const QString missingPath = fixture.nativePath(3);
    fixture.prompter.queue(PromptAnswer::No);

    CalcConfig config;
    const CalcConfigReadResult result =
        ReadCalcConfigForFirm(fixture.state, config, fixture.texts, fixture.prompter);
    QCOMPARE(fixture.state.FirmFolderIndex, qint16(2));
    QCOMPARE(fixture.state.FirmFolderPath, fixture.root.dataRoot() + "QZ_FIRM01");
    // False because the fallback has been carried out by now. The comparison below covers the
    // whole record, so nothing that the first read took from files 1 and 2 of the other firm may
    // remain.
    QVERIFY(!result.fallbackRequested);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    QCOMPARE(MemberDifferences(config, firm01), QStringList());
    // The problem of the first read is kept in the result, although the second read had none.
    QCOMPARE(result.problems.size(), 1);
    QVERIFY(result.problems.first().text().startsWith(missingPath));
}

void TestCalcConfigFiles::noSecondReadWhenFirm01Fails()
{
    Fixture fixture;
    fixture.writeFiles(ReadableSample(QStringLiteral("Eins %1")));
    fixture.remove(1);
    fixture.prompter.queue(PromptAnswer::No);
    CalcConfig config;
    const CalcConfigReadResult result =
        ReadCalcConfigForFirm(fixture.state, config, fixture.texts, fixture.prompter);
    // QZ_FIRM01 is already the selected firm, so there is nothing to fall back to and the request
    // stays open. A second read would meet the same absent file and ask a second time.
    QVERIFY(result.fallbackRequested);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    QCOMPARE(fixture.state.FirmFolderIndex, qint16(2));
    QCOMPARE(result.problems.size(), 1);
}

void TestCalcConfigFiles::closingStepsAfterEveryRead_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<bool>("noFolder");
    QTest::addColumn<int>("messages");
    // There is one question for each file that cannot be found. Without the folder that means all
    // six, each with the folder text and the path of its own file.
    QTest::newRow("all files there") << QList<int>{} << false << 0;
    QTest::newRow("file 4 missing") << QList<int>{4} << false << 1;
    QTest::newRow("files 1 and 4 missing") << QList<int>{1, 4} << false << 2;
    QTest::newRow("firmdata folder missing") << QList<int>{} << true << 6;
}

void TestCalcConfigFiles::closingStepsAfterEveryRead()
{
    QFETCH(QList<int>, missing);
    QFETCH(bool, noFolder);
    QFETCH(int, messages);
    Fixture fixture;
    CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    // CHF differs from the EUR that the closing steps put into an empty member, so the result
    // shows whether file 1 was read or the default was used.
    sample.WaehrungsEinheit = QStringLiteral("CHF");
    fixture.writeFiles(sample);
    for (int file : missing)
        fixture.remove(file);
    if (noFolder)
        QVERIFY(QDir(fixture.root.path(fixture.firmFolder() + "/firmdata")).removeRecursively());

    CalcConfig config;
    config.IndividualDialogAnzahl[15] = 1;
    config.IndividualDialogAnzahl[16] = 1;
    fixture.read(config);
    QCOMPARE(fixture.prompter.asked().size(), messages);
    if (noFolder) {
        for (int i = 0; i < messages; ++i)
            QCOMPARE(fixture.prompter.asked().at(i).text, fixture.missingText(kFolderMissing, kFiles[i]));
    }
    QCOMPARE(config.IndividualDialogAnzahl[15], qint16(30));
    QCOMPARE(config.IndividualDialogAnzahl[16], qint16(20));
    const bool file1Read = !noFolder && !missing.contains(1);
    QCOMPARE(config.WaehrungsEinheit, NumberOrText(file1Read ? "CHF" : "EUR"));
    QCOMPARE(config.WaehrungsKuerzel, file1Read ? "CHF" : "EUR");
    QCOMPARE(config.Dezimaltrennung, NumberOrText(file1Read ? sample.Dezimaltrennung : QStringLiteral(",")));
    QCOMPARE(config.TausenderTrennung, file1Read ? sample.TausenderTrennung : QStringLiteral("."));
}

// A count above what the record holds: the reader drops the surplus lines, the
// writer writes no more than the record holds and a count that says so, so that
// the blocks after it stay in place.
void TestCalcConfigFiles::fieldTableCounts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kept");
    QTest::newRow("table 1 with 45 texts") << 1 << 45 << 41;
    QTest::newRow("table 14 with 60 texts") << 14 << 60 << 41;
    QTest::newRow("result text with 12 lines") << 22 << 12 << 10;
}

void TestCalcConfigFiles::fieldTableCounts()
{
    QFETCH(int, table);
    QFETCH(int, count);
    QFETCH(int, kept);
    Fixture fixture;
    CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    fixture.writeFiles(sample);
    // Build the oversized block by hand: title and texts 1..count.
    QStringList lines = fixture.root.readLines(fixture.relative(4));
    const QString heading = table == 22 ? QStringLiteral("--22-") : QStringLiteral("--%1-").arg(table);
    // indexOf compares the whole string with the pattern, hence the .* at the end. The dash after
    // the number keeps --1- from matching the heading of table 10.
    const qsizetype at = lines.indexOf(QRegularExpression(heading + ".*"));
    QVERIFY(at >= 0);
    const int firstText = table == 22 ? 1 : 0;
    // A table takes up its title and its texts, the result text only its texts. With a count of 3,
    // table 1 has 3 + 1 - 0 = 4 lines to replace and block 22 has 3 + 1 - 1 = 3.
    const int oldLines = sample.IndividualDialogAnzahl[table] + 1 - firstText;
    lines[at + 1] = QStringLiteral("\"%1\"").arg(count);
    QStringList block;
    for (int i = firstText; i <= count; ++i)
        block << QStringLiteral("Feld %1").arg(i);
    // Keeps everything up to the count line, puts the longer block in and goes on behind the old
    // one, so the rest of the file is unchanged and merely lies further down.
    lines = lines.mid(0, at + 2) + block + lines.mid(at + 2 + oldLines);
    fixture.root.writeLines(fixture.relative(4), lines);

    CalcConfig config;
    fixture.read(config);
    // After reading, the record holds the count from the file, 45 for instance, although only 41
    // texts found room. Code that loops up to this count has to keep to the size of the array as
    // well.
    QCOMPARE(config.IndividualDialogAnzahl[table], qint16(count));
    if (table == 22)
        QCOMPARE(config.IndividualErgebnisText[10], QStringLiteral("Feld 10"));
    else
        QCOMPARE(config.IndividualDialogZeile[41][table], QStringLiteral("Feld 41"));
    // The blocks after it are read in their places.
    QCOMPARE(config.IndividualDialogZeile[1][14 - (table == 14)], sample.IndividualDialogZeile[1][14 - (table == 14)]);

    // Writing brings the count in the record down to what was written, 41 or 10, so a further read
    // gives back the same record.
    QCOMPARE(FailureText(WriteCalcConfig(fixture.state, config)), QString());
    QCOMPARE(config.IndividualDialogAnzahl[table], qint16(kept));
    CalcConfig again;
    fixture.read(again);
    QCOMPARE(again.IndividualDialogAnzahl[table], qint16(kept));
    QCOMPARE(MemberDifferences(again, config), QStringList());
}

// A count that cannot be read keeps its previous value, and the reader takes that
// many lines: every later table moves.
void TestCalcConfigFiles::damagedCountShiftsLaterTables()
{
    Fixture fixture;
    CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    sample.IndividualDialogAnzahl[1] = 3;
    // The writer puts the title into the heading line above the table, which gives that line a
    // known text for the last check.
    sample.IndividualDialogZeile[0][2] = "Titel 2";
    fixture.writeFiles(sample);
    QStringList lines = fixture.root.readLines(fixture.relative(4));
    QCOMPARE(lines[20], QStringLiteral("\"3\""));
    lines[20] = QStringLiteral("\"40000\"");
    fixture.root.writeLines(fixture.relative(4), lines);

    CalcConfig config;
    // The refused 40000 leaves this 1 in place, two less than the number of texts that really
    // follow. With 3 here the damage would not show.
    config.IndividualDialogAnzahl[1] = 1;
    fixture.read(config);
    QCOMPARE(config.IndividualDialogAnzahl[1], qint16(1));
    QCOMPARE(config.IndividualDialogZeile[1][1], sample.IndividualDialogZeile[1][1]);
    // Table 1 ends one text early, so table 2's heading takes field text 2's line and
    // its count is read from field text 3 (no number: 0); its title is table 2's heading.
    QCOMPARE(config.IndividualDialogAnzahl[2], qint16(0));
    QCOMPARE(config.IndividualDialogZeile[0][2], QStringLiteral("--2-------------- Titel 2 -----------"));
}

void TestCalcConfigFiles::resultTextsWithCountZero()
{
    Fixture fixture;
    CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    sample.IndividualDialogAnzahl[22] = 0;
    sample.IndividualDialogAnzahl[10] = 0;
    fixture.writeFiles(sample);
    const QStringList lines = fixture.root.readLines(fixture.relative(4));
    const qsizetype table10 = lines.indexOf(QRegularExpression("--10-.*"));
    QVERIFY(table10 > 0);
    // Even with a count of 0 table 10 has its title line, while the result text has none: its
    // count is followed at once by the next heading. The reader must make the same distinction to
    // stay in step.
    QCOMPARE(lines.mid(table10 + 1, 5),
             (QStringList{"\"0\"", sample.IndividualDialogZeile[0][10],
                          "--22-------------- individual result text -----------", "\"0\"",
                          "---------------- add. times (cooling time) - (1 / 20)  -----------"}));
}

// A file that is there but cannot be opened: a message naming it, its values kept.
void TestCalcConfigFiles::unreadableFileIsReported()
{
    Fixture fixture;
    const CalcConfig sample = ReadableSample(QStringLiteral("T%1"));
    fixture.writeFiles(sample);
    fixture.remove(3);
    // A directory under the file's name exists but cannot be opened as a file. The file has to be
    // removed first, since mkpath does not replace it. The result is a plain message with OK
    // instead of the question for an absent file.
    QVERIFY(QDir().mkpath(fixture.root.path(fixture.relative(3))));
    CalcConfig config = ReadableSample(QStringLiteral("Alt %1"));
    const CalcConfigReadResult result = fixture.read(config);

    QCOMPARE(fixture.prompter.asked().size(), 1);
    const PromptMessage message = fixture.prompter.asked().first();
    QCOMPARE(message.buttons, PromptButtons::Ok);
    QVERIFY2(message.text.contains(fixture.nativePath(3)), qPrintable(message.text));
    QCOMPARE(result.problems.size(), 1);
    QVERIFY(result.problems.first().text().startsWith(fixture.nativePath(3)));
    QCOMPARE(config.MaterialkostenVorgabe1, ReadableSample(QStringLiteral("Alt %1")).MaterialkostenVorgabe1);
    QCOMPARE(config.VariantenBeschreibung[1], sample.VariantenBeschreibung[1]);
}

void TestCalcConfigFiles::shortAndDamagedFilesAreListed()
{
    Fixture fixture;
    fixture.writeFiles(ReadableSample(QStringLiteral("T%1")));
    fixture.replaceLines(1, {"20:\"40000\""});
    fixture.replaceLines(3, {}, 428);
    CalcConfig config;
    const CalcConfigReadResult result = fixture.read(config);
    QCOMPARE(ProblemTexts(result.problems),
             (QStringList{fixture.nativePath(1) + ": line 20: the value is out of range and was not taken",
                          fixture.nativePath(3) + ": the file ends before line 429; the values from there on were not read"}));
}

// The reading in three steps on the files' bytes, as a fuzz target does it, is the
// reading of the files.
void TestCalcConfigFiles::bytesParseAsTheFilesRead()
{
    Fixture fixture;
    fixture.writeFiles(ReadableSample(QStringLiteral("T%1")));
    fixture.replaceLines(1, {"20:\"40000\""});
    fixture.replaceLines(3, {}, 428);
    CalcConfig read = ReadableSample(QStringLiteral("Alt %1"));
    const CalcConfigReadResult result = fixture.read(read);

    // Starts from the same values as the record above, because the short file leaves some members
    // as they were, and those must agree too. The native paths are passed along since they open
    // the problem texts.
    CalcConfig parsed = ReadableSample(QStringLiteral("Alt %1"));
    StartCalcConfigRead(parsed);
    ReadProblems problems;
    for (const CalcConfigFile &file : CalcConfigFiles())
        problems += ParseCalcConfigFile(file, fixture.root.readBytes(fixture.relative(file.number)),
                                        fixture.nativePath(file.number), parsed);
    FinishCalcConfigRead(parsed);

    QCOMPARE(MemberDifferences(parsed, read), QStringList());
    QCOMPARE(ProblemTexts(problems), ProblemTexts(result.problems));
    QCOMPARE(problems.size(), 2);
}

void TestCalcConfigFiles::writeFailureStopsAtTheFailingFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("failing");
    // The failing column gives the first file that cannot be written. A directory blocks just its
    // own file, while an obstacle at the folder stops the write at file 1.
    QTest::newRow("directory in place of file 3") << "directory" << 3;
    QTest::newRow("directory in place of file 7") << "directory7" << 7;
    QTest::newRow("read-only firmdata folder") << "read-only" << 1;
    QTest::newRow("firmdata folder missing") << "no folder" << 1;
}

void TestCalcConfigFiles::writeFailureStopsAtTheFailingFile()
{
    QFETCH(QString, obstacle);
    QFETCH(int, failing);
    Fixture fixture;
    fixture.writeFiles(ReadableSample(QStringLiteral("Alt %1")));
    QMap<int, QByteArray> old;
    for (int file : kFiles)
        old[file] = fixture.root.readBytes(fixture.relative(file));
    const QString firmdata = fixture.root.path(fixture.firmFolder() + "/firmdata");
    if (obstacle.startsWith("directory")) {
        fixture.remove(failing);
        QVERIFY(QDir().mkpath(fixture.root.path(fixture.relative(failing))));
    } else if (obstacle == "read-only") {
        QFile::setPermissions(firmdata, QFile::ReadOwner | QFile::ExeOwner);
        // Some users, root for example, may write in spite of the permissions. If the probe file
        // can be created, the obstacle does not exist: the probe is removed, the permissions are
        // restored and the row is skipped.
        if (QFile probe(firmdata + "/probe"); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(firmdata, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("the folder's permissions do not hold for this user");
        }
    } else {
        QVERIFY(QDir(firmdata).removeRecursively());
    }

    CalcConfig config = ReadableSample(QStringLiteral("Neu %1"));
    const std::optional<FileFailure> failure = WriteCalcConfig(fixture.state, config);
    // Restored before the first check, because a failing check leaves the test at once and the
    // temporary folder could then not be emptied.
    QFile::setPermissions(firmdata, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(failure);
    QCOMPARE(failure->path, fixture.nativePath(failing));
    ReportCalcConfigWriteFailure(fixture.prompter, *failure);
    QCOMPARE(fixture.prompter.asked().size(), 1);
    const QString text = fixture.prompter.asked().first().text;
    QVERIFY2(text.contains(fixture.nativePath(failing)), qPrintable(text));
    QCOMPARE(fixture.prompter.asked().first().buttons, PromptButtons::Ok);

    if (obstacle == "no folder") {
        // The writer reports the absent folder and does not create it. There are no files to
        // compare in this row, so it ends here.
        QVERIFY(!QFileInfo::exists(firmdata));
        return;
    }
    CalcConfig expected = ReadableSample(QStringLiteral("Neu %1"));
    // A second fixture with its own root receives the new values without an obstacle and so
    // supplies the bytes expected of the files that were written.
    Fixture reference;
    reference.writeFiles(expected);
    for (int file : kFiles) {
        const QByteArray bytes = fixture.root.readBytes(fixture.relative(file));
        // Files before the failing one hold the new values, those after it are untouched. With
        // file 3 failing, 1 and 2 are new and 4, 5 and 7 are old; file 3 itself is looked at after
        // the loop.
        if (file < failing)
            QCOMPARE(bytes, reference.root.readBytes(reference.relative(file)));
        else if (file > failing)
            QCOMPARE(bytes, old[file]);
    }
    if (obstacle.startsWith("directory"))
        QVERIFY(QFileInfo(fixture.root.path(fixture.relative(failing))).isDir());
    else
        QCOMPARE(fixture.root.readBytes(fixture.relative(failing)), old[failing]);
    // Nothing half-written is left beside the files.
    QStringList entries{".keep"};
    for (int file : kFiles)
        entries << fileName(file);
    QCOMPARE(QDir(firmdata).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

// Nothing here opens a window, so the application object without a user interface is enough and
// the tests run without a display.
QTEST_GUILESS_MAIN(TestCalcConfigFiles)
#include "tst_calcconfigfiles.moc"
