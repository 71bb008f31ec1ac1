/*
 * Checks the reading and writing of text files that hold one value per line, in quotes or bare.
 * The reader moves on either by whole lines (skipLine, readLine, readQuotedLine) or by items that
 * end at a comma or a line end (nextItem, readNumber, readInt16). Both kinds share one position,
 * so each step starts where the one before it stopped. A step that fails returns false and leaves
 * its target as it was. The writer is compared byte by byte, line ends and encoding included.
 */
#include "common/linefilereader.h"
#include "common/linefilewriter.h"
#include "common/linetext.h"

#include <QTest>

using namespace tarvin;

class TestLineFiles : public QObject
{
    Q_OBJECT

private slots:
    void lineSteps();
    void quotedLine_data();
    void quotedLine();
    void items_data();
    void items();
    void numberSteps_data();
    void numberSteps();
    void failedStepKeepsTargetAndReadingGoesOn();
    void unquotedCommaShiftsLaterValues();
    void lineEndsAndLongLines();
    void writerForms();
    void writerEncodesWindows1252();
};

void TestLineFiles::lineSteps()
{
    // The last line has no line end and still counts as a line. The empty one before it is read
    // successfully as empty text, which differs from the failure at the end of the data.
    LineFileReader reader("first\r\n  second  \r\n\r\nlast");
    QString text = QStringLiteral("unchanged");
    QVERIFY(reader.skipLine());
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QStringLiteral("  second  "));
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QString());
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QStringLiteral("last"));
    QVERIFY(reader.atEnd());
    // A fresh marker value shows that the failing read does not clear the text.
    text = QStringLiteral("kept");
    QVERIFY(!reader.readLine(text));
    QVERIFY(!reader.skipLine());
    QCOMPARE(text, QStringLiteral("kept"));
}

void TestLineFiles::quotedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quoted") << "\"abc\"" << "abc";
    QTest::newRow("inner quote") << "\"a\"b\"" << "a\"b";
    // A single quote is taken as the opening one, which leaves nothing.
    QTest::newRow("one quote alone") << "\"" << "";
    QTest::newRow("bare") << "abc" << "abc";
    QTest::newRow("only leading") << "\"abc" << "abc";
    // At most one quote is removed from each end, so a text that itself begins and ends with
    // quotes keeps them.
    QTest::newRow("two at each end lose one") << "\"\"x\"\"" << "\"x\"";
    QTest::newRow("comma kept") << "\"a,b\"" << "a,b";
}

void TestLineFiles::quotedLine()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    LineFileReader reader(line.toLatin1() + "\r\n");
    QString text;
    QVERIFY(reader.readQuotedLine(text));
    QCOMPARE(text, expected);
    // StripQuotes must give the same result as the reader for the same line.
    QCOMPARE(StripQuotes(line), expected);
}

void TestLineFiles::items_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("quoted with comma") << QByteArray("\"a,b\",c\r\n") << QStringList{"a,b", "c"};
    QTest::newRow("leading blanks skipped, trailing dropped")
        << QByteArray("   x  ,  y \r\n") << QStringList{"x", "y"};
    // Once the closing quote is found, the reader goes on to the next comma or line end and drops
    // what lies between.
    QTest::newRow("text after closing quote passed over")
        << QByteArray("\"a\"junk,b\r\n") << QStringList{"a", "b"};
    QTest::newRow("items across lines") << QByteArray("\"1\"\r\n\"0\"\r\n") << QStringList{"1", "0"};
    // An empty line gives an item of its own, but the line end that closes the data does not add
    // another.
    QTest::newRow("empty line is an empty item") << QByteArray("\r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("quote kept inside unquoted item")
        << QByteArray("ab\"c\r\n") << QStringList{"ab\"c"};
}

void TestLineFiles::items()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    LineFileReader reader(bytes);
    QStringList items;
    // The loop ends when there is no item left; an item with empty text is still an item and does
    // not stop it.
    while (const auto item = reader.nextItem())
        items << item->toString();
    QCOMPARE(items, expected);
}

void TestLineFiles::numberSteps_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("numberOk");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("int16Ok");
    QTest::addColumn<int>("int16");

    // The quotes keep 12,5 together as one item, but the number ends at the comma, so 12 is read.
    QTest::newRow("quoted 12,5") << QByteArray("\"12,5\"") << true << 12.0 << true << 12;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("2.5 banker's") << QByteArray("\"2.5\"") << true << 2.5 << true << 2;
    QTest::newRow("3.5 banker's") << QByteArray("\"3.5\"") << true << 3.5 << true << 4;
    QTest::newRow("40000 out of int16") << QByteArray("\"40000\"") << true << 40000.0 << false << 0;
    // Text that does not start with a number reads as 0 and counts as a success, so a misplaced
    // heading raises no error here.
    QTest::newRow("heading reads 0") << QByteArray("---- heading") << true << 0.0 << true << 0;
    QTest::newRow("no leading zero") << QByteArray("\".09\"") << true << 0.09 << true << 0;
    // The value exceeds the range of a double, so both reads fail, whereas 40000 fails just for
    // the 16-bit integer.
    QTest::newRow("overflow") << QByteArray("\"1E+999\"") << false << 0.0 << false << 0;
}

void TestLineFiles::numberSteps()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, numberOk);
    QFETCH(double, number);
    QFETCH(bool, int16Ok);
    QFETCH(int, int16);

    double readNumber = -1;
    // Each read gets a reader of its own, because reading uses up the item. The target starts at
    // -1, a value found in no row, so an unwanted change after a failure would show.
    QCOMPARE(LineFileReader(line).readNumber(readNumber), numberOk);
    QCOMPARE(readNumber, numberOk ? number : -1.0);

    qint16 readInt = -1;
    QCOMPARE(LineFileReader(line).readInt16(readInt), int16Ok);
    QCOMPARE(int(readInt), int16Ok ? int16 : -1);
}

void TestLineFiles::failedStepKeepsTargetAndReadingGoesOn()
{
    LineFileReader reader("\"40000\"\r\n\"7\"\r\n");
    qint16 first = 5;
    qint16 second = 5;
    // The item that does not fit is still passed over, so the next read gets 7 and not 40000
    // again.
    QVERIFY(!reader.readInt16(first));
    QVERIFY(reader.readInt16(second));
    QCOMPARE(first, qint16(5));
    QCOMPARE(second, qint16(7));
    double atEnd = 9;
    QVERIFY(!reader.readNumber(atEnd));
    QCOMPARE(atEnd, 9.0);
}

void TestLineFiles::unquotedCommaShiftsLaterValues()
{
    // 12,5 written without quotes is two items: every later value moves by one.
    LineFileReader reader("12,5\r\n\"3\"\r\n");
    double a = 0, b = 0, c = 0;
    QVERIFY(reader.readNumber(a));
    QVERIFY(reader.readNumber(b));
    QVERIFY(reader.readNumber(c));
    QCOMPARE(a, 12.0);
    QCOMPARE(b, 5.0);
    QCOMPARE(c, 3.0);
}

void TestLineFiles::lineEndsAndLongLines()
{
    // A line of 10 MiB must come through whole. LF alone, CR alone and CRLF each end a line, and
    // reading "end" afterwards shows that the position is right after the long one.
    const QByteArray longLine(10 * 1024 * 1024, 'x');
    LineFileReader reader("unix\nold mac\r" + longLine + "\r\nend");
    QString text;
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QStringLiteral("unix"));
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QStringLiteral("old mac"));
    QVERIFY(reader.readLine(text));
    QCOMPARE(text.size(), longLine.size());
    QVERIFY(reader.readLine(text));
    QCOMPARE(text, QStringLiteral("end"));
}

void TestLineFiles::writerForms()
{
    LineFileWriter writer;
    writer.text(QStringLiteral("---- heading  with blanks "));
    writer.quotedNumber(100);
    writer.quotedNumber(0.7);
    writer.quotedNumber(-0.5);
    // 0.09f widened to double is about 0.0900000036; single precision brings it back to .09.
    writer.quotedNumber(double(0.09f), NumberPrecision::Single);
    writer.integer(-3);
    writer.bareNumber(12.5);
    writer.quotedText(QStringLiteral("a\"b"));
    // A line end inside a text would split the value over two lines, so it is written as one
    // blank, also for the pair CRLF. Inner quotes, as in the text before, are written unchanged.
    writer.quotedText(QStringLiteral("two\r\nlines\nhere"));
    QCOMPARE(writer.bytes(), QByteArray("---- heading  with blanks \r\n\"100\"\r\n\".7\"\r\n\"-.5\"\r\n"
                                        "\".09\"\r\n-3\r\n12.5\r\n\"a\"b\"\r\n\"two lines here\"\r\n"));
}

void TestLineFiles::writerEncodesWindows1252()
{
    LineFileWriter writer;
    writer.text(QStringLiteral("Werk S\u00FCd \u20AC \u00AE \u4E2D"));
    // The literal is split after \xFC because the d that follows would be read as a further hex
    // digit. The euro sign is byte 0x80 in Windows-1252; the Chinese character has no byte there
    // and becomes a question mark, which is also what comes back on reading.
    QCOMPARE(writer.bytes(), QByteArray("Werk S\xFC" "d \x80 \xAE ?\r\n"));
    QString back;
    QVERIFY(LineFileReader(writer.bytes()).readLine(back));
    QCOMPARE(back, QStringLiteral("Werk S\u00FCd \u20AC \u00AE ?"));
}

QTEST_GUILESS_MAIN(TestLineFiles)
#include "tst_linefiles.moc"
