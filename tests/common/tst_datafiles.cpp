/*
 * Checks the layer that finds, reads and writes data files under paths spelled the Windows way,
 * with backslashes and any case, on whatever system the test runs. Text passes through
 * Windows1252, a path through DataPath::toNative(), and the content through DataFile, which
 * reports a failure as a value that the tests turn into text with FailureText. Paths with
 * backslashes go to the code under test, while the same files are prepared and inspected through
 * TestDataRoot with forward slashes.
 */
#include "common/datafile.h"
#include "common/datapath.h"
#include "common/windows1252.h"

#include "testdataroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

// Each test builds its own TestDataRoot, so they share no files and can run in any order or alone.
class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void unmappableCharacters();
    void pathsMatchWithoutRegardToCase();
    void missingFileAndFolder();
    void smallFileTakesLittleMemory();
    void atomicReplacement();
    void failedWriteKeepsOldFile();
    void appendKeepsWhatTheFileHeld();
};

// Windows-1252 leaves five byte values without a character. They must survive as well, so decoding
// has to give every byte a character of its own that encoding turns back.
void TestDataFiles::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252::decode(all);
    QCOMPARE(text.size(), 256);
    // The euro sign shows that this is not Latin-1, where byte 0x80 is a control character. Byte
    // 0xFC is the same in both.
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0xFC], QChar(0xFC));
    QCOMPARE(Windows1252::encode(text), all);
}

void TestDataFiles::unmappableCharacters()
{
    // The second character takes two UTF-16 units, but must become one question mark, not two.
    QCOMPARE(Windows1252::encode(u"a\u4E2Db\U0001F600c"), QByteArray("a?b?c"));
}

// Lets a file written in one spelling be found under another, as on Windows, even where the file
// system tells upper and lower case apart.
void TestDataFiles::pathsMatchWithoutRegardToCase()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("QZ_MATDAT/ARTLIST.TXT"), "x");
    const QString resolved = DataPath::toNative(root.dataRoot() + QStringLiteral("QZ_matdat\\artlist.txt"));
    QCOMPARE(QDir::fromNativeSeparators(resolved), root.path(QStringLiteral("QZ_MATDAT/ARTLIST.TXT")));

    // A component that does not exist keeps its spelling, and so do all after it.
    const QString missing = DataPath::toNative(root.dataRoot() + QStringLiteral("qz_matdat\\New\\File.txt"));
    // The folder exists and takes its real spelling QZ_MATDAT; "New" matches nothing, so from
    // there on the path stays as given. This is how a new file gets its name.
    QCOMPARE(QDir::fromNativeSeparators(missing), root.path(QStringLiteral("QZ_MATDAT/New/File.txt")));

    // The exact spelling wins where both exist.
    root.writeBytes(QStringLiteral("QZ_matdat/artlist.xls"), "y");
    // Where case counts, QZ_MATDAT and QZ_matdat are now two folders, and the match without regard
    // to case must not pick the other one.
    QCOMPARE(QDir::fromNativeSeparators(DataPath::toNative(root.dataRoot() + QStringLiteral("QZ_matdat\\artlist.xls"))),
             root.path(QStringLiteral("QZ_matdat/artlist.xls")));
}

// Tells three failures apart: the file is missing, its folder is missing, or something is there
// but cannot be read as a file.
void TestDataFiles::missingFileAndFolder()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("QZ_INIT/folder.cfg"), "abc");

    const auto found = DataFile::read(root.dataRoot() + QStringLiteral("qz_init\\FOLDER.CFG"));
    QVERIFY(found.ok());
    QCOMPARE(found.bytes, QByteArray("abc"));

    const auto noFile = DataFile::read(root.dataRoot() + QStringLiteral("QZ_INIT\\missing.cfg"));
    QCOMPARE(noFile.status, DataFile::ReadStatus::FileMissing);
    // A failed read still gives the full native path, so a message can say where the file was
    // expected.
    QVERIFY(noFile.nativePath.endsWith(QDir::toNativeSeparators(QStringLiteral("QZ_INIT/missing.cfg"))));
    QVERIFY(QDir::isAbsolutePath(noFile.nativePath));

    const auto noFolder = DataFile::read(root.dataRoot() + QStringLiteral("QZ_FIRM07\\firmdata\\x.cfg"));
    QCOMPARE(noFolder.status, DataFile::ReadStatus::FolderMissing);

    const auto folder = DataFile::read(root.dataRoot() + QStringLiteral("QZ_INIT"));
    QCOMPARE(folder.status, DataFile::ReadStatus::Unreadable);
}

// Reading a file of three bytes once reserved the size limit of every file
// (256 MB), which made each read slow and could fail on a machine short of memory.
void TestDataFiles::smallFileTakesLittleMemory()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("QZ_INIT/folder.cfg"), "abc");
    const auto file = DataFile::read(root.dataRoot() + QStringLiteral("QZ_INIT\\folder.cfg"));
    QCOMPARE(file.bytes, QByteArray("abc"));
    // Looks at the capacity, since the size would be 3 however much had been reserved.
    QCOMPARE_LE(file.bytes.capacity(), 4096);
}

void TestDataFiles::atomicReplacement()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("QZ_INIT/folder.cfg"), "old content");
    // FailureText gives an empty text for success, and on failure QCOMPARE prints the reason.
    QCOMPARE(FailureText(DataFile::write(root.dataRoot() + QStringLiteral("QZ_INIT\\folder.cfg"), "new")), QString());
    QCOMPARE(root.readBytes(QStringLiteral("QZ_INIT/folder.cfg")), QByteArray("new"));
    // No temporary file may remain beside the replaced one.
    QCOMPARE(QDir(root.path(QStringLiteral("QZ_INIT"))).entryList(QDir::Files), QStringList{"folder.cfg"});
}

// Three ways for a write to fail: no folder, a folder in the place of the file, and a read-only
// file. In the last two, what was there must still be there.
void TestDataFiles::failedWriteKeepsOldFile()
{
    TestDataRoot root;
    const QString missingFolder = FailureText(DataFile::write(root.dataRoot() + QStringLiteral("QZ_FIRM05\\firmdata\\a.cfg"), "x"));
    QVERIFY(missingFolder.contains(QDir::toNativeSeparators(QStringLiteral("QZ_FIRM05/firmdata/a.cfg"))));

    // A folder standing where the file belongs cannot be replaced.
    QDir().mkpath(root.path(QStringLiteral("QZ_INIT/config.cfi")));
    QVERIFY(DataFile::write(root.dataRoot() + QStringLiteral("QZ_INIT\\config.cfi"), "x"));
    QVERIFY(QFileInfo(root.path(QStringLiteral("QZ_INIT/config.cfi"))).isDir());

    root.writeBytes(QStringLiteral("QZ_INIT/folder.cfg"), "old content");
    QFile::setPermissions(root.path(QStringLiteral("QZ_INIT/folder.cfg")), QFile::ReadOwner);
    // Tries whether the permission takes effect, which it does not for root. Opening would then
    // empty the file, so the test has to end here.
    if (QFile(root.path(QStringLiteral("QZ_INIT/folder.cfg"))).open(QIODevice::WriteOnly))
        QSKIP("running with rights that ignore read-only files");
    const QString error = FailureText(DataFile::write(root.dataRoot() + QStringLiteral("QZ_INIT\\folder.cfg"), "new"));
    QVERIFY(error.contains(QStringLiteral("folder.cfg")));
    QCOMPARE(root.readBytes(QStringLiteral("QZ_INIT/folder.cfg")), QByteArray("old content"));
}

// The first append creates the file and the second adds to it. The folder must exist beforehand,
// because append does not create one.
void TestDataFiles::appendKeepsWhatTheFileHeld()
{
    TestDataRoot root;
    const QString log = root.dataRoot() + QStringLiteral("QZ_INIT\\USER\\problems.log");
    QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER")));
    QCOMPARE(FailureText(DataFile::append(log, "first\r\n")), QString());
    QCOMPARE(FailureText(DataFile::append(log, "second\r\n")), QString());
    QCOMPARE(root.readBytes(QStringLiteral("QZ_INIT/USER/problems.log")), QByteArray("first\r\nsecond\r\n"));

    const auto missingFolder = DataFile::append(root.dataRoot() + QStringLiteral("QZ_FIRM05\\problems.log"), "x");
    QVERIFY(missingFolder);
    // The failure carries the absolute native path of the file that could not be opened, not just
    // its name.
    QCOMPARE(missingFolder->path, QDir::toNativeSeparators(root.path(QStringLiteral("QZ_FIRM05/problems.log"))));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("QZ_FIRM05"))));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
