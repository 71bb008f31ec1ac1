/*
 * Writes a TARVIN-Path.cfg from raw bytes and compares what ReadDataRoot makes of its second line.
 * A dash, a single blank, an empty line or no second line gives an empty root; other text is taken
 * as a folder and gets a backslash at its end.
 */
#include "common/programstate.h"

#include "testdataroot.h"

#include <QTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

class TestProgramState : public QObject
{
    Q_OBJECT

private slots:
    void dataRoot_data();
    void dataRoot();
    void missingPathFile();
};

void TestProgramState::dataRoot_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dash") << QByteArray("TARVIN\r\n-\r\n") << "";
    QTest::newRow("empty line") << QByteArray("TARVIN\r\n\r\n") << "";
    QTest::newRow("single blank") << QByteArray("TARVIN\r\n \r\n") << "";
    QTest::newRow("folder") << QByteArray("TARVIN\r\nD:\\Kalkulation\r\n") << "D:\\Kalkulation\\";
    QTest::newRow("trailing backslash doubled") << QByteArray("x\r\nD:\\Kalk\\\r\n") << "D:\\Kalk\\\\";
    QTest::newRow("two blanks are a folder") << QByteArray("x\r\n  \r\n") << "  \\";
    QTest::newRow("one line only") << QByteArray("D:\\Kalkulation\r\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    // The single byte FC has to arrive as one ü, which reading it as UTF-8 would not give.
    QTest::newRow("umlaut") << QByteArray("x\r\n/data/M\xFC" "ller\r\n") << "/data/M\u00FCller\\";
}

void TestProgramState::dataRoot()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    TestDataRoot start;
    start.writeBytes(QStringLiteral("TARVIN-Path.cfg"), file);
    QCOMPARE(ReadDataRoot(start.path(QString())), expected);
}

void TestProgramState::missingPathFile()
{
    // No file is written here; the result equals that for an empty file.
    TestDataRoot start;
    QCOMPARE(ReadDataRoot(start.path(QString())), QString());
}

QTEST_GUILESS_MAIN(TestProgramState)
#include "tst_programstate.moc"
