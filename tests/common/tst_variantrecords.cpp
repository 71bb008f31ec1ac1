/*
 * Writes variant records into a byte array and reads such bytes back. A record is a type code of
 * two bytes, low byte first, and then the value: code 0 has none, 2 is an integer, 8 a text with
 * its length. A bare integer lacks the code, so the reader's caller has to know where one stands.
 */
#include "common/variantrecord.h"

#include <QTest>

using namespace tarvin;

class TestVariantRecords : public QObject
{
    Q_OBJECT

private slots:
    void writesTheSuiteRecordForms();
    void roundTrip();
    void damagedRecords_data();
    void damagedRecords();
};

void TestVariantRecords::writesTheSuiteRecordForms()
{
    VariantRecordWriter writer;
    writer.writeEmpty();
    writer.writeInt16(3);
    writer.writeInt16(-2);
    writer.writeText(QStringLiteral("M\u00FCller"));
    writer.writeBareInt16(1);
    // The integer -2 becomes fe ff, and the six characters of the text take one byte each, with ü
    // as fc.
    QCOMPARE(writer.bytes(), QByteArray::fromHex("0000"
                                                 "02000300"
                                                 "0200feff"
                                                 "08000600" "4dfc6c6c6572"
                                                 "0100"));
}

void TestVariantRecords::roundTrip()
{
    // The values cover the lowest integer, an empty text, and the euro sign, which needs
    // Windows-1252 rather than Latin-1.
    const QList<VariantValue> values{std::monostate(), qint16(-32768), QString(), QStringLiteral("\u20AC x")};
    VariantRecordWriter writer;
    for (const VariantValue &value : values)
        writer.writeVariant(value);
    writer.writeBareInt16(7);

    VariantRecordReader reader(writer.bytes());
    for (const VariantValue &expected : values) {
        // The preset 99 equals none of the expected values, so a read that stores nothing is
        // noticed.
        VariantValue value = qint16(99);
        QCOMPARE(reader.readVariant(value), VariantRecordReader::Status::Ok);
        QCOMPARE(value, expected);
    }
    qint16 bare = 0;
    QCOMPARE(reader.readBareInt16(bare), VariantRecordReader::Status::Ok);
    QCOMPARE(bare, qint16(7));
    // The end is reported exactly after the last record.
    QCOMPARE(reader.readBareInt16(bare), VariantRecordReader::Status::EndOfFile);
}

void TestVariantRecords::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<VariantRecordReader::Status>("status");

    QTest::newRow("empty file") << QByteArray() << VariantRecordReader::Status::EndOfFile;
    QTest::newRow("half a type code") << QByteArray::fromHex("08") << VariantRecordReader::Status::EndOfFile;
    QTest::newRow("integer cut off") << QByteArray::fromHex("020001") << VariantRecordReader::Status::EndOfFile;
    // The length ffff is checked against the one byte that follows.
    QTest::newRow("length past the end") << QByteArray::fromHex("0800ffff41") << VariantRecordReader::Status::EndOfFile;
    // Code 5 is refused as damage although more bytes follow; it is not taken for a short file.
    QTest::newRow("unknown type code") << QByteArray::fromHex("05000100") << VariantRecordReader::Status::Damaged;
}

void TestVariantRecords::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(VariantRecordReader::Status, status);
    VariantRecordReader reader(bytes);
    VariantValue value = QStringLiteral("kept");
    QCOMPARE(reader.readVariant(value), status);
    QCOMPARE(value, VariantValue(QStringLiteral("kept")));
    // A failed read goes back to the start of its record, even when the type code was already
    // read.
    QCOMPARE(reader.offset(), 0);
}

QTEST_GUILESS_MAIN(TestVariantRecords)
#include "tst_variantrecords.moc"
