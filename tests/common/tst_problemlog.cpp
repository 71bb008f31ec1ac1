/*
 * Runs ProblemLog::append against a data root made for each test and then reads the log file
 * itself, byte by byte. The path travels from the TestDataRoot through a ProgramState into append.
 * A result that converts to false means success; otherwise the result carries the path of the log
 * that could not be written.
 */
#include "common/problemlog.h"

#include "testdataroot.h"

#include <QDir>
#include <QTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

const QString kLog = QStringLiteral("QZ_INIT/USER/problems.log");

// Sets only DataRoot; the other parts of the state keep their defaults.
ProgramState stateAt(const TestDataRoot &root)
{
    ProgramState state;
    state.DataRoot = root.dataRoot();
    return state;
}

} // namespace

// The log of the problems the desktop program does not show: one line a problem in
// the suite's text form, after whatever the log held before.
class TestProblemLog : public QObject
{
    Q_OBJECT

private slots:
    void linesFollowTheEarlierOnes();
    void noProblemsWriteNothing();
    void missingFolderIsAFailure();
};

void TestProblemLog::linesFollowTheEarlierOnes()
{
    TestDataRoot root;
    // The earlier line ends in CR LF, so the first appended line starts on a line of its own.
    root.writeBytes(kLog, "2024-01-31T08:00:00 an earlier start\r\n");
    const QString file = root.path(QStringLiteral("QZ_INIT/M\u00FCller.cfg"));
    // A fixed offset of 3600 seconds makes the expected +01:00 independent of the machine's time
    // zone.
    const QDateTime time(QDate(2025, 3, 7), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);

    QVERIFY(!ProblemLog::append(stateAt(root),
                                {{file, 12, QStringLiteral("the value is out of range and was not taken")},
                                 {file, 0, QStringLiteral("file not found")}},
                                time));
    // The line feed has to become a blank, or one problem would take two lines.
    QVERIFY(!ProblemLog::append(stateAt(root), {{file, 0, QStringLiteral("a line\nbreak")}}, time.addSecs(60)));

    const QByteArray native = file.toLatin1();
    QCOMPARE(root.readBytes(kLog),
             "2024-01-31T08:00:00 an earlier start\r\n"
             "2025-03-07T14:05:09+01:00 " + native + ": line 12: the value is out of range and was not taken\r\n"
             "2025-03-07T14:05:09+01:00 " + native + ": file not found\r\n"
             "2025-03-07T14:06:09+01:00 " + native + ": a line break\r\n");
    QVERIFY(native.contains('\xFC')); // Windows-1252, not UTF-8
}

void TestProblemLog::noProblemsWriteNothing()
{
    TestDataRoot root;
    // With the folder in place, only the empty list can be the reason for a missing log.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("QZ_INIT/USER"))));
    QVERIFY(!ProblemLog::append(stateAt(root), {}));
    QVERIFY(!QFile::exists(root.path(kLog)));
}

void TestProblemLog::missingFolderIsAFailure()
{
    TestDataRoot root;
    const auto failure =
        ProblemLog::append(stateAt(root), {{root.path(QStringLiteral("x")), 0, QStringLiteral("file not found")}});
    QVERIFY(failure);
    QCOMPARE(failure->path, QDir::toNativeSeparators(root.path(kLog)));
    // A failed append must not create the folder as a side effect.
    QVERIFY(!QFile::exists(root.path(QStringLiteral("QZ_INIT"))));
}

QTEST_GUILESS_MAIN(TestProblemLog)
#include "tst_problemlog.moc"
