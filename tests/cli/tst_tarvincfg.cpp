/*
 * Runs the command line tool named by the TARVIN_CFG macro as a separate process and checks its
 * exit status, its two output streams and the files it changes. One data tree is created by the
 * tool itself before the first test and copied afresh for each test and data row, so the tests may
 * damage their tree and do not depend on their order. Commands go through run() or runOnTree(),
 * which return the streams apart, and treeBytes() taken before and after a command shows whether
 * it wrote. The tests for the server schemas, the copy and the wrong password need a reachable
 * PostgreSQL server, which they find through the PG environment variables.
 */
#include "common/excelworkbookreader.h"
#include "common/windows1252.h"

#include "testdataroot.h"
#include "testserver.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using tarvin::test::TestDataRoot;

// The command line tool as an administrator's script uses it: exit status, JSON on
// stdout, messages on stderr, and the files it leaves behind.
class TestTarvinCfg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test and init() before each test
    // function, and again for each row of a _data function. A failed check in either keeps the
    // tests that depend on it from running.
    void initTestCase();
    void init();
    void usageErrors_data();
    void usageErrors();
    void showsTheDataTree();
    void rewriteKeepsTheBytes_data();
    void rewriteKeepsTheBytes();
    void configSetLandsInItsLine();
    void configSetRefusesWithoutWriting_data();
    void configSetRefusesWithoutWriting();
    void showWithoutItsFile_data();
    void showWithoutItsFile();
    void missingDataRoot_data();
    void missingDataRoot();
    void passwords();
    void dialogTextsInBothLanguages_data();
    void dialogTextsInBothLanguages();
    void initRefusesNonEmptyFolder();
    void exportWritesTheEditorsWorkbook();
    void exportIntoAMissingFolder();
    void ratesOfTheMachineCostRecords();
    void transferOfTheRates();
    void importOfThePriceLists();
    void whereTheDatabasesAre();
    void schemasOnTheServer();
    void demoFirmMovesToTheServer();
    void wrongPasswordIsNamed();

private:
    // What one finished process left behind. The streams are kept as raw bytes, so a test can
    // search stderr for a text or compare stdout without decoding it first.
    struct Run
    {
        // By the tests below, 0 means done, 1 means the command was understood but refused or
        // failed, and 2 means the command line itself was wrong.
        int exitCode;
        QByteArray out;
        QByteArray err;
        // Gives an empty object when stdout holds no JSON or when its top level is an array. Tests
        // of "rates show", which prints an array, therefore parse out themselves.
        QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
    };
    Run run(const QStringList &arguments) const;
    // Puts --root in front of the arguments, so the options a test adds, such as --lang or
    // --answer, still stand before the command word.
    Run runOnTree(const QStringList &arguments) const { return run(QStringList{"--root", m_tree} + arguments); }
    QByteArray treeBytes() const;

    TestDataRoot m_installed; // created once; each test works on its own copy
    // Replaced by init() for each test, which destroys the previous copy. A path taken from it
    // must not be kept beyond the test.
    std::unique_ptr<TestDataRoot> m_root;
    // The folder "data" below m_root. Files a test writes beside it, such as an exported workbook,
    // are not part of treeBytes().
    QString m_tree;
};

// Waits up to 60 seconds for the tool to end and then collects both streams. It checks nothing
// itself, because QVERIFY in a function that returns a value would not compile; judging the exit
// code is left to the caller.
TestTarvinCfg::Run TestTarvinCfg::run(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral(TARVIN_CFG), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Every file of the tree with its name, to see whether a command changed anything.
QByteArray TestTarvinCfg::treeBytes() const
{
    QByteArray all;
    QDirIterator files(m_tree, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (files.hasNext())
        names << files.next();
    // QDirIterator promises no order, so without sorting two snapshots of the same tree could
    // differ.
    names.sort();
    for (const QString &name : names) {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        // The full path and a zero byte go before the content, so a renamed or moved file changes
        // the result as well as an edited one. An empty folder leaves no trace here.
        all += name.toUtf8() + '\0' + file.readAll();
    }
    return all;
}

void TestTarvinCfg::initTestCase()
{
    // The tool builds the tree under test itself. The folder is an argument of the command and not
    // --root, since there is no data root yet to point at.
    const Run created = run({"init-data-root", m_installed.path(QStringLiteral("data"))});
    QVERIFY2(created.exitCode == 0, created.err.constData());
}

// Copies the installed tree file by file into a new folder, which is quicker to reason about than
// undoing what the last test did. Folders without files are not carried over.
void TestTarvinCfg::init()
{
    m_root = std::make_unique<TestDataRoot>();
    m_tree = m_root->path(QStringLiteral("data"));
    const QString source = m_installed.path(QStringLiteral("data"));
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // mid() cuts off the source folder but leaves the slash: with the source /t/a/data, the
        // file /t/a/data/QZ_INIT/folder.cfg becomes data/QZ_INIT/folder.cfg in the new root.
        m_root->writeBytes(QStringLiteral("data") + file.mid(source.size()), in.readAll());
    }
}

// Each row is a command line that must be turned down for its form. They go through runOnTree(),
// so a valid --root stands before them and cannot be the cause of the refusal.
void TestTarvinCfg::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // With the prefix of runOnTree() this is --root and a folder, but no command.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"frobnicate", "show"};
    QTest::newRow("unknown option") << QStringList{"--colour", "red", "folders", "show"};
    QTest::newRow("firm out of range") << QStringList{"--firm", "12", "folders", "show"};
    QTest::newRow("bad language") << QStringList{"--lang", "FRA", "folders", "show"};
    // The tool receives --root twice here: first with the tree, then as the last word with nothing
    // after it.
    QTest::newRow("option without value") << QStringList{"--root"};
    QTest::newRow("unknown block") << QStringList{"dialogtexts", "show", "--block", "C999"};
    QTest::newRow("password missing") << QStringList{"passwords", "check"};
    QTest::newRow("export without file") << QStringList{"export", "--table", "7"};
    // The tables 11 and 16 are numbers in form, yet they count as usage errors like the word
    // "Farben" two rows on. Table 7 is one that can be exported, as the export tests show.
    QTest::newRow("export of the reserved table") << QStringList{"export", "--table", "11", "--out", "x.xls"};
    QTest::newRow("export of the machine costs") << QStringList{"export", "--table", "16", "--out", "x.xls"};
    QTest::newRow("export of no number") << QStringList{"export", "--table", "Farben", "--out", "x.xls"};
    QTest::newRow("rates of what") << QStringList{"rates", "show", "--machine"};
    QTest::newRow("transfer of what") << QStringList{"rates", "transfer"};
    // --all and --machine exclude each other, and the row before shows that one of the two must be
    // given.
    QTest::newRow("transfer of all and one") << QStringList{"rates", "transfer", "--all", "--machine", "1"};
    QTest::newRow("import basis without number") << QStringList{"import", "test", "--basis"};
    QTest::newRow("import of what") << QStringList{"import", "run", "--dry-run"};
    QTest::newRow("db show of what") << QStringList{"db", "show", "--all"};
    QTest::newRow("server schema of what") << QStringList{"db", "create-server-schema", "now"};
    QTest::newRow("copy of what") << QStringList{"db", "copy-to-server", "--all"};
}

// Status 2 sets a wrong command line apart from a command that failed, which gives 1. Stdout must
// stay empty so that a script reading JSON from it never meets a usage text.
void TestTarvinCfg::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run result = runOnTree(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.err.isEmpty());
}

// Checks the three show commands by array sizes and a few known values of a fresh tree. A change
// to what init-data-root installs, or to the size of one of these arrays, has to be followed here.
void TestTarvinCfg::showsTheDataTree()
{
    const QJsonObject folders = runOnTree({"folders", "show"}).json();
    QCOMPARE(folders["LanguageSuffix"].toString(), QStringLiteral(".GER"));
    QCOMPARE(folders["FolderDescription"].toArray().size(), 10);
    QVERIFY(!folders["FolderDescription"].toArray().first().toString().isEmpty());

    const QJsonObject settings = runOnTree({"settings", "show"}).json();
    QCOMPARE(settings["Autowerte"].toArray().size(), 15);
    // JSON arrays count from 0, so this is the fourteenth value. QCOMPARE allows for rounding when
    // it compares doubles.
    QCOMPARE(settings["Autowerte"].toArray().at(13).toDouble(), 0.09);
    QCOMPARE(settings["TabellenLayout"].toArray().size(), 16);
    QCOMPARE(settings["TabellenLayout"].toArray().first().toObject()["Columns"].toArray().size(), 30);

    const QJsonObject users = runOnTree({"users", "show"}).json();
    QCOMPARE(users["UserCount"].toInt(), 1);
    const QJsonObject admin = users["Users"].toArray().first().toObject();
    QCOMPARE(admin["UserName"].toString(), QStringLiteral("admin"));
    QCOMPARE(admin["UserRights"].toArray().size(), 10);
}

void TestTarvinCfg::rewriteKeepsTheBytes_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("folders") << "folders";
    QTest::newRow("settings") << "settings";
    QTest::newRow("users") << "users";
    QTest::newRow("config") << "config";
}

// Reads a group of settings and writes it back unchanged. If reading lost a value, a line ending
// or the spelling of a number, the written file would differ from the installed one.
void TestTarvinCfg::rewriteKeepsTheBytes()
{
    QFETCH(QString, group);
    const QByteArray before = treeBytes();
    const Run result = runOnTree({group, "rewrite"});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // A successful rewrite reports under "written", so a command that did nothing and returned 0
    // would not pass.
    QVERIFY(result.json().contains("written"));
    QVERIFY(treeBytes() == before);
}

// Follows four assignments from the command line through the files and back out of "config show".
// It checks both ends, because a value written to the wrong line could still be read back from
// there.
void TestTarvinCfg::configSetLandsInItsLine()
{
    // The values cover the awkward cases: a comma and quotes inside a text, characters beyond
    // ASCII, a number without its leading zero, and a member with two subscripts.
    const Run set = runOnTree({"config", "set", "Kalkulationsbasis=250", "AngebotsNummerTeil[2]=A,\"B\" \u00FC\u20AC",
                               "Waehrungsumrechnung[3].Faktor=.5", "IndividualDialogZeile[0][3]=Titel"});
    QVERIFY2(set.exitCode == 0, set.err.constData());

    const QJsonObject config = runOnTree({"config", "show"}).json();
    QCOMPARE(config["Kalkulationsbasis"].toDouble(), 250.0);
    // The subscript on the command line counts from 1 here and the JSON array from 0, so [2] is
    // found at 1. In the same way Waehrungsumrechnung[3] is found at 2.
    QCOMPARE(config["AngebotsNummerTeil"].toArray().at(1).toString(), QStringLiteral("A,\"B\" \u00FC\u20AC"));
    QCOMPARE(config["Waehrungsumrechnung"].toArray().at(2).toObject()["Faktor"].toDouble(), 0.5);
    // The two subscripts change places: in [0][3] the second one picks the outer element, 3 - 1 =
    // 2, and the first one, which counts from 0, the inner element 0.
    QCOMPARE(config["IndividualDialogZeile"].toArray().at(2).toArray().at(0).toString(), QStringLiteral("Titel"));

    const QStringList file1 = tarvin::Windows1252::decode(m_root->readBytes("data/QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg"))
                                  .split(QStringLiteral("\r\n"));
    // Numbers stand in quotes in the file, while the text in line index 13 stands without them and
    // keeps its own quotes unescaped. The indexes count from 0, so this is the sixth line of the
    // file.
    QCOMPARE(file1.at(5), QStringLiteral("\"250\""));
    QCOMPARE(file1.at(13), QStringLiteral("A,\"B\" \u00FC\u20AC"));
    // The number keeps the spelling ".5" in the file, although show prints it as 0.5.
    QCOMPARE(file1.at(46), QStringLiteral("\".5\""));
    const QStringList file4 = tarvin::Windows1252::decode(m_root->readBytes("data/QZ_FIRM01/firmdata/BRESOL20_CFG_04.cfg"))
                                  .split(QStringLiteral("\r\n"));
    QVERIFY(file4.contains(QStringLiteral("Titel")));
    // The title is written a second time, into the separator line of the third block, so setting
    // it changes more than its own line.
    QVERIFY(file4.contains(QStringLiteral("--3-------------- Titel -----------")));
}

// Two kinds of refusal: an assignment that names no existing place or has no "=" gives 2, like
// other usage errors, and a value that does not fit its member gives 1. Either way the message
// must name the member.
void TestTarvinCfg::configSetRefusesWithoutWriting_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said"); // in the message on stderr
    QTest::newRow("unknown member") << "Kalkulationbasis=1" << 2 << "Kalkulationbasis";
    // Index 4 lies outside the range of AngebotsNummerTeil; index 2 is accepted in the test above.
    QTest::newRow("index out of range") << "AngebotsNummerTeil[4]=x" << 2 << "AngebotsNummerTeil";
    QTest::newRow("no value") << "Kalkulationsbasis" << 2 << "Kalkulationsbasis";
    // An int16 ends at 32767, so 40000 must be refused and not wrapped to a negative number.
    QTest::newRow("int16 out of range") << "GewichtsEinheit=40000" << 1 << "GewichtsEinheit";
    // Only the point is a decimal sign. The message repeats the value in quotes, so a script's log
    // shows what was passed.
    QTest::newRow("regional decimal comma") << "ZuschlagWert1=12,5" << 1 << "ZuschlagWert1: the value \"12,5\"";
    QTest::newRow("letters") << "ZuschlagWert1=abc" << 1 << "ZuschlagWert1: the value \"abc\"";
    // The whole text must be a number; the leading 7.5 is not taken on its own.
    QTest::newRow("number with a unit") << "StundenProTag=7.5 h" << 1 << "StundenProTag: the value \"7.5 h\"";
}

// The assignment before the refused one is not written either.
void TestTarvinCfg::configSetRefusesWithoutWriting()
{
    QFETCH(QString, assignment);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const QByteArray before = treeBytes();
    // Kalkulationsbasis=300 is valid and comes first. A tool that wrote while working through its
    // arguments would leave it behind and fail the comparison below.
    const Run set = runOnTree({"config", "set", "Kalkulationsbasis=300", assignment});
    QCOMPARE(set.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(set.err).contains(said), set.err.constData());
    QVERIFY(treeBytes() == before);
}

// show prints what the program holds after reading, and a missing file leaves the
// initial values; a rewrite would make a file out of nothing, and a folder in the
// file's place cannot be read at all.
void TestTarvinCfg::showWithoutItsFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key"); // of the JSON, holding its initial value
    QTest::addColumn<QJsonValue>("initial");
    // The key is one whose value after a failed read is known. The test compares it as a
    // QJsonValue, so the type counts as well as the value.
    QTest::newRow("config.cfi") << "QZ_INIT/USER/config.cfi" << "settings" << "GridFontSize" << QJsonValue(2);
    QTest::newRow("folder.cfg") << "QZ_INIT/folder.cfg" << "folders" << "LanguageSuffix" << QJsonValue("");
}

// Puts one file through two states, first missing and then replaced by a folder. The order
// matters, since the folder can be made only after the file is gone.
void TestTarvinCfg::showWithoutItsFile()
{
    QFETCH(QString, file);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QJsonValue, initial);
    const QString path = m_tree + QLatin1Char('/') + file;
    // Takes the part after the last slash, so QZ_INIT/USER/config.cfi gives config.cfi. The
    // messages are searched for this name alone, whatever separators the tool prints.
    const QString fileName = file.section(QLatin1Char('/'), -1);
    QVERIFY(QFile::remove(path));

    const Run shown = runOnTree({group, "show"});
    QVERIFY2(shown.exitCode == 0, shown.err.constData());
    QCOMPARE(shown.json().value(key), initial);
    // Show succeeds with initial values, so the note on stderr is the one sign that they did not
    // come from a file.
    QVERIFY2(shown.err.contains(fileName.toUtf8()), shown.err.constData());

    const Run rewritten = runOnTree({group, "rewrite"});
    QCOMPARE(rewritten.exitCode, 1);
    QVERIFY(!QFile::exists(path));

    // Makes a folder with the name of the file. This is a read error and not a missing file, so
    // show must now fail with 1 and not fall back to initial values.
    QVERIFY(QDir().mkpath(path));
    const Run unreadable = runOnTree({group, "show"});
    QCOMPARE(unreadable.exitCode, 1);
    QVERIFY2(unreadable.err.contains(fileName.toUtf8()), unreadable.err.constData());
}

// Every command but init-data-root needs a data root with QZ_INIT, and says which
// folder it looked for before it reads or writes anything.
void TestTarvinCfg::missingDataRoot_data()
{
    QTest::addColumn<QString>("folder"); // below the test's own folder; "" for none
    QTest::addColumn<QStringList>("command");
    QTest::newRow("no such folder, config show") << "nowhere" << QStringList{"config", "show"};
    QTest::newRow("no such folder, config set") << "nowhere" << QStringList{"config", "set", "Kalkulationsbasis=1"};
    QTest::newRow("no such folder, passwords set") << "nowhere" << QStringList{"passwords", "set", "Neu-2026"};
    QTest::newRow("folder without QZ_INIT, folders rewrite") << "empty" << QStringList{"folders", "rewrite"};
    QTest::newRow("folder without QZ_INIT, settings show") << "empty" << QStringList{"settings", "show"};
}

// Uses a scratch folder of its own and run() instead of runOnTree(), because the root passed here
// is the thing under test.
void TestTarvinCfg::missingDataRoot()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, command);
    TestDataRoot scratch;
    // The folder is made for every row, so the rows with "nowhere" also find something beside the
    // path they name.
    QVERIFY(QDir().mkpath(scratch.path(QStringLiteral("empty"))));
    const QString root = scratch.path(folder);
    const Run result = run(QStringList{"--root", root} + command);
    QCOMPARE(result.exitCode, 1);
    const QStringList lines = QString::fromUtf8(result.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A single line shows that the command stopped at the missing root. Going on would add
    // messages about files that could not be read.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QDir::toNativeSeparators(root)), result.err.constData());
    QVERIFY(result.out.isEmpty());
    QDir created(scratch.path(QString()));
    // Neither the missing root nor anything inside the empty one may be created, not even by the
    // commands that write.
    QCOMPARE(created.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"empty"});
    QVERIFY(QDir(scratch.path(QStringLiteral("empty"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// Two passwords are valid in a fresh tree, and "passwords set" replaces the first of them. The
// last two checks show this: Admin-70 is no longer accepted and Werk-050 still is.
void TestTarvinCfg::passwords()
{
    QCOMPARE(runOnTree({"passwords", "check", "Admin-70"}).exitCode, 0);
    QCOMPARE(runOnTree({"passwords", "check", "Werk-050"}).exitCode, 0);
    // Differs from the valid password in the case of one letter.
    QCOMPARE(runOnTree({"passwords", "check", "admin-70"}).exitCode, 1);

    const QByteArray before = treeBytes();
    // Three characters, nine characters and a comma are each refused. The accepted Neu-2026 has
    // eight characters and no comma.
    for (const QString &refused : {QStringLiteral("abc"), QStringLiteral("123456789"), QStringLiteral("ab,cd")})
        QCOMPARE(runOnTree({"passwords", "set", refused}).exitCode, 1);
    QVERIFY(treeBytes() == before);

    const Run set = runOnTree({"passwords", "set", "Neu-2026"});
    QCOMPARE(set.exitCode, 0);
    // Output of a script often ends in a log, so the new password must not appear on either
    // stream.
    QVERIFY(!set.out.contains("Neu-2026") && !set.err.contains("Neu-2026"));
    QCOMPARE(runOnTree({"passwords", "check", "Neu-2026"}).exitCode, 0);
    QCOMPARE(runOnTree({"passwords", "check", "Admin-70"}).exitCode, 1);
    QCOMPARE(runOnTree({"passwords", "check", "Werk-050"}).exitCode, 0);
}

void TestTarvinCfg::dialogTextsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("GER") << "GER";
    QTest::newRow("ENG") << "ENG";
}

// Runs once for each language, so a text present in one and missing in the other shows up in the
// row that fails.
void TestTarvinCfg::dialogTextsInBothLanguages()
{
    QFETCH(QString, language);
    const Run shown = runOnTree({"--lang", language, "dialogtexts", "show", "--block", "C200"});
    QCOMPARE(shown.exitCode, 0);
    const QJsonArray entries = shown.json()["C200"].toArray();
    QCOMPARE(entries.size(), 38);
    // Starts at 1, so entry 0 may be empty. The message of a failed check is the number of the
    // empty entry.
    for (int i = 1; i <= 37; ++i)
        QVERIFY2(!entries.at(i).toString().isEmpty(), qPrintable(QString::number(i)));
}

// The tree filled by init() serves as the non-empty folder. Nothing in it may be overwritten,
// since the command would otherwise reset a firm's data.
void TestTarvinCfg::initRefusesNonEmptyFolder()
{
    const QByteArray before = treeBytes();
    const Run again = run({"init-data-root", m_tree});
    QCOMPARE(again.exitCode, 1);
    QVERIFY(again.err.contains("not empty"));
    QVERIFY(treeBytes() == before);
}

// Reads the exported file back with the program's own workbook reader, so the test covers the
// content of the sheet and not just the JSON report.
void TestTarvinCfg::exportWritesTheEditorsWorkbook()
{
    const QString file = m_root->path(QStringLiteral("Farben.xls"));
    const Run result = runOnTree({"export", "--table", "7", "--out", file});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    const QJsonObject json = result.json();
    QCOMPARE(json.value("table").toString(), QStringLiteral("Farben"));
    QCOMPARE(json.value("file").toString(), QDir::toNativeSeparators(file));
    QCOMPARE(json.value("sheets").toInt(), 1);
    tarvin::ExcelWorkbookReader reader(file);
    const tarvin::ExcelWorkbookReader::Rows read = reader.readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(reader.sheetName(), QStringLiteral("Stammdaten_Farben"));
    // The sheet has one row more than the report counts, for the column headings: 12 reported rows
    // make 13 in the sheet.
    QCOMPARE(read.rows.size(), json.value("rows").toInt() + 1);
    QVERIFY(json.value("rows").toInt() > 0);
}

// A wrong path is reported and no folder is made for it, so a typing error does not scatter
// exports over new folders.
void TestTarvinCfg::exportIntoAMissingFolder()
{
    const QString file = m_root->path(QStringLiteral("nowhere/Farben.xls"));
    const Run result = runOnTree({"export", "--table", "7", "--out", file});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("does not exist"), result.err.constData());
    QVERIFY(!QFileInfo::exists(m_root->path(QStringLiteral("nowhere"))));
}

void TestTarvinCfg::ratesOfTheMachineCostRecords()
{
    const Run all = runOnTree({"rates", "show"});
    QVERIFY2(all.exitCode == 0, all.err.constData());
    // The top level is an array here, for which Run::json() would give an empty object.
    const QJsonArray records = QJsonDocument::fromJson(all.out).array();
    QVERIFY(records.size() > 1);
    const QJsonObject first = records.first().toObject();
    QCOMPARE(first.value("FullText").toArray().size(), 5);
    const QJsonArray full = first.value("FullRate").toArray();
    const QJsonArray fullText = first.value("FullText").toArray();
    for (int j = 0; j < 5; ++j) {
        // The text always has three decimals and a point, whatever the regional settings: a rate
        // of 45.5 must read "45.500". The numeric field beside it is the reference.
        QCOMPARE(fullText[j].toString(), QString::number(full[j].toDouble(), 'f', 3));
        QVERIFY(fullText[j].toString().contains(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{3}$"))));
    }
    // In list order, and one machine alone.
    const QString machine = records.last().toObject().value("Masch_Nr").toString();
    // Compares the machine numbers as text, so "10" comes before "9".
    QVERIFY(first.value("Masch_Nr").toString() <= machine);
    const Run one = runOnTree({"rates", "show", "--machine", machine});
    QVERIFY2(one.exitCode == 0, one.err.constData());
    const QJsonArray only = QJsonDocument::fromJson(one.out).array();
    QCOMPARE(only.size(), 1);
    // Asking for one machine must give the very record that the full list holds, field by field.
    QCOMPARE(only.first().toObject(), records.last().toObject());
}

// Runs the transfer three times: as a plan, for real, and as a plan again. The plan must write
// nothing and must announce exactly the changes that the real run then reports.
void TestTarvinCfg::transferOfTheRates()
{
    const QByteArray before = treeBytes();
    const Run planned = runOnTree({"rates", "transfer", "--all", "--dry-run"});
    QVERIFY2(planned.exitCode == 0, planned.err.constData());
    QCOMPARE(treeBytes(), before);
    const QJsonObject plan = planned.json();
    const QJsonArray changes = plan.value("changes").toArray();
    // The two counts split the list by target table, so with 3 and 2 there must be 5 changes.
    QCOMPARE(changes.size(), plan.value("Spritzgiessmaschinen1").toInt() + plan.value("FT_Maschine").toInt());
    QVERIFY(!changes.isEmpty());

    const Run done = runOnTree({"rates", "transfer", "--all"});
    QVERIFY2(done.exitCode == 0, done.err.constData());
    QCOMPARE(done.json().value("changes").toArray(), changes);
    QVERIFY(treeBytes() != before);
    // Transferred again, every machine is found with the rates it was given.
    const Run again = runOnTree({"rates", "transfer", "--all", "--dry-run"});
    for (const QJsonValue &change : again.json().value("changes").toArray()) {
        // A machine added by the first transfer must now be found and not be added once more, and
        // its rates before and after must agree.
        QCOMPARE(change.toObject().value("added").toBool(), false);
        QCOMPARE(change.toObject().value("oldFull"), change.toObject().value("newFull"));
    }
}

// Follows the import through four steps on the same tree: a test run, a run without an answer, a
// run answered with yes, and a second test run. The plan of the first step is what the later ones
// are measured against.
void TestTarvinCfg::importOfThePriceLists()
{
    const QString master = QStringLiteral("data/QZ_FIRM01/BRESOLFT_FIRM01.MDB");
    const QByteArray before = m_root->readBytes(master);
    QVERIFY(!before.isEmpty());
    const Run planned = runOnTree({"import", "test"});
    QVERIFY2(planned.exitCode == 0, planned.err.constData());
    const QJsonObject plan = planned.json();
    QVERIFY(plan.value("rows").toInt() > 0);
    QVERIFY(plan.value("backup").isNull());
    const QJsonObject added = plan.value("added").toObject();
    // QJsonObject returns its keys sorted, so the list here must be in alphabetical order.
    QCOMPARE(added.keys(), (QStringList{"Farben", "Kunststoffstammdaten", "Verpackungskosten", "Zusatz_Teile"}));
    QCOMPARE(m_root->readBytes(master), before);

    // Unattended, the question is answered No: nothing written, no backup.
    const Run refused = runOnTree({"import", "run"});
    // Declining is a normal end, not an error, so the status is 0. The JSON equals that of the
    // test run, including the null for the backup.
    QVERIFY2(refused.exitCode == 0, refused.err.constData());
    QVERIFY(refused.err.contains("in die Stammdaten schreiben?"));
    QCOMPARE(refused.json(), plan);
    QCOMPARE(m_root->readBytes(master), before);
    // The backup folder may be absent or may exist without content; both mean that no backup was
    // made.
    QVERIFY(!QDir(m_root->path("data/QZ_USERDATASAVE")).exists()
            || QDir(m_root->path("data/QZ_USERDATASAVE")).isEmpty());

    // --answer is an option of the tool and stands before the command. It replaces the person who
    // would otherwise confirm the question.
    const Run done = runOnTree({"--answer", "yes", "import", "run"});
    QVERIFY2(done.exitCode == 0, done.err.constData());
    const QJsonObject written = done.json();
    QCOMPARE(written.value("added"), plan.value("added"));
    QCOMPARE(written.value("updated"), plan.value("updated"));
    // The path comes from the report itself, which proves that the reported backup is really on
    // disk.
    QVERIFY(QFileInfo::exists(written.value("backup").toString()));
    QVERIFY(m_root->readBytes(master) != before);

    // Imported again, every row is found with the values it was given.
    const QJsonObject again = runOnTree({"import", "test"}).json();
    int unchanged = 0;
    for (const QJsonValue &count : again.value("unchanged").toObject())
        unchanged += count.toInt();
    // Nothing may count as new or changed the second time. A value altered by being stored, for
    // instance by rounding, would show up under "updated".
    for (const char *counts : {"added", "updated"}) {
        for (const QJsonValue &count : again.value(counts).toObject())
            QCOMPARE(count.toInt(), 0);
    }
    // Rows skipped or abandoned by the first import were never stored and cannot be found again.
    // With 100 rows, 3 skipped and 2 abandoned, 95 must be unchanged.
    QCOMPARE(unchanged, plan.value("rows").toInt() - plan.value("skipped").toInt() - plan.value("abandoned").toInt());
}

// Checks db show for three states of database.cfg: as installed, naming a server, and holding a
// password. No server is contacted for the second one, since the host is made up.
void TestTarvinCfg::whereTheDatabasesAre()
{
    const Run files = runOnTree({"db", "show"});
    QVERIFY2(files.exitCode == 0, files.err.constData());
    QCOMPARE(files.json().value("backend").toString(), QStringLiteral("sqlite"));
    // QFileInfo compares the files that the paths refer to, so the separators the tool prints make
    // no difference.
    QCOMPARE(QFileInfo(files.json().value("master").toString()), QFileInfo(m_root->path("data/QZ_FIRM01/BRESOLFT_FIRM01.MDB")));
    QVERIFY(files.json().value("host").isNull());

    m_root->writeLines("data/QZ_FIRM01/database.cfg", {"Backend=postgresql", "Host=db.example", "Database=tarvin",
                                                        "User=admin", "MasterSchema=m1", "ProjectSchema=p1"});
    const QJsonObject server = runOnTree({"db", "show"}).json();
    // The port is not in the file; 5432, the usual one of PostgreSQL, is filled in. Comparing the
    // whole object also fails on any extra key.
    QCOMPARE(server, (QJsonObject{{"backend", "postgresql"}, {"master", "m1"}, {"project", "p1"}, {"host", "db.example"},
                                  {"port", 5432}, {"database", "tarvin"}, {"user", "admin"}}));

    // A password in this file is refused outright. The message names the key, but must not repeat
    // the value.
    m_root->writeLines("data/QZ_FIRM01/database.cfg", {"Backend=postgresql", "Password=geheim"});
    const Run refused = runOnTree({"db", "show"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(refused.err.contains("database.cfg: Password:"));
    QVERIFY(!refused.err.contains("geheim"));
}

// Creates the schemas, tries again while one of them exists, and then tries with an incomplete
// configuration. The server is also asked directly, so the report of the tool is not the only
// witness.
void TestTarvinCfg::schemasOnTheServer()
{
    const tarvin::test::TestServer server(QStringLiteral("tarvincfg"));
    QVERIFY2(server.error().isEmpty(), qPrintable(server.error()));
    const QString master = tarvin::test::TestServer::uniqueSchema(QStringLiteral("master"));
    const QString project = tarvin::test::TestServer::uniqueSchema(QStringLiteral("projects"));
    // The order matters further down, where the first three entries are used without the last one,
    // User.
    const QStringList serverKeys{"Host=" + qEnvironmentVariable("PGHOST"), "Port=" + qEnvironmentVariable("PGPORT"),
                                 "Database=" + qEnvironmentVariable("PGDATABASE"), "User=" + qEnvironmentVariable("PGUSER")};
    // The firm still works on its files while its server is made ready.
    m_root->writeLines("data/QZ_FIRM01/database.cfg",
                       QStringList{"Backend=sqlite"} + serverKeys + QStringList{"MasterSchema=" + master, "ProjectSchema=" + project});
    const Run made = runOnTree({"db", "create-server-schema"});
    QVERIFY2(made.exitCode == 0, made.err.constData());
    const QJsonObject json = made.json();
    QCOMPARE(json.value("master").toObject().value("schema").toString(), master);
    QVERIFY(json.value("master").toObject().value("tables").toArray().contains(QJsonValue("Kunststoffstammdaten")));
    QCOMPARE(json.value("project").toObject().value("tables").toArray().size(), 2);
    QSqlQuery query(server.database());
    // Counts the tables on the server, which must match the list in the report.
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = '%1'").arg(master)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), json.value("master").toObject().value("tables").toArray().size());
    // Creating the schemas does not switch the firm over; that happens with copy-to-server.
    QCOMPARE(runOnTree({"db", "show"}).json().value("backend").toString(), QStringLiteral("sqlite"));

    // Made again, the schema is there already: refused, and nothing else is made.
    const QString other = tarvin::test::TestServer::uniqueSchema(QStringLiteral("projects"));
    // The master schema exists by now and the project schema is a new name. This shows whether the
    // command makes the second one before it notices the first.
    m_root->writeLines("data/QZ_FIRM01/database.cfg",
                       QStringList{"Backend=sqlite"} + serverKeys + QStringList{"MasterSchema=" + master, "ProjectSchema=" + other});
    const Run again = runOnTree({"db", "create-server-schema"});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("already exists"), again.err.constData());
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM information_schema.schemata WHERE schema_name = '%1'").arg(other)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // CASCADE removes the tables along with their schema. The schema named by other was not made,
    // so there are two to drop.
    for (const QString &schema : {master, project})
        QVERIFY(query.exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(schema)));

    // Keeps Host, Port and Database and leaves out User, and the message must name the missing
    // key.
    m_root->writeLines("data/QZ_FIRM01/database.cfg", QStringList{"Backend=sqlite"} + serverKeys.mid(0, 3));
    const Run incomplete = runOnTree({"db", "create-server-schema"});
    QCOMPARE(incomplete.exitCode, 1);
    QVERIFY2(incomplete.err.contains("database.cfg: User: "), incomplete.err.constData());
}

// Moves the installed firm to the server and compares what the tool reads there with what it read
// from the files before.
void TestTarvinCfg::demoFirmMovesToTheServer()
{
    const tarvin::test::TestServer server(QStringLiteral("tarvincfg-copy"));
    QVERIFY2(server.error().isEmpty(), qPrintable(server.error()));
    const QString master = tarvin::test::TestServer::uniqueSchema(QStringLiteral("master"));
    const QString project = tarvin::test::TestServer::uniqueSchema(QStringLiteral("projects"));
    m_root->writeLines("data/QZ_FIRM01/database.cfg",
                       {"Backend=sqlite", "Host=" + qEnvironmentVariable("PGHOST"), "Port=" + qEnvironmentVariable("PGPORT"),
                        "Database=" + qEnvironmentVariable("PGDATABASE"), "User=" + qEnvironmentVariable("PGUSER"),
                        "MasterSchema=" + master, "ProjectSchema=" + project});
    // Taken while the backend is still sqlite, as the reference for the same command after the
    // move. The copy changes database.cfg, so this cannot be fetched later.
    const QByteArray rates = runOnTree({"rates", "show"}).out;
    const QByteArray files = m_root->readBytes("data/QZ_FIRM01/BRESOLFT_FIRM01.MDB");
    QCOMPARE(runOnTree({"db", "create-server-schema"}).exitCode, 0);

    const Run copied = runOnTree({"db", "copy-to-server"});
    QVERIFY2(copied.exitCode == 0, copied.err.constData());
    const QJsonArray databases = copied.json().value("databases").toArray();
    QCOMPARE(databases.size(), 2);
    int records = 0;
    for (const QJsonValue &database : databases) {
        for (const QJsonValue &table : database.toObject().value("tables").toArray()) {
            // A record that was read but not written would be lost for the firm, so the counts
            // must agree table by table.
            QCOMPARE(table.toObject().value("written"), table.toObject().value("read"));
            records += table.toObject().value("read").toInt();
        }
    }
    // Guards against an empty copy, for which the comparisons above would hold with 0 and 0.
    QVERIFY(records > 50);
    // The test wrote Backend=sqlite, so the copy itself has switched the firm to the server. The
    // old file stays as it was.
    QCOMPARE(runOnTree({"db", "show"}).json().value("backend").toString(), QStringLiteral("postgresql"));
    QCOMPARE(m_root->readBytes("data/QZ_FIRM01/BRESOLFT_FIRM01.MDB"), files);
    // The machine rates read from the server are those read from the files.
    const Run fromServer = runOnTree({"rates", "show"});
    QVERIFY2(fromServer.exitCode == 0, fromServer.err.constData());
    // Compares the parsed documents, so spacing in the output does not matter, but the order of
    // the records does.
    QCOMPARE(QJsonDocument::fromJson(fromServer.out), QJsonDocument::fromJson(rates));
    // The firm is already on the server, and a second copy must be refused.
    QCOMPARE(runOnTree({"db", "copy-to-server"}).exitCode, 1);

    QSqlQuery query(server.database());
    for (const QString &schema : {master, project})
        QVERIFY(query.exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(schema)));
}

// Over TCP the server asks for the password, which comes from the password file of
// libpq; a wrong one is reported with the server, and nothing is read elsewhere.
void TestTarvinCfg::wrongPasswordIsNamed()
{
    m_root->writeLines("data/QZ_FIRM01/database.cfg",
                       {"Backend=postgresql", "Host=127.0.0.1", "Port=" + qEnvironmentVariable("PGPORT"),
                        "Database=" + qEnvironmentVariable("PGDATABASE"), "User=" + qEnvironmentVariable("PGUSER"),
                        "MasterSchema=nowhere", "ProjectSchema=nowhere"});
    // The fields are host, port, database, user and password. The four stars match any connection,
    // so libpq offers this password whatever the environment names.
    m_root->writeLines("wrong.pgpass", {"*:*:*:*:falsch"});
    // On Unix, libpq ignores a password file that the group or others can read, and the login
    // would then fail for lack of a password and not for a wrong one.
    QFile::setPermissions(m_root->path("wrong.pgpass"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess process;
    // Starts its own process because run() has no way to pass an environment. The copy of the
    // system environment keeps the PATH and the other PG variables, and the change does not reach
    // the later tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSFILE"), m_root->path("wrong.pgpass"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVIN_CFG), {"--root", m_tree, "rates", "show"});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("PostgreSQL 127.0.0.1:"), err.constData());
    QVERIFY2(err.contains("password authentication failed"), err.constData());
    // The password that was tried must not appear in the message.
    QVERIFY(!err.contains("falsch"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file must be included
// below, since the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestTarvinCfg)
#include "tst_tarvincfg.moc"
