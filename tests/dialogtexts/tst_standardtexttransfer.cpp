/*
 * Checks how a firm's dialog texts are replaced by the standard texts, first through the single
 * tables and then through the dialogue that changes them all. The table tests run on an invented
 * catalogue and record whose texts name their own position, so a wrong row or table shows in the
 * compared string. The dialogue tests run on an installed demo firm, with queued answers to the
 * questions, and look at the record in memory, the files on disk and the messages shown. Tests
 * with a _data partner run once for each row that partner adds.
 */
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtexttable.h"
#include "dialogtexts/missingfilequestion.h"
#include "dialogtexts/standardtexttransfer.h"

#include "ui/installedsession.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Block numbers of the two tables that lie outside the field tables 1 to 14. The result number
// also serves as an index into IndividualDialogAnzahl, where the result texts keep their count.
constexpr int kNames = DialogTextTable::kDialogNames;
constexpr int kResults = DialogTextTable::kResultTexts;

// A catalogue and a record whose every text says where it lies: "S i/k" is the
// standard text i of field table k, "N j" the standard dialog name j, "E r" the
// standard result text r; the firm's texts are "F i/k", "FN r" and "FE r".
struct MarkedTexts
{
    MarkedTexts()
    {
        // A count of 5 gives a field table six rows, since its lines start at 0. Lines up to 41
        // are marked all the same, so that a test can raise the count or see that the lines beyond
        // it stay untouched.
        for (int k = 1; k <= 14; ++k) {
            config.IndividualDialogAnzahl[k] = 5;
            for (int i = 0; i <= 41; ++i) {
                texts.StandardDialogZeile[i][k] = QStringLiteral("S %1/%2").arg(i).arg(k);
                config.IndividualDialogZeile[i][k] = QStringLiteral("F %1/%2").arg(i).arg(k);
            }
        }
        // Marks more names than the table uses. The skipped numbers 12 to 17 have texts too, so a
        // wrong offset shows up as a wrong number.
        for (int j = 0; j <= 25; ++j)
            texts.setEntry(u"ftdial_1", 2, j, QStringLiteral("N %1").arg(j));
        // Element 0 belongs to no row of the names table; it is marked so that a test can see it
        // stay.
        for (int r = 0; r <= 15; ++r)
            config.IndividualDialogName[r] = QStringLiteral("FN %1").arg(r);
        // Unlike a field table, the result table has as many rows as its count, here 4 of the 10
        // marked texts.
        config.IndividualDialogAnzahl[kResults] = 4;
        for (int r = 1; r <= 10; ++r) {
            texts.StandardErgebnisText[r] = QStringLiteral("E %1").arg(r);
            config.IndividualErgebnisText[r] = QStringLiteral("FE %1").arg(r);
        }
    }

    DialogTextCatalogue texts;
    CalcConfig config;
};

// Every row of the table holds its standard text as the firm's text.
bool holdsStandardTexts(int block, const DialogTextCatalogue &texts, CalcConfig &config)
{
    // The table works on the caller's record, not on a copy, so this sees the texts as they stand
    // in config at the time of the call.
    const DialogTextTable table(block, texts, config);
    for (int row = 1; row <= table.rows(); ++row)
        if (table.firmText(row) != table.standardText(row))
            return false;
    // A table without rows would pass the loop unchecked; it counts as not holding the standard
    // texts.
    return table.rows() > 0;
}

} // namespace

class TestStandardTextTransfer : public QObject
{
    Q_OBJECT

private slots:
    void arrowsCycleThroughTheTables();
    void numbersOutsideTheCycle_data();
    void numbersOutsideTheCycle();
    void rowsOfTheTables_data();
    void rowsOfTheTables();
    void dialogNamesTakeTheirStandardNames();
    void takeStandardTextsReplacesTheTableOnly_data();
    void takeStandardTextsReplacesTheTableOnly();
    void changeAll_data();
    void changeAll();
    void changeAllReportsAFailedWrite();

private:
    // The installed demo firm, with texts of its own in every table.
    static std::unique_ptr<InstalledSession> firmWithOwnTexts();
};

void TestStandardTextTransfer::arrowsCycleThroughTheTables()
{
    // The walk starts at 1 and ends when it comes back to 1, so the closing 1 is part of the list.
    // The size test lets the first step happen although the last element is already 1, and the
    // limit of 20 ends a walk that never returns.
    QList<int> forward{1};
    while (forward.size() < 20 && (forward.size() == 1 || forward.last() != 1))
        forward << DialogTextTable::next(forward.last());
    QCOMPARE(forward, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 1}));

    QList<int> backward{1};
    while (backward.size() < 20 && (backward.size() == 1 || backward.last() != 1))
        backward << DialogTextTable::previous(backward.last());
    // Backward gives 1, 22, 14, 13 and so on down to 1; reversed, it must equal the forward walk,
    // which shows that previous undoes next at each step, the jump between 14 and 22 included.
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, forward);
}

// From the dialog names (20) the arrows count on through numbers that name no table.
void TestStandardTextTransfer::numbersOutsideTheCycle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("dialog names") << 20 << 21 << 19;
    // Counting on leads back into the cycle: 21 goes forward to 22, as 15 below goes back to 14.
    QTest::newRow("21") << 21 << 22 << 20;
    QTest::newRow("15") << 15 << 16 << 14;
    QTest::newRow("19") << 19 << 20 << 18;
}

void TestStandardTextTransfer::numbersOutsideTheCycle()
{
    QFETCH(int, from);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(DialogTextTable::next(from), next);
    QCOMPARE(DialogTextTable::previous(from), previous);
}

void TestStandardTextTransfer::rowsOfTheTables_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("count"); // IndividualDialogAnzahl of the table
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastStandard");
    QTest::addColumn<QString>("lastFirm");
    QTest::newRow("field table without fields") << 3 << 0 << 1 << "S 0/3" << "F 0/3";
    QTest::newRow("field table 11") << 11 << 6 << 7 << "S 6/11" << "F 6/11";
    QTest::newRow("full field table") << 14 << 41 << 42 << "S 41/14" << "F 41/14";
    // A count of configuration file 4 beyond what the record holds.
    QTest::newRow("count beyond the record") << 1 << 60 << 42 << "S 41/1" << "F 41/1";
    // A negative count is treated like 0: one row remains.
    QTest::newRow("negative count") << 2 << -4 << 1 << "S 0/2" << "F 0/2";
    // The count column is not used for the names, which have 15 rows whatever the record says. Row
    // 15 takes standard name 21.
    QTest::newRow("dialog names") << kNames << 0 << 15 << "N 21" << "FN 15";
    QTest::newRow("result texts") << kResults << 4 << 4 << "E 4" << "FE 4";
    QTest::newRow("result count beyond the record") << kResults << 12 << 10 << "E 10" << "FE 10";
}

void TestStandardTextTransfer::rowsOfTheTables()
{
    QFETCH(int, block);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(QString, lastStandard);
    QFETCH(QString, lastFirm);
    MarkedTexts marked;
    // The names have no count to set. The other counts, 60 and -4 among them, fit into 16 bits and
    // reach the table unchanged.
    if (block != kNames)
        marked.config.IndividualDialogAnzahl[block] = qint16(count);
    const DialogTextTable table(block, marked.texts, marked.config);
    QVERIFY(table.exists());
    QCOMPARE(table.rows(), rows);
    QCOMPARE(table.standardText(rows), lastStandard);
    QCOMPARE(table.firmText(rows), lastFirm);
    if (block <= 14) {
        QCOMPARE(table.standardText(1), QStringLiteral("S 0/%1").arg(block));
        QCOMPARE(table.firmText(1), QStringLiteral("F 0/%1").arg(block));
    }
    // The numbers between the tables name none.
    for (int none : {0, 15, 16, 19, 21, 23, -1})
        QVERIFY(!DialogTextTable(none, marked.texts, marked.config).exists());
    // A number that names no table has no rows, so a loop over its rows does nothing.
    QCOMPARE(DialogTextTable(21, marked.texts, marked.config).rows(), 0);
}

void TestStandardTextTransfer::dialogNamesTakeTheirStandardNames()
{
    MarkedTexts marked;
    DialogTextTable names(kNames, marked.texts, marked.config);
    names.takeStandardTexts();
    QStringList taken;
    for (int r = 1; r <= 15; ++r)
        taken << marked.config.IndividualDialogName[r];
    // Rows 1 to 11 take the standard name of the same number; from row 12 on the number is 6
    // higher, so row 12 takes name 18 and row 15 name 21.
    QCOMPARE(taken, (QStringList{"N 1", "N 2", "N 3", "N 4", "N 5", "N 6", "N 7", "N 8", "N 9", "N 10", "N 11",
                                 "N 18", "N 19", "N 20", "N 21"}));
    QCOMPARE(marked.config.IndividualDialogName[0], QStringLiteral("FN 0"));
}

void TestStandardTextTransfer::takeStandardTextsReplacesTheTableOnly_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("field table 6") << 6;
    QTest::newRow("dialog names") << kNames;
    QTest::newRow("result texts") << kResults;
}

void TestStandardTextTransfer::takeStandardTextsReplacesTheTableOnly()
{
    QFETCH(int, block);
    MarkedTexts marked;
    // A copy taken before the change, because the table writes straight into marked.config.
    const CalcConfig before = marked.config;
    DialogTextTable(block, marked.texts, marked.config).takeStandardTexts();
    QVERIFY(holdsStandardTexts(block, marked.texts, marked.config));

    // The firm's other texts, the rows beyond the count included, stay.
    const CalcConfig &after = marked.config;
    for (int k = 1; k <= 14; ++k)
        for (int i = 0; i <= 41; ++i)
            if (k != block || i > 5)
                QCOMPARE(after.IndividualDialogZeile[i][k], before.IndividualDialogZeile[i][k]);
    if (block != kNames)
        QVERIFY(after.IndividualDialogName == before.IndividualDialogName);
    // With a count of 4, result texts 5 to 10 lie beyond the table and must stay even when the
    // result table itself is replaced.
    for (int r = 1; r <= 10; ++r)
        if (block != kResults || r > 4)
            QCOMPARE(after.IndividualErgebnisText[r], before.IndividualErgebnisText[r]);
}

void TestStandardTextTransfer::changeAll_data()
{
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("fields");
    QTest::addColumn<bool>("results");
    // Each answer decides over its own group of tables, but only the third decides whether files
    // are written; the rows therefore mix the first two answers with both values of the third.
    QTest::newRow("Yes Yes No") << true << true << false;
    QTest::newRow("Yes Yes Yes") << true << true << true;
    QTest::newRow("No No Yes") << false << false << true;
    QTest::newRow("No Yes No") << false << true << false;
}

void TestStandardTextTransfer::changeAll()
{
    QFETCH(bool, names);
    QFETCH(bool, fields);
    QFETCH(bool, results);
    const auto installed = firmWithOwnTexts();
    Session &session = installed->session;
    // A start value that differs from the result table's number, so that the check below can tell
    // whether the call changed it.
    session.state.TextBlockNr = 5;
    // Taken after the firm's own texts were put into memory and before the call, so a difference
    // can come only from the call.
    const auto files = installed->fingerprint();
    ScriptedPrompter prompter;
    // The answers must be queued in the order of the questions: names, field tables, results.
    for (bool yes : {names, fields, results})
        prompter.queue(yes ? PromptAnswer::Yes : PromptAnswer::No);

    QCOMPARE(ChangeAllDialogTexts(session.state, session.config, session.texts, prompter), results);

    const DialogTextCatalogue &texts = session.texts;
    QCOMPARE(prompter.asked().size(), 3);
    for (int q = 0; q < 3; ++q) {
        const PromptMessage &asked = prompter.asked().at(q);
        // Two empty texts would compare equal, so the catalogue must first be shown to have the
        // question. The three questions are entries 6, 7 and 8.
        QVERIFY(!texts.ftConfig(2, 6 + q).isEmpty());
        QCOMPARE(asked.text, texts.ftConfig(2, 6 + q));
        QCOMPARE(asked.title, texts.ftConfig(2, 1));
        QCOMPARE(asked.buttons, PromptButtons::YesNo);
        QCOMPARE(asked.icon, PromptIcon::Question);
    }
    CalcConfig &inMemory = session.config;
    QCOMPARE(holdsStandardTexts(kNames, texts, inMemory), names);
    // Field table 11 is left out even when the field tables are answered with Yes, so it must
    // never hold the standard texts here.
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(holdsStandardTexts(k, texts, inMemory), fields && k != 11);
    QCOMPARE(holdsStandardTexts(kResults, texts, inMemory), results);
    QCOMPARE(session.state.TextBlockNr, qint16(results ? kResults : 5));
    // Without the third Yes nothing reaches the disk, although the tables already answered with
    // Yes have changed in memory.
    if (!results) {
        QVERIFY(installed->fingerprint() == files);
        return;
    }

    // What was written is what memory holds: field table 11 keeps the firm's texts.
    CalcConfig written;
    // The files are read back into a fresh record through a prompter of its own, so the comparison
    // does not lean on what the session holds.
    ScriptedPrompter reader;
    QVERIFY(ReadCalcConfig(session.state, written, MissingConfigFileQuestion(texts), reader).problems.isEmpty());
    for (int block : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kNames, kResults}) {
        const DialogTextTable file(block, texts, written);
        const DialogTextTable memory(block, texts, inMemory);
        // The row counts are compared first; otherwise rows found only in the file would go
        // unnoticed.
        QCOMPARE(file.rows(), memory.rows());
        for (int row = 1; row <= memory.rows(); ++row)
            QCOMPARE(file.firmText(row), memory.firmText(row));
    }
    QVERIFY(!holdsStandardTexts(11, texts, written));
}

// The write after the third Yes stops at a file it cannot replace; the user is told
// which, and what became of the six files.
void TestStandardTextTransfer::changeAllReportsAFailedWrite()
{
    const auto installed = firmWithOwnTexts();
    const QString file2 = installed->root.path(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_02.cfg"));
    // The file has to go before a directory can be made at the same path. The directory then
    // stands where the second configuration file should be written.
    QVERIFY(QFile::remove(file2));
    QVERIFY(QDir().mkpath(file2));
    Session &session = installed->session;
    ScriptedPrompter prompter;
    for (int question = 1; question <= 3; ++question)
        prompter.queue(PromptAnswer::Yes);

    // The result follows the third answer, not the success of the write: it is true here although
    // saving stops at the second file.
    QVERIFY(ChangeAllDialogTexts(session.state, session.config, session.texts, prompter));

    // Three questions and then the failure message, which is therefore the last one asked.
    QCOMPARE(prompter.asked().size(), 4);
    const PromptMessage &failure = prompter.asked().last();
    QCOMPARE(failure.title, QStringLiteral("Calculation configuration"));
    QCOMPARE(failure.icon, PromptIcon::Critical);
    // Only the beginning and the end of the message are compared; the reason between them is left
    // open.
    QVERIFY2(failure.text.startsWith(QStringLiteral("The calculation configuration could not be saved.\n")
                                     + QDir::toNativeSeparators(file2) + QStringLiteral(": ")),
             qPrintable(failure.text));
    QVERIFY(failure.text.endsWith(QStringLiteral("The files before this one were saved; this file and the files "
                                                 "after it keep their previous content.")));
}

// Changes the record in memory only; the installed files keep their texts. The caller owns the
// installation and must keep it as long as it uses a reference to its session.
std::unique_ptr<InstalledSession> TestStandardTextTransfer::firmWithOwnTexts()
{
    auto installed = std::make_unique<InstalledSession>();
    CalcConfig &config = installed->session.config;
    for (int r = 1; r <= 15; ++r)
        config.IndividualDialogName[r] = QStringLiteral("eigener Name %1").arg(r);
    // Every line is filled, not just those within the count, because the counts come from the
    // installed firm and are not set here.
    for (int k = 1; k <= 14; ++k)
        for (int i = 0; i <= 41; ++i)
            config.IndividualDialogZeile[i][k] = QStringLiteral("eigener Text %1/%2").arg(i).arg(k);
    for (int r = 1; r <= 10; ++r)
        config.IndividualErgebnisText[r] = QStringLiteral("eigenes Ergebnis %1").arg(r);
    return installed;
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestStandardTextTransfer)
#include "tst_standardtexttransfer.moc"
