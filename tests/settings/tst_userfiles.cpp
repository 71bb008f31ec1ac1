/*
 * Tests the reading and writing of the user list files down to single bytes. Small builders
 * assemble records by hand; the tests compare them with what WriteUserFile produces, or put them
 * under a TestDataRoot and let ReadUserFiles load them. A read takes tarvin_10.cfg, or, where that
 * is missing, converts tarvin_00.cfg and writes the result as tarvin_10.cfg. Its outcome shows in
 * the list it fills, in programMustEnd and problems of the result, and in the prompts that
 * ScriptedPrompter recorded. Since the list is filled in place, a preset list reveals which fields
 * a damaged file left alone.
 */
#include "common/scriptedprompter.h"
#include "settings/userlist.h"
#include "testdataroot.h"
#include "testinstallation.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace tarvin;
using tarvin::test::TestDataRoot;
using tarvin::test::TestInstallation;

// Lets whole lists travel through the data tables as columns; the macro needs the qualified name
// and global scope.
Q_DECLARE_METATYPE(tarvin::UserList)

namespace {

const QString kCurrentFile = QStringLiteral("QZ_INIT/tarvin_10.cfg");
const QString kOlderFile = QStringLiteral("QZ_INIT/tarvin_00.cfg");

// The record forms, built here by hand so that the tests do not trust the writer.
QByteArray le16(int value)
{
    // The byte order is fixed by the format and not by the machine: 7 gives 07 00. The cast keeps
    // the low 16 bits, so a larger value would be cut without notice.
    char bytes[2];
    qToLittleEndian<quint16>(quint16(value), bytes);
    return QByteArray(bytes, 2);
}
// Type code 0 has no payload. It is the stored form of a text or a variant value that was never
// set.
QByteArray emptyRecord() { return le16(0); }
QByteArray intRecord(int value) { return le16(2) + le16(value); }
// The length counts bytes, which equals the characters because windows-1252 uses one byte for
// each. The text "7" becomes 08 00 01 00 37.
QByteArray textRecord(const QByteArray &windows1252) { return le16(8) + le16(int(windows1252.size())) + windows1252; }
// Carries no type code, so reader and writer must agree by position alone that a plain 16-bit
// number comes here.
QByteArray bare(int value) { return le16(value); }
QByteArray repeated(const QByteArray &record, int times) { return record.repeated(times); }

ProgramState stateFor(const TestDataRoot &root)
{
    ProgramState state;
    state.DataRoot = root.dataRoot();
    return state;
}

QString nativePath(const TestDataRoot &root, const QString &relative)
{
    // Prompts and problem texts show paths with the separators of the platform, so expected texts
    // have to be built the same way.
    return QDir::toNativeSeparators(root.path(relative));
}

// Values that no file of the tests holds, to show what a read leaves alone.
UserList presetList()
{
    UserList list;
    list.UserCount = 7;
    list.user(1).UserName = QStringLiteral("alt");
    for (VariantValue &rights : list.user(1).UserRights)
        rights = qint16(3);
    list.UserListText = QStringLiteral("alt");
    list.UserOption[1] = 5;
    list.UserOption[2] = 5;
    list.MultiUserMode = qint16(9);
    for (qint16 &surchargeSwitch : list.SurchargeSwitch)
        surchargeSwitch = 5;
    return list;
}

// Two users of different shape; the file form of each text is given beside it.
UserList smallList()
{
    UserList list;
    list.UserCount = 2;
    list.user(1).UserField1 = QStringLiteral("Werk 1");          // 1jwp*6
    list.user(1).UserName = QStringLiteral("M\u00FCller");       // Rqqjw, the umlaut lost
    list.user(1).UserRights[1] = qint16(3);
    // Rights 3 to 10 of this user stay unset on purpose and so appear in the file as eight empty
    // records, unlike the stored zeros of user 2.
    list.user(1).UserRights[2] = qint16(1);
    list.user(2).UserField2 = QStringLiteral("K(2)");            // P|7ä
    list.user(2).UserName = QStringLiteral("Anna-Lena");         // FssföQjsf
    for (VariantValue &rights : list.user(2).UserRights)
        rights = qint16(0);
    list.user(2).UserRights[10] = qint16(2);
    list.UserListText = QStringLiteral("Liste: a.b");            // pair B: Qnxyjb*fdg
    list.UserOption[1] = 1;
    list.MultiUserMode = qint16(1);
    list.SurchargeSwitch[2] = 1;
    list.SurchargeSwitch[4] = 1;
    list.SurchargeSwitch[5] = 1;
    return list;
}

QByteArray smallListBytes()
{
    // The order is the count, then ten rights for each user, and only then the texts, user by
    // user, as UserField2, UserField1 and UserName. After these come the list text, an empty
    // record that the read skips, both options without type code, MultiUserMode with one, and the
    // five surcharge switches. The switches 0 1 0 1 1 match the entries 2, 4 and 5 set in
    // smallList.
    return textRecord("7")                                            // count 2
           + intRecord(3) + intRecord(1) + repeated(emptyRecord(), 8) // rights of user 1
           + repeated(intRecord(0), 9) + intRecord(2)                 // rights of user 2
           + emptyRecord() + textRecord("1jwp*6") + textRecord("Rqqjw")
           + textRecord("P|7\xE4") + emptyRecord() + textRecord("Fssf\xF6Qjsf")
           + textRecord("Qnxyjb*fdg") + emptyRecord()
           + bare(1) + bare(0) + intRecord(1)
           + bare(0) + bare(1) + bare(0) + bare(1) + bare(1);
}

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void writesTheLayout_data();
    void writesTheLayout();
    void countIsStoredScrambled();
    void writeReadWriteKeepsTheBytes();
    void umlautIsLost();
    void convertsTheOlderFile();
    void bothFilesMissingEndsTheProgram_data();
    void bothFilesMissingEndsTheProgram();
    void unreadableFileEndsTheProgram_data();
    void unreadableFileEndsTheProgram();
    void shortOrDamagedFile_data();
    void shortOrDamagedFile();
    void failedWriteLeavesNoFile();
    void failedWriteAfterConversionIsReported();
};

void TestUserFiles::writesTheLayout_data()
{
    QTest::addColumn<UserList>("list");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("two users") << smallList() << smallListBytes();
    // A list without users still gets a full block for one user: ten empty rights and three empty
    // texts follow the count, whose "6" is the substitute of "1".
    QTest::newRow("count 0 is written as 1")
        << UserList()
        << textRecord("6") + repeated(emptyRecord(), 10) + repeated(emptyRecord(), 3)
               + emptyRecord() + emptyRecord() + bare(0) + bare(0) + emptyRecord()
               + repeated(bare(0), 5);
}

void TestUserFiles::writesTheLayout()
{
    QFETCH(UserList, list);
    QFETCH(QByteArray, expected);
    TestDataRoot root;
    // The folder has to exist beforehand, because the writer does not create it.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));

    const QString error = FailureText(WriteUserFile(stateFor(root), TextScrambler(TestInstallation::settings()), list));

    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compared as hex text, so that a failure shows readable bytes and the place where they part.
    QCOMPARE(root.readBytes(kCurrentFile).toHex(' '), expected.toHex(' '));
    // The writer corrects the count in the caller's list too: the row that starts with 0 users
    // must come back with at least 1.
    QVERIFY(list.UserCount >= 1);
}

void TestUserFiles::countIsStoredScrambled()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    const TextScrambler scrambler(TestInstallation::settings());
    UserList list;
    list.UserCount = 12;
    QVERIFY(!WriteUserFile(stateFor(root), scrambler, list));

    // Type code 8, length 2, then the substitutes of "1" and "2".
    QCOMPARE(root.readBytes(kCurrentFile).left(6), QByteArray("\x08\x00\x02\x00" "67", 6));

    UserList readBack;
    ScriptedPrompter prompter;
    const auto result = ReadUserFiles(stateFor(root), scrambler, readBack, prompter);
    QCOMPARE(readBack.UserCount, qint16(12));
    QVERIFY(result.problems.isEmpty());
    QVERIFY(prompter.asked().isEmpty());
}

void TestUserFiles::writeReadWriteKeepsTheBytes()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    const TextScrambler scrambler(TestInstallation::settings());
    UserList list = smallList();
    // The umlaut of smallList would be dropped on writing, and the comparison of the whole list
    // below could not succeed.
    list.user(1).UserName = QStringLiteral("Mller");
    list.UserCount = 3;
    list.user(3).UserField1 = QStringLiteral("x");
    // Rights and MultiUserMode are variants, so a text or an unset value in place of a number must
    // survive the way through the file with its type.
    list.user(3).UserRights[5] = QStringLiteral("kept as read");
    list.MultiUserMode = std::monostate();
    QVERIFY(!WriteUserFile(stateFor(root), scrambler, list));
    const QByteArray first = root.readBytes(kCurrentFile);

    UserList readBack;
    ScriptedPrompter prompter;
    const auto result = ReadUserFiles(stateFor(root), scrambler, readBack, prompter);
    QVERIFY(result.problems.isEmpty());
    QCOMPARE(readBack, list);
    QVERIFY(!WriteUserFile(stateFor(root), scrambler, readBack));

    // Equal lists do not prove equal files, for example when an unset value turns into a zero, so
    // the bytes are compared as well.
    QCOMPARE(root.readBytes(kCurrentFile), first);
}

void TestUserFiles::umlautIsLost()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    const TextScrambler scrambler(TestInstallation::settings());
    UserList list = smallList();
    QVERIFY(!WriteUserFile(stateFor(root), scrambler, list));

    UserList readBack;
    ScriptedPrompter prompter;
    ReadUserFiles(stateFor(root), scrambler, readBack, prompter);

    // The character is already missing in the file, so no later read can bring it back.
    QCOMPARE(readBack.user(1).UserName, QStringLiteral("Mller"));
}

void TestUserFiles::convertsTheOlderFile()
{
    TestDataRoot root;
    const TextScrambler scrambler(TestInstallation::settings());
    // The older form has no count record and holds a fixed 100 users. As in the current form, the
    // rights of all users come before the first text; the file ends after MultiUserMode, without
    // surcharge switches, and this does not count as a problem.
    QByteArray older;
    for (int i = 1; i <= 100; ++i) {
        for (int f = 1; f <= 10; ++f)
            older += intRecord((i + f) % 4);
    }
    for (int i = 1; i <= 100; ++i) {
        // Latin-1 serves for these texts because none contains an underscore. Its substitute is
        // the euro sign, which has a byte in windows-1252 but none in Latin-1.
        older += textRecord(scrambler.ScrambleA(QStringLiteral("Abt %1").arg(i)).toLatin1());
        older += emptyRecord();
        older += textRecord(scrambler.ScrambleA(QStringLiteral("User%1").arg(i)).toLatin1());
    }
    older += textRecord(scrambler.ScrambleB(QStringLiteral("Alt.Liste")).toLatin1());
    older += intRecord(7); // the skipped record holds whatever it holds
    older += bare(1) + bare(1) + intRecord(1);
    root.writeBytes(kOlderFile, older);

    UserList list;
    ScriptedPrompter prompter;
    const auto result = ReadUserFiles(stateFor(root), scrambler, list, prompter);

    QVERIFY(!result.programMustEnd);
    QCOMPARE(ProblemTexts(result.problems), QStringList());
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(list.UserCount, qint16(100));
    QCOMPARE(list.user(1).UserField2, QStringLiteral("Abt 1"));
    QCOMPARE(list.user(100).UserName, QStringLiteral("User100"));
    // The rights were written as (i + f) % 4, here (37 + 4) % 4 = 1. A user and right chosen away
    // from the edges would expose an index that slipped by one.
    QCOMPARE(list.user(37).UserRights[4], VariantValue(qint16(1)));
    QCOMPARE(list.UserListText, QStringLiteral("Alt.Liste"));
    QCOMPARE(list.UserOption[2], qint16(1));
    QCOMPARE(list.MultiUserMode, VariantValue(qint16(1)));

    const QByteArray current = root.readBytes(kCurrentFile);
    // The count now comes first, scrambled digit by digit: 1 gives 6 and 0 gives 5.
    QVERIFY(current.startsWith(textRecord("655"))); // 100 users
    // Conversion leaves the older file as it was, byte for byte.
    QCOMPARE(root.readBytes(kOlderFile), older);
    UserList converted;
    // With tarvin_10.cfg in place, this second read takes the converted file and must give the
    // same list without a problem.
    QCOMPARE(ProblemTexts(ReadUserFiles(stateFor(root), scrambler, converted, prompter).problems), QStringList());
    QCOMPARE(converted, list);
}

void TestUserFiles::bothFilesMissingEndsTheProgram_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("QZ_INIT without the files") << true;
    QTest::newRow("no QZ_INIT") << false;
}

void TestUserFiles::bothFilesMissingEndsTheProgram()
{
    QFETCH(bool, folderExists);
    TestDataRoot root;
    if (folderExists)
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    UserList list;
    ScriptedPrompter prompter;

    const auto result = ReadUserFiles(stateFor(root), TextScrambler(TestInstallation::settings()), list, prompter);

    QVERIFY(result.programMustEnd);
    QCOMPARE(prompter.asked().size(), 1);
    // The blank at the end belongs to the title; the comparison is exact.
    QCOMPARE(prompter.asked().first().title, QStringLiteral("TARVIN: Hinweis "));
    QCOMPARE(prompter.asked().first().text,
             QStringLiteral("Benutzerverwaltung nicht korrekt!\n") + nativePath(root, kCurrentFile));
    QCOMPARE(prompter.asked().first().buttons, PromptButtons::Ok);
    // Two problems are recorded, though the user sees a single prompt that names just the current
    // file.
    QCOMPARE(result.problems.size(), 2);
    // Without an older file to convert, the read must not leave a new file behind.
    QVERIFY(!QFile::exists(root.path(kCurrentFile)));
}

void TestUserFiles::unreadableFileEndsTheProgram_data()
{
    QTest::addColumn<QString>("unreadable");
    QTest::newRow("tarvin_10.cfg") << kCurrentFile;
    QTest::newRow("tarvin_00.cfg, tarvin_10.cfg missing") << kOlderFile;
}

void TestUserFiles::unreadableFileEndsTheProgram()
{
    QFETCH(QString, unreadable);
    TestDataRoot root;
    // A folder in the file's place: it exists, but cannot be read as a file.
    QVERIFY(QDir().mkpath(root.path(unreadable)));
    UserList list = presetList();
    ScriptedPrompter prompter;

    const auto result = ReadUserFiles(stateFor(root), TextScrambler(TestInstallation::settings()), list, prompter);

    QVERIFY(result.programMustEnd);
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().title, QStringLiteral("TARVIN-Error"));
    // Only the beginning is compared, since the reason after the path depends on the operating
    // system.
    QVERIFY2(prompter.asked().first().text.startsWith(
                 QStringLiteral("53 : Program configuration was not successful - CFG-Files are missing\n")
                 + nativePath(root, unreadable) + QStringLiteral(": ")),
             qPrintable(prompter.asked().first().text));
    // No field may change before the file could be opened, so the preset values are still
    // complete.
    QCOMPARE(list, presetList());
    // In the first row the path is the folder made above; in the second it must not exist, which
    // shows that a failed conversion writes nothing.
    QVERIFY(QFileInfo(root.path(kCurrentFile)).isDir() || !QFile::exists(root.path(kCurrentFile)));
}

void TestUserFiles::shortOrDamagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<UserList>("expected");
    QTest::addColumn<QString>("message");  // after the path on its second line; empty: no message
    QTest::addColumn<QString>("problem");  // after "<full path>: "

    // A file that ends early is not worth a prompt: the read stops, keeps what it has and records
    // the number of the last complete record.
    QTest::newRow("empty file") << QByteArray() << presetList() << QString()
                                << QStringLiteral("file ends after record 0");

    UserList oneUser = presetList();
    oneUser.UserCount = 1;
    for (VariantValue &rights : oneUser.user(1).UserRights)
        rights = qint16(1);
    // The count and ten rights make 11 records. The twelfth announces 5 bytes but has 2, so it is
    // not taken in part, and the user keeps the preset name "alt".
    QTest::newRow("text record longer than the rest of the file")
        << textRecord("6") + repeated(intRecord(1), 10) + le16(8) + le16(5) + QByteArray("ab")
        << oneUser << QString() << QStringLiteral("file ends after record 11");

    UserList withoutSwitches = presetList();
    withoutSwitches.UserCount = 1;
    withoutSwitches.user(1) = smallList().user(2);
    withoutSwitches.UserListText = QStringLiteral("Liste: a.b");
    withoutSwitches.UserOption[1] = 1;
    withoutSwitches.UserOption[2] = 0;
    withoutSwitches.MultiUserMode = qint16(1);
    // Values without type code count as records too: 1 count, 10 rights, 3 texts, list text,
    // skipped record, 2 options and MultiUserMode make 19. The single byte left is half a switch,
    // so the switches keep their preset 5.
    QTest::newRow("ends inside the switches")
        << textRecord("6") + repeated(intRecord(0), 9) + intRecord(2)
               + textRecord("P|7\xE4") + emptyRecord() + textRecord("Fssf\xF6Qjsf")
               + textRecord("Qnxyjb*fdg") + emptyRecord() + bare(1) + bare(0) + intRecord(1) + QByteArray("\x01", 1)
        << withoutSwitches << QString() << QStringLiteral("file ends after record 19");

    UserList damaged = presetList();
    damaged.UserCount = 1;
    damaged.user(1).UserRights[1] = qint16(0);
    damaged.user(1).UserRights[2] = qint16(1);
    damaged.user(1).UserRights[3] = qint16(2);
    // The count record takes 2 + 2 + 1 = 5 bytes and three rights take 4 bytes each, so the next
    // record begins at 5 + 12 = 17. An unknown code leaves the length of its record unknown, so
    // nothing after it can be read, not even the valid list text.
    const QString damagedPlace = QStringLiteral("record 5 at byte offset 17 has the unknown type code 5");
    QTest::newRow("unknown type code")
        << textRecord("6") + intRecord(0) + intRecord(1) + intRecord(2) + le16(5) + repeated(intRecord(0), 7)
               + textRecord("Qnxyjb*fdg")
        << damaged << QStringLiteral("458 : TARVIN-Error unknown\n%1") << damagedPlace;

    const QString noCount = QStringLiteral("record 1 at byte offset 0 holds no user count from -32768 to 32767");
    // "6f" reads back as "1a". Without a usable count the number of records that follow is
    // unknown, so the list stays as it was.
    QTest::newRow("count not a number") << textRecord("6f") + repeated(intRecord(0), 10) << presetList()
                                        << QStringLiteral("13 : TARVIN-Error unknown\n%1") << noCount;
    QTest::newRow("count beyond 16 bits") << textRecord("~~~~~") + repeated(intRecord(0), 10) << presetList()
                                          << QStringLiteral("13 : TARVIN-Error unknown\n%1") << noCount;
    // An empty record is not taken as a count of 0; it is refused like a text that is no number.
    QTest::newRow("count as an empty record") << emptyRecord() + repeated(intRecord(0), 10) << presetList()
                                              << QStringLiteral("13 : TARVIN-Error unknown\n%1") << noCount;

    // The count "85555" means 30000 and is accepted, although the file holds two rights. The read
    // makes room for that many users before it meets the end, so the expected list needs the same
    // room to compare equal. Count and two rights are the 3 complete records.
    UserList huge = presetList();
    huge.UserCount = 30000;
    huge.holdUsers(30000);
    huge.user(1).UserRights[1] = qint16(1);
    huge.user(1).UserRights[2] = qint16(2);
    QTest::newRow("count 30000, file of two rights")
        << textRecord("85555") + intRecord(1) + intRecord(2) << huge << QString()
        << QStringLiteral("file ends after record 3");

    // \xF6 and the blank stand for - and 5. A count below 1 means no user block at all, so the
    // list text follows the count directly, the preset user stays, and the rest is read without a
    // problem.
    UserList negative = presetList();
    negative.UserCount = -5;
    negative.UserListText = QStringLiteral("Liste: a.b");
    negative.UserOption[1] = 1;
    negative.UserOption[2] = 0;
    negative.MultiUserMode = qint16(1);
    negative.SurchargeSwitch = smallList().SurchargeSwitch;
    QTest::newRow("count -5")
        << textRecord("\xF6 ") + textRecord("Qnxyjb*fdg") + emptyRecord() + bare(1) + bare(0) + intRecord(1)
               + bare(0) + bare(1) + bare(0) + bare(1) + bare(1)
        << negative << QString() << QString();
}

void TestUserFiles::shortOrDamagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(UserList, expected);
    QFETCH(QString, message);
    QFETCH(QString, problem);
    TestDataRoot root;
    root.writeBytes(kCurrentFile, file);
    const QString path = nativePath(root, kCurrentFile);
    UserList list = presetList();
    ScriptedPrompter prompter;

    const auto result = ReadUserFiles(stateFor(root), TextScrambler(TestInstallation::settings()), list, prompter);

    QVERIFY(!result.programMustEnd);
    QCOMPARE(list, expected);
    QCOMPARE(ProblemTexts(result.problems),
             problem.isEmpty() ? QStringList() : QStringList{path + QStringLiteral(": ") + problem});
    // Only the rows with a message expect a prompt; it repeats the problem text, path included, on
    // its second line.
    if (message.isEmpty()) {
        QCOMPARE(prompter.asked().size(), 0);
    } else {
        QCOMPARE(prompter.asked().size(), 1);
        QCOMPARE(prompter.asked().first().title, QStringLiteral("TARVIN-Error"));
        QCOMPARE(prompter.asked().first().text, message.arg(path + QStringLiteral(": ") + problem));
    }
    // Reading must not repair or replace a damaged current file.
    QCOMPARE(root.readBytes(kCurrentFile), file);
}

void TestUserFiles::failedWriteLeavesNoFile()
{
    TestDataRoot root; // no QZ_INIT: the folder is not made by the writer
    UserList list = smallList();

    const QString error = FailureText(WriteUserFile(stateFor(root), TextScrambler(TestInstallation::settings()), list));

    QVERIFY(error.startsWith(nativePath(root, kCurrentFile) + QStringLiteral(": ")));
    // The 2 stands for the colon and the blank, so some reason has to follow the path.
    QVERIFY(error.size() > nativePath(root, kCurrentFile).size() + 2);
    QVERIFY(!QFile::exists(root.path(QStringLiteral("QZ_INIT"))));
}

void TestUserFiles::failedWriteAfterConversionIsReported()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a symbolic link into a folder that does not exist");
#else
    TestDataRoot root;
    root.writeBytes(kOlderFile, QByteArray());
    // tarvin_10.cfg counts as missing, but the file cannot be written in its place.
    QVERIFY(QFile::link(root.path(QStringLiteral("nowhere/tarvin_10.cfg")), root.path(kCurrentFile)));
    UserList list;
    ScriptedPrompter prompter;

    const auto result = ReadUserFiles(stateFor(root), TextScrambler(TestInstallation::settings()), list, prompter);

    QVERIFY(!result.programMustEnd);
    // The count of the older form is fixed, so even an empty file gives 100 users.
    QCOMPARE(list.UserCount, qint16(100));
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().title, QStringLiteral("TARVIN-Error"));
    QVERIFY2(prompter.asked().first().text.contains(QStringLiteral("tarvin_10.cfg: ")),
             qPrintable(prompter.asked().first().text));
    // The short older file is only recorded, while the failed write also prompts; this is why
    // there are two problems but one question to the user.
    QCOMPARE(result.problems.size(), 2); // the empty older file, then the write
    QCOMPARE(result.problems.last().text(), prompter.asked().first().text);
#endif
}

// No widget or window is needed, so the tests run on a plain core application.
QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
