/*
 * Checks ReadInstallationSettings, which reads QZ_INIT/installation.cfg below the data root and
 * returns settings together with a list of problems. The tests start from the valid lines of
 * TestInstallation, change, drop or add a line, write the file and read it back. Accepted files
 * must give no problems and the expected values; rejected ones must give exactly one problem text
 * and default settings. The alphabets depend on each other, as plain B has to begin with plain A
 * and substitute B with substitute A, so a change to one can make another wrong.
 */
#include "settings/installationsettings.h"
#include "testdataroot.h"
#include "testinstallation.h"

#include <QDir>
#include <QTest>
#include <QUrl>

using namespace tarvin;
using tarvin::test::TestDataRoot;
using tarvin::test::TestInstallation;

namespace {

// Starts from the unchanged valid lines on each call, so two calls cannot be chained to change two
// keys. A key without a line is not added; the list then comes back as it was.
QStringList withValue(const QString &key, const QString &value)
{
    QStringList lines = TestInstallation::lines();
    for (QString &line : lines) {
        // The equals sign belongs to the comparison, so a key that is merely the beginning of a
        // longer one does not match.
        if (line.startsWith(key + QLatin1Char('=')))
            line = key + QLatin1Char('=') + value;
    }
    return lines;
}

QStringList withoutKey(const QString &key)
{
    QStringList lines = TestInstallation::lines();
    lines.removeIf([&](const QString &line) { return line.startsWith(key + QLatin1Char('=')); });
    return lines;
}

// Works on its own copy of the text. Both positions have to lie inside it: the 69 characters of
// plain A allow 0 to 68. A swap keeps length and character set, leaving the order as the only
// difference.
QString swapped(QString text, int a, int b)
{
    std::swap(text[a], text[b]);
    return text;
}

} // namespace

class TestInstallationSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKey();
    void keepsValuesAsTheyStand_data();
    void keepsValuesAsTheyStand();
    void readsLinesEndingInLineFeedOnly();
    void helpAddressDefaultsToTheHelpFolder_data();
    void helpAddressDefaultsToTheHelpFolder();
    void acceptsAlphabetsInAnotherOrder();
    void reportsAMissingFile_data();
    void reportsAMissingFile();
    void reportsBrokenSettings_data();
    void reportsBrokenSettings();
};

void TestInstallationSettings::readsEveryKey()
{
    TestDataRoot root;
    QStringList lines = TestInstallation::lines();
    // A heading, a blank line and an unknown key are mixed in; the reader has to pass over all
    // three without reporting a problem. The heading goes in first, so the positions 3 and 4 below
    // count it.
    lines.prepend(QStringLiteral("[Installation of the test suite]"));
    lines.insert(3, QString());
    lines.insert(4, QStringLiteral("SomeOtherProgramKey=1"));
    lines.append(QStringLiteral("HelpBaseAddress=https://help.example.com/tarvin/"));
    TestInstallation::write(root, lines);

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY2(result.ok(), qPrintable(ProblemTexts(result.problems).join('\n')));
    InstallationSettings expected = TestInstallation::settings();
    // The common test lines carry no help address, so the expected settings get the one appended
    // above.
    expected.HelpBaseAddress = QStringLiteral("https://help.example.com/tarvin/");
    QCOMPARE(result.settings, expected);
    // Windows-1252 bytes of the five characters outside ASCII, € among them (0x80).
    QVERIFY(result.settings.ScramblerSubstituteA.endsWith(QStringLiteral("\u00E4\u00F6\u00FC\u20AC\u00A7")));
}

void TestInstallationSettings::keepsValuesAsTheyStand_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected"); // InitialPassword70

    // The line is split at its first equals sign only, so "InitialPassword70=ab=cd" yields
    // "ab=cd". The equals sign and the blank of the next row are both characters of plain B and
    // therefore allowed in a password.
    QTest::newRow("value after the first equals sign")
        << withValue(QStringLiteral("InitialPassword70"), QStringLiteral("ab=cd")) << QStringLiteral("ab=cd");
    QTest::newRow("blanks at both ends kept")
        << withValue(QStringLiteral("InitialPassword70"), QStringLiteral(" Admin 7 ")) << QStringLiteral(" Admin 7 ");
    QTest::newRow("the last of two lines counts")
        << (TestInstallation::lines() << QStringLiteral("InitialPassword70=Zweites"))
        << QStringLiteral("Zweites");
    // The extra line stands last and would win by the rule of the row above if letter case were
    // ignored. It counts as an unknown key instead.
    QTest::newRow("a key in other letter case is another key")
        << (TestInstallation::lines() << QStringLiteral("initialpassword70=klein"))
        << TestInstallation::password70();
}

void TestInstallationSettings::keepsValuesAsTheyStand()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    TestDataRoot root;
    TestInstallation::write(root, lines);

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY2(result.ok(), qPrintable(ProblemTexts(result.problems).join('\n')));
    QCOMPARE(result.settings.InitialPassword70, expected);
}

void TestInstallationSettings::readsLinesEndingInLineFeedOnly()
{
    TestDataRoot root;
    // The bytes are written directly, with each CR LF pair reduced to LF. A reader that split at
    // CR LF alone would see the whole file as one line and find keys missing.
    root.writeBytes(QStringLiteral("QZ_INIT/installation.cfg"),
                    test::windowsLines(TestInstallation::lines()).replace("\r\n", "\n"));

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY2(result.ok(), qPrintable(ProblemTexts(result.problems).join('\n')));
    QCOMPARE(result.settings.InitialPassword70, TestInstallation::password70());
}

void TestInstallationSettings::helpAddressDefaultsToTheHelpFolder_data()
{
    QTest::addColumn<QString>("helpLine");     // empty: no such line
    QTest::addColumn<QString>("existingFolder"); // below the root, empty: none
    QTest::addColumn<QString>("expectedFolder");

    // The default is given even though the folder does not exist; its absence is no problem.
    QTest::newRow("no key, no folder yet") << QString() << QString() << QStringLiteral("QZ_INIT/HELP/");
    // When a folder is already there, the address takes its spelling from the disk: Help, not
    // HELP.
    QTest::newRow("no key, folder in other letter case")
        << QString() << QStringLiteral("QZ_INIT/Help") << QStringLiteral("QZ_INIT/Help/");
    QTest::newRow("empty value") << QStringLiteral("HelpBaseAddress=") << QString() << QStringLiteral("QZ_INIT/HELP/");
}

void TestInstallationSettings::helpAddressDefaultsToTheHelpFolder()
{
    QFETCH(QString, helpLine);
    QFETCH(QString, existingFolder);
    QFETCH(QString, expectedFolder);
    TestDataRoot root;
    QStringList lines = TestInstallation::lines();
    if (!helpLine.isEmpty())
        lines << helpLine;
    TestInstallation::write(root, lines);
    // Created only after the settings file has been written, and before the read that looks for
    // it.
    if (!existingFolder.isEmpty())
        QVERIFY(QDir().mkpath(root.path(existingFolder)));

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY2(result.ok(), qPrintable(ProblemTexts(result.problems).join('\n')));
    const QUrl address(result.settings.HelpBaseAddress);
    QCOMPARE(address.scheme(), QStringLiteral("file"));
    // The closing slash matters when a page name is resolved against the address: without it, URL
    // rules would replace the last folder name instead of adding to it.
    QVERIFY(result.settings.HelpBaseAddress.endsWith(QLatin1Char('/')));
    QCOMPARE(address.toLocalFile(), QDir(root.path(QString())).absolutePath() + QLatin1Char('/') + expectedFolder);
}

void TestInstallationSettings::acceptsAlphabetsInAnotherOrder()
{
    TestDataRoot root;
    // Positions 0 and 68 are the first and last of the 69 characters, so the bar moves from the
    // end to the front. Order inside plain A is free as long as the character set is complete.
    QStringList lines = withValue(QStringLiteral("ScramblerPlainA"), swapped(TestInstallation::plainA(), 0, 68));
    // Plain B has to begin with plain A, so it needs the same swap or the file would be rejected.
    // The replacement is made in the list at hand, because withValue would start afresh and lose
    // the change to plain A.
    lines = lines.replaceInStrings(QStringLiteral("ScramblerPlainB=") + TestInstallation::plainB(),
                                   QStringLiteral("ScramblerPlainB=") + swapped(TestInstallation::plainB(), 0, 68));
    TestInstallation::write(root, lines);

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY2(result.ok(), qPrintable(ProblemTexts(result.problems).join('\n')));
    QVERIFY(result.settings.ScramblerPlainA.startsWith(QLatin1Char('|')));
}

void TestInstallationSettings::reportsAMissingFile_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("reason");

    // The two rows differ in the reason only; the path in the message is that of the file in both
    // cases.
    QTest::newRow("file missing") << true << QStringLiteral("file not found");
    QTest::newRow("QZ_INIT missing") << false << QStringLiteral("folder not found");
}

void TestInstallationSettings::reportsAMissingFile()
{
    QFETCH(bool, folderExists);
    QFETCH(QString, reason);
    TestDataRoot root;
    if (folderExists)
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT"))));

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY(!result.ok());
    QCOMPARE(ProblemTexts(result.problems),
             QStringList{QDir::toNativeSeparators(root.path(QStringLiteral("QZ_INIT/installation.cfg")))
                         + QStringLiteral(": ") + reason});
}

void TestInstallationSettings::reportsBrokenSettings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected"); // the error after "<full path>: "

    // These seven keys are required. HelpBaseAddress is not among them, since a missing one gets a
    // default.
    for (const char *key : {"ScramblerPlainA", "ScramblerSubstituteA", "ScramblerPlainB", "ScramblerSubstituteB",
                            "PasswordFiller", "InitialPassword50", "InitialPassword70"}) {
        QTest::addRow("%s missing", key)
            << withoutKey(QLatin1String(key)) << QStringLiteral("the key %1 is missing").arg(QLatin1String(key));
    }

    // Plain A has 69 characters: 52 letters, 10 digits, the blank and six signs. Plain B adds ten
    // signs to reach 79. Most rows below keep these lengths and break a single rule, so that the
    // length check does not answer first.
    const QString plainA = TestInstallation::plainA();
    const QString subA = TestInstallation::substituteA();
    const QString plainB = TestInstallation::plainB();
    const QString subB = TestInstallation::substituteB();
    // Putting a second "a" in place of "z" keeps the length at 69 but also leaves "z" out. Only
    // the duplicate is reported.
    QTest::newRow("plain A: a character twice")
        << withValue(QStringLiteral("ScramblerPlainA"), QString(plainA).replace(QLatin1Char('z'), QLatin1Char('a')))
        << QStringLiteral("ScramblerPlainA holds the character \"a\" twice");
    QTest::newRow("plain A: one short")
        << withValue(QStringLiteral("ScramblerPlainA"), plainA.chopped(1))
        << QStringLiteral("ScramblerPlainA has 68 characters instead of 69");
    // Plain B is left alone here and so no longer begins with plain A. The single expected message
    // shows that this consequence is not reported on top of the cause.
    QTest::newRow("plain A: a character that does not belong")
        << withValue(QStringLiteral("ScramblerPlainA"), QString(plainA).replace(QLatin1Char('|'), QLatin1Char('!')))
        << QStringLiteral("ScramblerPlainA holds the character \"!\", which is not one of a-z, A-Z, 0-9, the blank and ( ) - @ _ |");
    QTest::newRow("plain A: an umlaut")
        << withValue(QStringLiteral("ScramblerPlainA"), QString(plainA).replace(QLatin1Char('a'), QChar(0xE4)))
        << QStringLiteral("ScramblerPlainA holds the character \"\u00E4\", which is not one of a-z, A-Z, 0-9, the blank and ( ) - @ _ |");
    // The last character gives way to an "f" that the alphabet already holds. Two plain characters
    // sharing one substitute could not be told apart when a text is turned back.
    QTest::newRow("substitute A: a character twice")
        << withValue(QStringLiteral("ScramblerSubstituteA"), subA.chopped(1) + QLatin1Char('f'))
        << QStringLiteral("ScramblerSubstituteA holds the character \"f\" twice");
    QTest::newRow("substitute A: one too many")
        << withValue(QStringLiteral("ScramblerSubstituteA"), subA + QLatin1Char('+'))
        << QStringLiteral("ScramblerSubstituteA has 70 characters instead of 69");
    // Swapping the first two characters leaves the set and length of plain B intact, so only the
    // comparison with plain A can fail.
    QTest::newRow("plain B: first part not plain A")
        << withValue(QStringLiteral("ScramblerPlainB"), swapped(plainB, 0, 1))
        << QStringLiteral("ScramblerPlainB does not begin with ScramblerPlainA");
    QTest::newRow("plain B: a wrong extra character")
        << withValue(QStringLiteral("ScramblerPlainB"), QString(plainB).replace(QLatin1Char('='), QLatin1Char('+')))
        << QStringLiteral("ScramblerPlainB holds the character \"+\", which is not one of ! # $ % & ' . / : =");
    QTest::newRow("plain B: one short")
        << withValue(QStringLiteral("ScramblerPlainB"), plainB.chopped(1))
        << QStringLiteral("ScramblerPlainB has 78 characters instead of 79");
    QTest::newRow("substitute B: first part not substitute A")
        << withValue(QStringLiteral("ScramblerSubstituteB"), swapped(subB, 0, 1))
        << QStringLiteral("ScramblerSubstituteB does not begin with ScramblerSubstituteA");
    QTest::newRow("substitute B: a character twice")
        << withValue(QStringLiteral("ScramblerSubstituteB"), subB.chopped(1) + QLatin1Char('a'))
        << QStringLiteral("ScramblerSubstituteB holds the character \"a\" twice");
    QTest::newRow("filler of four")
        << withValue(QStringLiteral("PasswordFiller"), QStringLiteral("abcd"))
        << QStringLiteral("PasswordFiller has 4 characters instead of 5");
    QTest::newRow("filler of six")
        << withValue(QStringLiteral("PasswordFiller"), QStringLiteral("abcdef"))
        << QStringLiteral("PasswordFiller has 6 characters instead of 5");
    // The filler has the right five characters, but the comma is not in plain B and would be
    // dropped when a password is stored.
    QTest::newRow("filler that could not be stored")
        << withValue(QStringLiteral("PasswordFiller"), QStringLiteral("ab,cd"))
        << QStringLiteral("PasswordFiller holds the character \",\", which is not one of ScramblerPlainB");
    // The line is present with nothing after the equals sign, which is reported differently from a
    // missing key.
    QTest::newRow("empty initial password 50")
        << withValue(QStringLiteral("InitialPassword50"), QString())
        << QStringLiteral("InitialPassword50 is empty");
    QTest::newRow("initial password 70 that could not be stored")
        << withValue(QStringLiteral("InitialPassword70"), QStringLiteral("Admin+70"))
        << QStringLiteral("InitialPassword70 holds the character \"+\", which is not one of ScramblerPlainB");
}

void TestInstallationSettings::reportsBrokenSettings()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    TestDataRoot root;
    TestInstallation::write(root, lines);

    const auto result = ReadInstallationSettings(root.dataRoot());

    QVERIFY(!result.ok());
    // Comparing whole lists also proves that there is exactly one problem.
    QCOMPARE(ProblemTexts(result.problems),
             QStringList{QDir::toNativeSeparators(root.path(QStringLiteral("QZ_INIT/installation.cfg")))
                         + QStringLiteral(": ") + expected});
    // A rejected file must not hand over the values that were read correctly; the settings stay at
    // their defaults.
    QCOMPARE(result.settings, InstallationSettings());
}

// Runs with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_installationsettings.moc"
