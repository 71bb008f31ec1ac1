/*
 * Installs the demo data tree once and reads it back through the program's own readers, checking
 * that texts, firm configurations, file encoding and price lists are complete and fit together.
 * initTestCase writes the tree to m_tree, and all later tests work on that one copy without
 * installing a new one. Tests that need program state build a local Session, point its DataRoot at
 * the tree and then follow the loading order: folder table or language first, then the firm
 * folder, texts and configuration.
 */
#include "calcconfig/calcconfigfiles.h"
#include "common/excelworkbookreader.h"
#include "common/foldertable.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"

#include "testdataroot.h"

#include <QFile>
#include <QTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

// The data tree that a newcomer creates with one command: complete, readable by the
// program's own readers, and in the suite's file forms.
class TestInstallTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesNonEmptyFolder();
    void usedEntriesHaveTextInBothLanguages_data();
    void usedEntriesHaveTextInBothLanguages();
    void firmFoldersReadWithoutProblems_data();
    void firmFoldersReadWithoutProblems();
    void textFilesAreWindows1252WithCrLf();
    void priceListsAgreeWithEachOther();

private:
    TestDataRoot m_root;
    QString m_tree;
};

void TestInstallTree::initTestCase()
{
    m_tree = m_root.path(QStringLiteral("data"));
    QCOMPARE(InstallDataTree(m_tree), QString());
}

void TestInstallTree::refusesNonEmptyFolder()
{
    const QString error = InstallDataTree(m_tree);
    QVERIFY(error.contains(QStringLiteral("not empty")));
    // The refused installation must leave the existing tree in place, as the following tests go on
    // reading it.
    QVERIFY(QFile::exists(m_tree + QStringLiteral("/QZ_INIT/folder.cfg")));
}

void TestInstallTree::usedEntriesHaveTextInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("GER") << ".GER";
    QTest::newRow("ENG") << ".ENG";
}

void TestInstallTree::usedEntriesHaveTextInBothLanguages()
{
    QFETCH(QString, language);
    Session session;
    session.state.DataRoot = m_tree + QLatin1Char('\\');
    session.state.LanguageSuffix = language;
    QCOMPARE(ProblemTexts(LoadDialogTexts(session.state, session.texts, session.config)), QStringList());

    // The list names one dialog text per line, and the test looks each of them up.
    QFile used(QFINDTESTDATA("used-entries.txt"));
    QVERIFY(used.open(QIODevice::ReadOnly));
    QStringList empty;
    int checked = 0;
    for (const QString &line : QString::fromUtf8(used.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        // A line has either three parts, name, row and number, or two, name and number. "X 2 5"
        // asks for entry 5 in row 2 of X, while "X 5" asks for entry 5 in row 0.
        const int row = parts.size() == 3 ? parts[1].toInt() : 0;
        // Gaps are collected instead of failing at the first one, so that a single run reports
        // them all.
        if (session.texts.entry(parts.first(), row, parts.last().toInt()).isEmpty())
            empty << line;
        ++checked;
    }
    // Guards against a list that is empty or cut short, with which the check for gaps would pass
    // without having tested much.
    QVERIFY(checked > 400);
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QStringLiteral(", "))));
    for (int k = 1; k <= 14; ++k)
        QVERIFY2(!session.texts.StandardDialogZeile[0][k].isEmpty(), qPrintable(QString::number(k)));
}

void TestInstallTree::firmFoldersReadWithoutProblems_data()
{
    QTest::addColumn<int>("firm");
    QTest::newRow("QZ_SAMPLES") << 1;
    QTest::newRow("QZ_FIRM01") << 2;
}

void TestInstallTree::firmFoldersReadWithoutProblems()
{
    QFETCH(int, firm);
    Session session;
    session.state.DataRoot = m_tree + QLatin1Char('\\');
    // Reading the folder table also sets the language suffix, which the session did not have
    // before; LoadDialogTexts below depends on it.
    QCOMPARE(ProblemTexts(ReadFolderTable(session.state)), QStringList());
    QCOMPARE(session.state.LanguageSuffix, QStringLiteral(".GER"));
    session.state.FirmFolderIndex = qint16(firm);
    // Has to follow the assignment of the index and come before ReadCalcConfig, which reads the
    // configuration of the selected firm.
    SelectFirmFolder(session.state);
    LoadDialogTexts(session.state, session.texts, session.config);
    ScriptedPrompter prompter;
    const auto result = ReadCalcConfig(session.state, session.config, MissingConfigFileQuestion(session.texts), prompter);
    QCOMPARE(ProblemTexts(result.problems), QStringList());
    // No question was put to the user, so no configuration file was reported as missing.
    QVERIFY(prompter.asked().isEmpty());
    // The demo shop's own values, not the empty record's.
    QVERIFY(session.config.Kalkulationsbasis >= 100);
    QCOMPARE(session.config.WaehrungsKuerzel, QStringLiteral("EUR"));
    QVERIFY(!session.config.AngebotsNummerTeil[1].isEmpty());
    QVERIFY(!session.config.Maschine[1].Text.isEmpty());
    QVERIFY(session.config.ZuschlagWert3 > 0);
    // The state keeps the path with backslashes, which QFile takes as separators only on Windows.
    // replace() changes the state itself, which does no harm as the session ends here.
    QVERIFY(QFile::exists(session.state.MasterDatabase.replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

void TestInstallTree::textFilesAreWindows1252WithCrLf()
{
    for (const QString &file : {QStringLiteral("QZ_INIT/DIALOG/GER/C00.GER"), QStringLiteral("QZ_INIT/folder.cfg"),
                                QStringLiteral("QZ_INIT/INFO/terms.GER"), QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg")}) {
        QFile in(m_tree + QLatin1Char('/') + file);
        // Opened without QIODevice::Text, which would turn CR LF into LF while reading and hide
        // the very line ends under test.
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray bytes = in.readAll();
        QVERIFY2(bytes.endsWith("\r\n"), qPrintable(file));
        // Equal counts mean that no LF stands without a CR before it.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        // In UTF-8 the German umlauts and the sharp s all start with the byte C3: "ö" is C3 B6
        // there, but the single byte F6 in Windows-1252.
        QVERIFY2(!bytes.contains("\xC3"), qPrintable(file)); // no UTF-8 umlauts left
    }
}

// The three demo lists carry the same items; the fixed-width one at the column
// borders of the demo import definition, which the demo firm's configuration holds.
void TestInstallTree::priceListsAgreeWithEachOther()
{
    const QString root = m_tree + QLatin1Char('\\');
    const auto standard = ExcelWorkbookReader(root + QStringLiteral("QZ_matdat\\artlist.xls")).readRows();
    const auto longList = ExcelWorkbookReader(root + QStringLiteral("QZ_matdat\\artlist_long.xls")).readRows();
    QVERIFY2(standard.ok(), qPrintable(standard.error));
    QVERIFY2(longList.ok(), qPrintable(longList.error));
    QVERIFY(standard.rows.size() >= 30);
    QCOMPARE(longList.rows.size(), standard.rows.size() + 1); // its heading row
    QCOMPARE(longList.rows.first().size(), 27);

    QFile fixed(m_tree + QStringLiteral("/QZ_MATDAT/ARTLIST.TXT"));
    QVERIFY(fixed.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = fixed.readAll().split('\n');
    // The file ends with a line feed, so split() yields one empty element after the last item;
    // without it there is one line per row and no heading.
    QCOMPARE(lines.size() - 1, standard.rows.size());

    Session session;
    session.state.DataRoot = root;
    SelectFirmFolder(session.state);
    ScriptedPrompter prompter;
    ReadCalcConfig(session.state, session.config, MissingConfigFileQuestion(session.texts), prompter);
    const CalcConfig &definition = session.config;
    QCOMPARE(definition.ImportDatenFormat, QStringLiteral("FixedWidth"));
    for (int row = 0; row < standard.rows.size(); ++row) {
        // Latin-1 turns each byte into exactly one character, so the column numbers of the
        // definition can be used as string positions.
        const QString line = QString::fromLatin1(lines.at(row));
        for (int field : {1, 2, 5}) {
            const int start = int(definition.ImportSpalteStart[field]);
            // Start and end count from 1 and both belong to the field. With start 11 and end 20,
            // mid(10, 10) takes ten characters, and trimmed() removes the padding.
            const QString text = line.mid(start - 1, definition.ImportSpalteEnde[field] - start + 1).trimmed();
            QCOMPARE(text, standard.rows.at(row).at(field - 1));
        }
    }
}

// Runs without a GUI application object, so widgets cannot be created in these tests.
QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_installtree.moc"
