/*
 * Checks the password table with its entries 1 to 100, which is kept scrambled in a binary file.
 * Reading a missing file creates a new table and tries to store it; reading an existing one fills
 * the entries in order up to the first damage and leaves the file untouched. The tests build the
 * expected bytes by hand and compare them with what the writer leaves on disk, or feed them to the
 * reader. Entries 50 and 70 are the two that open the program, so they are set and checked
 * throughout.
 */
#include "settings/passwordtable.h"
#include "testdataroot.h"
#include "testinstallation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace tarvin;
using tarvin::test::TestDataRoot;
using tarvin::test::TestInstallation;

namespace {

const QString kTableFile = QStringLiteral("QZ_INIT/tarvin_01.cfg");

// The record forms, built here by hand so that the tests do not trust the writer.
QByteArray le16(int value)
{
    // Two bytes, low byte first, whatever the byte order of the machine: 8 becomes 08 00.
    char bytes[2];
    qToLittleEndian<quint16>(quint16(value), bytes);
    return QByteArray(bytes, 2);
}
// A record without text is its type code 0 alone, two bytes with no length.
QByteArray emptyRecord() { return le16(0); }
// Type code 8, then the length in bytes, then the scrambled text. A text of one character takes 2
// + 2 + 1 = 5 bytes.
QByteArray textRecord(const QByteArray &windows1252) { return le16(8) + le16(int(windows1252.size())) + windows1252; }

ProgramState stateFor(const TestDataRoot &root)
{
    ProgramState state;
    state.DataRoot = root.dataRoot();
    return state;
}

QString nativePath(const TestDataRoot &root) { return QDir::toNativeSeparators(root.path(kTableFile)); }

// All entries except 50 and 70 keep their default, an empty text.
PasswordTable tableOf(const QString &entry50, const QString &entry70)
{
    PasswordTable table;
    table.Entry[50] = entry50;
    table.Entry[70] = entry70;
    return table;
}

// Values that no file of the tests holds, to show what a read leaves alone.
PasswordTable presetTable()
{
    PasswordTable table;
    for (QString &entry : table.Entry)
        entry = QStringLiteral("alt");
    return table;
}

} // namespace

// Registers the type for the PasswordTable column of opensProgram_data; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(tarvin::PasswordTable)

class TestPasswordTable : public QObject
{
    Q_OBJECT

private slots:
    void createsAMissingTable();
    void newTableHoldsWhenItCannotBeWritten();
    void readsAnExistingTable();
    void writesTheLayout();
    void passwordLosesCharactersOutsidePlainB();
    void opensProgram_data();
    void opensProgram();
    void shortOrDamagedFile_data();
    void shortOrDamagedFile();
};

void TestPasswordTable::createsAMissingTable()
{
    TestDataRoot root;
    // The writer makes no folder, so it has to exist before the new table can be stored.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    const TextScrambler scrambler(TestInstallation::settings());
    PasswordTable table;

    const QStringList problems = ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(), scrambler, table));

    QCOMPARE(problems, QStringList());
    QCOMPARE(table.Entry[50], TestInstallation::password50());
    QCOMPARE(table.Entry[70], TestInstallation::password70());
    // Each other entry is a number from 1 to 999 without leading zero, followed by the filler. The
    // filler is escaped because it may hold signs with a meaning in a regular expression.
    const QRegularExpression generated(QStringLiteral("^([1-9][0-9]{0,2})")
                                       + QRegularExpression::escape(TestInstallation::filler())
                                       + QLatin1Char('$'));
    QSet<QString> numbers;
    for (int k = 1; k <= 100; ++k) {
        if (k == 50 || k == 70)
            continue;
        const auto match = generated.match(table.Entry[k]);
        QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("entry %1").arg(k)));
        numbers.insert(match.captured(1));
    }
    // With 98 generated entries, one single number throughout would mean that the numbers do not
    // vary.
    QVERIFY(numbers.size() > 1);

    const QByteArray file = root.readBytes(kTableFile);
    // Neither text may stand in the file in readable form.
    QVERIFY(!file.contains("Zentrale"));
    QVERIFY(!file.contains("Admin-70"));
    // The file exists by now, so this second read takes the stored table instead of making a new
    // one. Equality covers the generated entries too.
    PasswordTable readBack;
    QCOMPARE(ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(), scrambler, readBack)), QStringList());
    QCOMPARE(readBack, table);
}

void TestPasswordTable::newTableHoldsWhenItCannotBeWritten()
{
    TestDataRoot root; // no QZ_INIT: the writer makes no folder
    PasswordTable table;

    const QStringList problems = ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(),
                                                   TextScrambler(TestInstallation::settings()), table));

    // Failing to store the table is reported but does not undo it: the entries remain usable in
    // memory. The message names the file and must not give away the password.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().startsWith(nativePath(root) + QStringLiteral(": ")), qPrintable(problems.first()));
    QVERIFY(!problems.first().contains(TestInstallation::password70()));
    QCOMPARE(table.Entry[70], TestInstallation::password70());
    QVERIFY(!QFile::exists(root.path(kTableFile)));
}

void TestPasswordTable::readsAnExistingTable()
{
    TestDataRoot root;
    // The counts add up to 100 records: 49 empty, entry 50, 19 empty, entry 70, 29 empty, entry
    // 100. The texts are scrambled character by character, "e" becoming "j" in all three.
    QByteArray file = emptyRecord().repeated(49) + textRecord("4jsywfqj")   // 50: Zentrale
                      + emptyRecord().repeated(19) + textRecord("Ljmjnrc)") // 70: Geheim/7
                      + emptyRecord().repeated(29) + textRecord("SjzUB6");  // 100: NeuPw1
    root.writeBytes(kTableFile, file);
    PasswordTable table = presetTable();

    const QStringList problems = ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(),
                                                   TextScrambler(TestInstallation::settings()), table));

    QCOMPARE(problems, QStringList());
    // The preset "alt" is gone, so an empty record clears its entry and is not skipped.
    QCOMPARE(table.Entry[1], QString());
    QCOMPARE(table.Entry[50], QStringLiteral("Zentrale"));
    QCOMPARE(table.Entry[70], QStringLiteral("Geheim/7"));
    QCOMPARE(table.Entry[100], QStringLiteral("NeuPw1"));
    QCOMPARE(root.readBytes(kTableFile), file);
}

void TestPasswordTable::writesTheLayout()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    PasswordTable table;
    table.Entry[1] = QStringLiteral("ab");
    table.Entry[2] = QStringLiteral("!");
    table.Entry[3] = QStringLiteral(",+");  // nothing left: an empty record
    table.Entry[70] = QStringLiteral("Admin-70");

    QCOMPARE(FailureText(WritePasswordTable(stateFor(root), TextScrambler(TestInstallation::settings()), table)), QString());

    // Records 1 to 3 are followed by 66 empty ones for 4 to 69, then 70, then 30 for 71 to 100.
    // "ab" is stored as "fg". In record 70 the hyphen becomes the single Windows-1252 byte F6.
    const QByteArray expected = textRecord("fg") + textRecord(";") + emptyRecord()
                                + emptyRecord().repeated(66) + textRecord("Firns\xF6)5")
                                + emptyRecord().repeated(30);
    // Hex text makes a differing byte readable in the failure message.
    QCOMPARE(root.readBytes(kTableFile).toHex(' '), expected.toHex(' '));
}

void TestPasswordTable::passwordLosesCharactersOutsidePlainB()
{
    TestDataRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));
    const TextScrambler scrambler(TestInstallation::settings());
    // Comma and plus are not in plain B and have no substitute, so the file receives only
    // "NeuPw1". After the next read that shorter text opens the program and the one originally set
    // does not.
    PasswordTable table = tableOf(TestInstallation::password50(), QStringLiteral("Neu,Pw+1"));
    QCOMPARE(FailureText(WritePasswordTable(stateFor(root), scrambler, table)), QString());

    PasswordTable nextStart;
    QCOMPARE(ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(), scrambler, nextStart)), QStringList());

    QCOMPARE(nextStart.Entry[70], QStringLiteral("NeuPw1"));
    QVERIFY(PasswordOpensProgram(nextStart, QStringLiteral("NeuPw1")));
    QVERIFY(!PasswordOpensProgram(nextStart, QStringLiteral("Neu,Pw+1")));
}

void TestPasswordTable::opensProgram_data()
{
    QTest::addColumn<PasswordTable>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");

    const PasswordTable both = tableOf(QStringLiteral("Zentrale"), QStringLiteral("Admin-70"));
    QTest::newRow("entry 70") << both << QStringLiteral("Admin-70") << true;
    QTest::newRow("entry 50") << both << QStringLiteral("Zentrale") << true;
    QTest::newRow("other letter case") << both << QStringLiteral("admin-70") << false;
    QTest::newRow("a beginning only") << both << QStringLiteral("Admin") << false;
    QTest::newRow("a trailing blank") << both << QStringLiteral("Admin-70 ") << false;
    PasswordTable firstEntryOnly;
    firstEntryOnly.Entry[1] = QStringLiteral("eins");
    // Only entries 50 and 70 count; a match with any other entry opens nothing.
    QTest::newRow("another entry") << firstEntryOnly << QStringLiteral("eins") << false;
    QTest::newRow("empty text, entries set") << both << QString() << false;
    // An empty text is refused even where it equals an empty entry. Otherwise a table without
    // passwords would open to anyone pressing Enter.
    QTest::newRow("empty text, entry 70 empty") << tableOf(QStringLiteral("Zentrale"), QString()) << QString() << false;
    QTest::newRow("empty text, both empty") << PasswordTable() << QString() << false;
    QTest::newRow("entry 50 while entry 70 is empty") << tableOf(QStringLiteral("Zentrale"), QString())
                                                      << QStringLiteral("Zentrale") << true;
}

void TestPasswordTable::opensProgram()
{
    QFETCH(PasswordTable, table);
    QFETCH(QString, typed);
    QFETCH(bool, opens);

    QCOMPARE(PasswordOpensProgram(table, typed), opens);
}

void TestPasswordTable::shortOrDamagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("entriesRead");
    QTest::addColumn<QString>("problem"); // after "<full path>: "

    QTest::newRow("empty file") << QByteArray() << 0 << QStringLiteral("file ends after record 0");
    QTest::newRow("40 records") << textRecord("6").repeated(40) << 40 << QStringLiteral("file ends after record 40");
    // The third record announces 9 bytes but only 8 follow. It is not taken in part, so two
    // entries are read.
    QTest::newRow("text record longer than the rest of the file")
        << textRecord("6").repeated(2) + le16(8) + le16(9) + QByteArray("4jsywfqj") << 2
        << QStringLiteral("file ends after record 2");
    // Two records of 5 bytes put the third at byte offset 10. The 97 good records behind it bring
    // the total to 100, yet reading stops at the unknown code, since the length of such a record
    // cannot be known.
    QTest::newRow("unknown type code in record 3")
        << textRecord("6").repeated(2) + le16(9) + textRecord("4jsywfqj").repeated(97) << 2
        << QStringLiteral("record 3 at byte offset 10 has the unknown type code 9");
}

void TestPasswordTable::shortOrDamagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, entriesRead);
    QFETCH(QString, problem);
    TestDataRoot root;
    root.writeBytes(kTableFile, file);
    PasswordTable table = presetTable();

    const QStringList problems = ProblemTexts(ReadPasswordTable(stateFor(root), TestInstallation::settings(),
                                                   TextScrambler(TestInstallation::settings()), table));

    QCOMPARE(problems, QStringList{nativePath(root) + QStringLiteral(": ") + problem});
    // The stored "6" reads as "1". Entries before the damage keep what was read, while the rest
    // still hold the preset, so a failed read neither clears nor rolls back the table.
    for (int k = 1; k <= 100; ++k)
        QCOMPARE(table.Entry[k], k <= entriesRead ? QStringLiteral("1") : QStringLiteral("alt"));
    // An existing file, however short, is never replaced by a new table.
    QCOMPARE(root.readBytes(kTableFile), file);
}

QTEST_GUILESS_MAIN(TestPasswordTable)
#include "tst_passwordtable.moc"
