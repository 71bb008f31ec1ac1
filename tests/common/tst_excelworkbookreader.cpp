/*
 * Checks what ExcelWorkbookReader returns for .xls files and with which message it refuses those
 * it cannot read. A workbook comes from ExcelWorkbookWriter, in some tests with bytes changed, or
 * from workbookStream(), which puts BIFF records together one by one;
 * CompoundFile::withSingleStream() makes a file of a stream. readFile() or writeArtlist() stores
 * it below a TestDataRoot, the reader opens it by its path, and the test compares the rows or the
 * error, which begins with that path. Most damage is done to the stream before it is wrapped, so
 * that the container stays intact and the record checks are what is tested.
 */
#include "common/biffstream.h"
#include "common/compoundfile.h"
#include "common/excelworkbookreader.h"
#include "common/excelworkbookwriter.h"

#include "testdataroot.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

using namespace tarvin;
using tarvin::test::TestDataRoot;

class TestExcelWorkbookReader : public QObject
{
    Q_OBJECT

private slots:
    void missingFile_data();
    void missingFile();
    void notAnExcel97Workbook_data();
    void notAnExcel97Workbook();
    void passwordProtected();
    void recordsOfOtherWriters_data();
    void recordsOfOtherWriters();
    void formulasRefused();
    void truncated_data();
    void truncated();
    void damagedRecords_data();
    void damagedRecords();
    void cellGivenTwice_data();
    void cellGivenTwice();
    void datesAfterTheLastDay_data();
    void datesAfterTheLastDay();
    void randomDamage();
    void textBeyondFreeXl();
    void handlerEndsReading();
    void pathWithoutRegardToCase();
    void chosenSheet_data();
    void chosenSheet();
    void noSuchSheet_data();
    void noSuchSheet();
    void formulasOnlyInTheSheetRead();
    void sheetNamesOfUnreadableFiles_data();
    void sheetNamesOfUnreadableFiles();
};

namespace {

using Records = QList<QPair<quint16, QByteArray>>;

// Lays the values down in little-endian order on any machine. Braces allow no narrowing, so
// computed values need a quint16() around them at the call.
QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (const quint16 value : values) {
        char buffer[2];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, 2);
    }
    return bytes;
}

QByteArray dwords(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (const quint32 value : values) {
        char buffer[4];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, 4);
    }
    return bytes;
}

QByteArray beginning(quint16 version, quint16 substream)
{
    // The 16 data bytes of a BOF record; version and kind of substream are what the tests vary.
    return words({version, substream, 0x0DBB, 0x07CC}) + dwords({0x41, 6});
}

// A workbook stream as other programs write it: the globals (16 formats, the last with
// the given number format, one sheet) and a sheet of the given records.
QByteArray workbookStream(const Records &sheetRecords, const Records &extraGlobals = {},
                          quint16 version = 0x0600, quint16 lastNumberFormat = 0)
{
    // Globals and sheet are built apart and joined at the end, so the size of the finished globals
    // is the sheet's offset in the stream.
    BiffStream globals;
    globals.appendRecord(0x0809, beginning(version, 0x0005));
    // Extra records go directly behind the BOF, before the formats that may refer to them.
    for (const auto &[type, data] : extraGlobals)
        globals.appendRecord(type, data);
    globals.appendRecord(0x0042, words({1200}));
    for (int i = 0; i < 4; ++i)
        globals.appendRecord(0x0031, words({200, 0, 0x7FFF, 400, 0}) + QByteArray(4, '\0') + QByteArray("\x05\x00" "Arial", 7));
    // Formats 0 to 14 are style formats and 15 is the one cell format. The cells in these tests
    // name 15, so lastNumberFormat applies to all of them at once.
    for (int i = 0; i < 16; ++i)
        globals.appendRecord(0x00E0, words({0, quint16(i == 15 ? lastNumberFormat : 0), quint16(i == 15 ? 0x0001 : 0xFFF5)})
                                         + QByteArray(14, '\0'));
    // Position of the offset field in the BOUNDSHEET record appended next: behind its four header
    // bytes. The value is not known until the EOF below is in place, so a zero holds the place and
    // is patched afterwards.
    const qsizetype sheetOffset = globals.size() + 4;
    // The length is given because the literal contains null bytes, at which it would otherwise
    // end.
    globals.appendRecord(0x0085, dwords({0}) + QByteArray("\0\0\x05\0Blatt", 9));
    globals.appendRecord(0x000A, {});
    globals.patchUInt32(sheetOffset, quint32(globals.size()));
    BiffStream sheet;
    sheet.appendRecord(0x0809, beginning(version, 0x0010));
    // The sheet claims rows 0 and 1 and columns 0 to 3, whatever cells it gets. That is why the
    // expected first rows have four texts, and why a cell must stay inside this range.
    sheet.appendRecord(0x0200, dwords({0, 2}) + words({0, 4, 0}));
    for (const auto &[type, data] : sheetRecords)
        sheet.appendRecord(type, data);
    sheet.appendRecord(0x000A, {});
    return globals.bytes() + sheet.bytes();
}

QByteArray writtenWorkbook(int rows)
{
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Farben"));
    // The euro sign does not exist in Latin-1, so column B needs wide characters while column A
    // does not. Row 1 is "F1", "Grün 1 €", 0.5.
    for (int r = 0; r < rows; ++r)
        writer.appendRow({QStringLiteral("F%1").arg(r), QStringLiteral("Grün %1 €").arg(r), r * 0.5});
    return writer.toBytes().bytes;
}

// Three sheets: two rows, one row, none.
QByteArray threeSheetWorkbook()
{
    ExcelWorkbookWriter writer(QStringLiteral("Farben"));
    writer.appendRow({QStringLiteral("F1"), QStringLiteral("Grün")});
    writer.appendRow({QStringLiteral("F2"), 1.5});
    writer.addSheet(QStringLiteral("Preise €"));
    writer.appendRow({12.5, QStringLiteral("Ω")});
    writer.addSheet(QStringLiteral("Leer"));
    return writer.toBytes().bytes;
}

// A FORMULA record (=8, its result 7.5) in a cell.
QByteArray formulaCell(quint16 row, quint16 column)
{
    // Cell address and format come first, then the stored result, flags, a reserved field, the
    // length of the formula (3 bytes) and the formula itself.
    QByteArray formula = words({row, column, 15});
    formula.append(QByteArray::fromHex("0000000000001e40")); // the result: 7.5
    formula += words({0}) + dwords({0}) + words({3}) + QByteArray("\x1E\x08\x00", 3); // =8
    return formula;
}

QByteArray streamOf(const QByteArray &file)
{
    // Leaves the status unread, so it is meant for files that were just written.
    return CompoundFile::readStream(file, QStringLiteral("Workbook")).bytes;
}

// The offset of the n-th record of a type in a stream.
qsizetype recordOffset(const QByteArray &stream, quint16 type, int n = 0)
{
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        // n counts down only on records of the wanted type, because && leaves out n-- for the
        // others. The result is the offset of the record header; the data begins 4 bytes later.
        if (qFromLittleEndian<quint16>(stream.constData() + pos) == type && n-- == 0)
            return pos;
        pos += 4 + qFromLittleEndian<quint16>(stream.constData() + pos + 2);
    }
    return -1;
}

struct ReadBack
{
    // The path as error messages give it: native separators and the spelling used for writing.
    QString path;
    ExcelWorkbookReader::Rows rows;
};

ReadBack readFile(const TestDataRoot &root, const QByteArray &bytes)
{
    root.writeBytes(QStringLiteral("QZ_MATDAT/artlist.xls"), bytes);
    // The folder is written as QZ_MATDAT but opened as QZ_matdat, so each test that comes through
    // here also needs the reader to find paths without regard to case.
    const QString path = root.dataRoot() + QStringLiteral("QZ_matdat\\artlist.xls");
    return {QDir::toNativeSeparators(root.path(QStringLiteral("QZ_MATDAT/artlist.xls"))),
            ExcelWorkbookReader(path).readRows()};
}

// Writes the workbook as QZ_MATDAT\artlist.xls below the root; its path in the suite's form.
QString writeArtlist(const TestDataRoot &root, const QByteArray &bytes)
{
    root.writeBytes(QStringLiteral("QZ_MATDAT/artlist.xls"), bytes);
    return root.dataRoot() + QStringLiteral("QZ_MATDAT\\artlist.xls");
}

// An error about that file.
QString artlistError(const TestDataRoot &root, const QString &reason)
{
    return QDir::toNativeSeparators(root.path(QStringLiteral("QZ_MATDAT/artlist.xls"))) + QLatin1String(": ")
           + reason;
}

} // namespace

void TestExcelWorkbookReader::missingFile_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");

    QTest::newRow("file") << "QZ_MATDAT/artlist.xls" << "file not found";
    QTest::newRow("folder") << "QZ_NOWHERE/artlist.xls" << "folder not found";
}

void TestExcelWorkbookReader::missingFile()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);
    TestDataRoot root;
    // With the folder present only the file is missing in the first row; QZ_NOWHERE is not
    // created, so the second row gets the other message.
    QDir().mkpath(root.path(QStringLiteral("QZ_MATDAT")));
    // replace() changes the string it is called on, so it works on a copy; relativePath is needed
    // with its slashes below.
    ExcelWorkbookReader reader(root.dataRoot() + QString(relativePath).replace(u'/', u'\\'));
    int calls = 0;
    // The handler returns true to go on. Here it only counts, to show that it is not called at all
    // when the file cannot be opened.
    const QString error = reader.forEachRow([&calls](int, const QStringList &) { return ++calls > 0; });
    QCOMPARE(error, QDir::toNativeSeparators(root.path(relativePath)) + QStringLiteral(": ") + reason);
    QCOMPARE(calls, 0);
}

void TestExcelWorkbookReader::notAnExcel97Workbook_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("K1001;Ultramid B3S;01.11.2026\r\n");
    QTest::newRow("Office Open XML (zip)") << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(600, 'z');
    QTest::newRow("compound file without a workbook")
        << CompoundFile::withSingleStream(QStringLiteral("WordDocument"), QByteArray(5000, 'd'));
    // The two BIFF5 rows part the checks: here the stream has the older name, below it has the
    // right name and its records have the wrong version.
    QTest::newRow("Excel 5/95 book stream")
        << CompoundFile::withSingleStream(QStringLiteral("Book"), workbookStream({}, {}, 0x0500));
    QTest::newRow("BIFF5 records in a workbook stream")
        << CompoundFile::withSingleStream(QStringLiteral("Workbook"), workbookStream({}, {}, 0x0500));
    QByteArray noise(20000, '\0');
    // A fixed seed gives the same noise in each run.
    QRandomGenerator generator(7);
    for (char &c : noise)
        c = char(generator.bounded(256));
    QTest::newRow("noise") << noise;
}

void TestExcelWorkbookReader::notAnExcel97Workbook()
{
    QFETCH(QByteArray, bytes);
    TestDataRoot root;
    const ReadBack read = readFile(root, bytes);
    QCOMPARE(read.rows.error, read.path + QStringLiteral(": not an Excel 97 workbook (.xls)"));
    QVERIFY(read.rows.rows.isEmpty());
}

void TestExcelWorkbookReader::passwordProtected()
{
    TestDataRoot root;
    // FILEPASS with RC4 encryption: type, version, salt and verifier.
    const QByteArray filePass = words({1, 1, 1}) + QByteArray(48, '\x5A');
    // The records behind FILEPASS are plain and could be read, so the refusal comes from the
    // FILEPASS record itself.
    const ReadBack read = readFile(root, CompoundFile::withSingleStream(
                                             QStringLiteral("Workbook"), workbookStream({}, {{0x002F, filePass}})));
    QCOMPARE(read.rows.error, read.path + QStringLiteral(": the workbook is password protected"));
}

void TestExcelWorkbookReader::recordsOfOtherWriters_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<quint16>("numberFormat");
    QTest::addColumn<QStringList>("firstRow");

    // An RK value has 30 bits of number and two flags: bit 1 marks an integer, bit 0 a value to be
    // divided by 100. 42 is stored as 42 * 4 + 2 = 170.
    const auto rk = [](quint16 column, quint32 value) { return words({0, column, 15}) + dwords({value}); };
    QTest::newRow("RK integer")
        << rk(1, (42u << 2) | 2) << quint16(0x027E) << quint16(0) << QStringList{"", "42", "", ""};
    QTest::newRow("RK negative integer")
        << rk(0, quint32(-7 * 4) | 2) << quint16(0x027E) << quint16(0) << QStringList{"-7", "", "", ""};
    // Both flags are set: the integer 1234 is divided by 100 and gives 12.34.
    QTest::newRow("RK hundredths")
        << rk(2, (1234u << 2) | 3) << quint16(0x027E) << quint16(0) << QStringList{"", "", "12.34", ""};
    // With no flag set, the 30 bits are the top of a double whose other bits are zero; 0x3FE00000
    // is the upper half of 0.5. The reader's text for it has no zero before the point.
    QTest::newRow("RK fraction") << rk(3, 0x3FE00000) << quint16(0x027E) << quint16(0) << QStringList{"", "", "", ".5"};
    // One row and first column, then a pair of format and RK value for each cell, and the last
    // column at the end: columns 1 to 3 receive 1, 2 and 3.
    QTest::newRow("MULRK")
        << words({0, 1, 15}) + dwords({(1u << 2) | 2}) + words({15}) + dwords({(2u << 2) | 2}) + words({15})
                                  + dwords({(3u << 2) | 2}) + words({3})
                           << quint16(0x00BD) << quint16(0) << QStringList{"", "1", "2", "3"};
    QTest::newRow("LABEL") << words({0, 0, 15, 9}) + QByteArray("\0Lieferant", 10) << quint16(0x0204) << quint16(0)
                           << QStringList{"Lieferant", "", "", ""};
    // The flag byte 1 says two bytes per character. The count of 2 is in characters, not bytes.
    QTest::newRow("LABEL wide") << words({0, 2, 15, 2}) + QByteArray("\x01", 1) + words({0x20AC, 0x00E4})
                                << quint16(0x0204) << quint16(0) << QStringList{"", "", "€ä", ""};
    QTest::newRow("BLANK") << words({0, 1, 15}) << quint16(0x0201) << quint16(0) << QStringList{"", "", "", ""};
    QTest::newRow("MULBLANK")
        << words({0, 0, 15, 15, 15, 2}) << quint16(0x00BE) << quint16(0) << QStringList{"", "", "", ""};
    // The cell is an ordinary NUMBER record; only number format 14 turns the day count into a
    // date.
    QByteArray date = words({0, 0, 15});
    date.append(QByteArray::fromHex("0000000080a0e640")); // 46340: 2026-11-14
    QTest::newRow("date") << date << quint16(0x0203) << quint16(14) << QStringList{"2026-11-14", "", "", ""};
}

void TestExcelWorkbookReader::recordsOfOtherWriters()
{
    QFETCH(QByteArray, record);
    QFETCH(quint16, type);
    QFETCH(quint16, numberFormat);
    QFETCH(QStringList, firstRow);
    TestDataRoot root;
    // The second row holds 10 in each case. It shows that the reader finds its place again after
    // the record under test.
    const Records sheet{{type, record}, {0x0203, words({1, 0, 15}) + QByteArray::fromHex("0000000000002440")}};
    const ReadBack read = readFile(root, CompoundFile::withSingleStream(
                                             QStringLiteral("Workbook"), workbookStream(sheet, {}, 0x0600, numberFormat)));
    QVERIFY2(read.rows.ok(), qPrintable(read.rows.error));
    QCOMPARE(read.rows.rows.size(), 2);
    QCOMPARE(read.rows.rows[0], firstRow);
    // The number format belongs to both cells, so with format 14 the 10 is read as day 10,
    // 1900-01-10.
    QCOMPARE(read.rows.rows[1].value(0), numberFormat ? QStringLiteral("1900-01-10") : QStringLiteral("10"));
}

void TestExcelWorkbookReader::formulasRefused()
{
    TestDataRoot root;
    // The record counts from zero and the message from one: cell (1, 2) is reported as row 2,
    // column 3.
    const QByteArray stream = workbookStream({{0x0006, formulaCell(1, 2)}});
    const ReadBack read = readFile(root, CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream));
    QCOMPARE(read.rows.error, read.path + QStringLiteral(": the first worksheet holds formulas (the first in row 2, "
                                                         "column 3), whose results FreeXL cannot read; save the sheet "
                                                         "with values instead of formulas"));
}

void TestExcelWorkbookReader::truncated_data()
{
    QTest::addColumn<int>("length");

    const int size = int(writtenWorkbook(300).size());
    // 511, 512 and 513 lie around the end of the header, 4096 ends on a sector boundary, and the
    // last three cut into the final sectors.
    for (const int length : {1, 100, 511, 512, 513, 4096, size / 2, size - 512, size - 100, size - 1})
        QTest::newRow(qPrintable(QStringLiteral("%1 of %2 bytes").arg(length).arg(size))) << length;
}

void TestExcelWorkbookReader::truncated()
{
    QFETCH(int, length);
    TestDataRoot root;
    const ReadBack read = readFile(root, writtenWorkbook(300).left(length));
    QVERIFY(read.rows.error.startsWith(read.path + QStringLiteral(": ")));
    // Both messages are accepted, so the test does not fix the length at which one gives way to
    // the other.
    QVERIFY2(read.rows.error.contains(QLatin1String("damaged")) || read.rows.error.contains(QLatin1String("not an Excel")),
             qPrintable(read.rows.error));
}

void TestExcelWorkbookReader::damagedRecords_data()
{
    QTest::addColumn<quint16>("type");
    // Counted from the start of the record's header: 0 is the type, 2 the length, 4 the first byte
    // of data.
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Each of these made FreeXL crash or loop when it read the file unchecked.
    QTest::newRow("unknown flags on a shared text") << quint16(0x00FC) << 4 + 8 + 2 << QByteArray("\x8C", 1)
                                                    << "damaged record 00fc";
    // Shortens the length from 10 to 8, which cuts the four-byte text index in half.
    QTest::newRow("shared text index too short") << quint16(0x00FD) << 2 << words({8}) << "damaged record 00fd";
    // The length grows from 14 to 234, so the 220 bytes that follow would count as data of this
    // cell.
    QTest::newRow("number swallowing the next records")
        << quint16(0x0203) << 2 << words({234}) << "damaged record 0203";
    // The index lies behind header, row, column and format. The 30 rows have two texts each, so
    // 500 is far beyond the 60 entries.
    QTest::newRow("shared text index beyond the table")
        << quint16(0x00FD) << 10 << dwords({500}) << "damaged record 00fd";
    QTest::newRow("cell below the sheet's last row") << quint16(0x0203) << 4 << words({40}) << "damaged record 0203";
    // The writer's workbook has 16 formats, numbered 0 to 15, so 16 is the first invalid one.
    QTest::newRow("cell format beyond the formats") << quint16(0x0203) << 8 << words({16}) << "damaged record 0203";
    // Byte 8 is the row past the last one in the DIMENSIONS record.
    QTest::newRow("130 million rows") << quint16(0x0200) << 8 << dwords({130809857}) << "damaged record 0200";
    QTest::newRow("sheet offset into nothing") << quint16(0x0085) << 4 << dwords({12345})
                                               << "a worksheet starts at byte 12345, where no worksheet is";
    QTest::newRow("record past the end") << quint16(0x023E) << 2 << words({5000}) << "the record at byte";
    // FreeXL ends the stream at an empty record and left out the cells after it.
    QTest::newRow("empty record among the cells") << quint16(0x0203) << 0 << QByteArray(4, '\0')
                                                  << "damaged record 0000";
}

void TestExcelWorkbookReader::damagedRecords()
{
    QFETCH(quint16, type);
    QFETCH(int, byte);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The workbook is taken out of its container, changed and wrapped again below, which gives the
    // damaged stream a valid FAT and directory.
    QByteArray stream = streamOf(writtenWorkbook(30));
    const qsizetype record = recordOffset(stream, type);
    QVERIFY(record >= 0);
    // As many bytes go in as come out, so the records behind keep their positions.
    stream.replace(record + byte, bytes.size(), bytes);
    TestDataRoot root;
    const ReadBack read = readFile(root, CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream));
    // Compares only the beginning, since the message goes on with a byte position that depends on
    // the stream's layout.
    QVERIFY2(read.rows.error.startsWith(read.path + QStringLiteral(": ") + reason), qPrintable(read.rows.error));
    QVERIFY(read.rows.rows.isEmpty());
}

void TestExcelWorkbookReader::cellGivenTwice_data()
{
    QTest::addColumn<quint16>("firstType");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<quint16>("secondType");
    QTest::addColumn<QByteArray>("second");

    // Every cell has the date format: FreeXL makes a text of each date it reads.
    const QByteArray date = QByteArray::fromHex("0000000080a0e640"); // 46340: 2026-11-14
    // The same day as an RK integer, so that a date can also be given by RK and MULRK records.
    const quint32 rkDate = (46340u << 2) | 2;
    const auto label = [](quint16 column) { return words({0, column, 15, 5}) + QByteArray("\0Preis", 6); };
    QTest::newRow("date twice") << quint16(0x0203) << words({0, 0, 15}) + date << quint16(0x027E)
                                << words({0, 0, 15}) + dwords({rkDate});
    QTest::newRow("text over a date") << quint16(0x027E) << words({0, 1, 15}) + dwords({rkDate}) << quint16(0x0204)
                                      << label(1);
    // An empty cell counts as well: a BLANK in a place that already has a text is refused, not
    // ignored.
    QTest::newRow("blank over a text") << quint16(0x0204) << label(0) << quint16(0x0201) << words({0, 0, 15});
    // The run covers columns 1 to 3 and meets the date at 2, in its middle. The last row has it
    // the other way round, a single cell inside an earlier run.
    QTest::newRow("run over a date")
        << quint16(0x0203) << words({0, 2, 15}) + date << quint16(0x00BD)
        << words({0, 1, 15}) + dwords({rkDate}) + words({15}) + dwords({rkDate}) + words({15}) + dwords({rkDate})
               + words({3});
    QTest::newRow("date in a run of blanks") << quint16(0x00BE) << words({0, 0, 15, 15, 15, 2}) << quint16(0x0203)
                                             << words({0, 1, 15}) + date;
}

void TestExcelWorkbookReader::cellGivenTwice()
{
    QFETCH(quint16, firstType);
    QFETCH(QByteArray, first);
    QFETCH(quint16, secondType);
    QFETCH(QByteArray, second);
    TestDataRoot root;
    const auto workbook = [](const Records &sheet) {
        return CompoundFile::withSingleStream(QStringLiteral("Workbook"), workbookStream(sheet, {}, 0x0600, 14));
    };
    // The first record must be readable alone; only then does the refusal below come from the
    // second one.
    const ReadBack alone = readFile(root, workbook({{firstType, first}}));
    QVERIFY2(alone.rows.ok(), qPrintable(alone.rows.error));
    const ReadBack read = readFile(root, workbook({{firstType, first}, {secondType, second}}));
    // The error names the second record, its type as four lower-case hex digits: 0x027E becomes
    // "027e".
    const QString reason = QStringLiteral(": damaged record %1 at byte ").arg(secondType, 4, 16, QLatin1Char('0'));
    QVERIFY2(read.rows.error.startsWith(read.path + reason), qPrintable(read.rows.error));
    QVERIFY(read.rows.rows.isEmpty());
}

void TestExcelWorkbookReader::datesAfterTheLastDay_data()
{
    QTest::addColumn<QByteArray>("format"); // a FORMAT record of the workbook, or none
    QTest::addColumn<quint16>("numberFormat");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("reason"); // empty: read
    QTest::addColumn<QStringList>("firstRow");

    // A FORMAT record holds the format's number, the text length, a flag byte of 0 for one-byte
    // characters and the text. 164 is where a workbook's own formats begin, the numbers below it
    // being built in.
    const auto format = [](const QByteArray &text) { return words({164, quint16(text.size())}) + '\0' + text; };
    const auto number = [](quint16 column, double value) {
        // Copies the double as it lies in memory, which is the order BIFF uses on a little-endian
        // machine.
        return words({0, column, 15}) + QByteArray(reinterpret_cast<const char *>(&value), 8);
    };
    const QByteArray dayFormat = format("DD.MM.YYYY");
    const QStringList none;
    // FreeXL took seconds for each of these.
    QTest::newRow("number in a built-in date format")
        << QByteArray() << quint16(14) << quint16(0x0203) << number(0, 2.1e9)
        << "row 1, column 1 holds a date after 9999-12-31, which FreeXL cannot read" << none;
    // 0x1FFFFFFF, or 536870911, is the largest integer an RK value can hold.
    QTest::newRow("RK integer in the date and time format")
        << QByteArray() << quint16(22) << quint16(0x027E) << words({0, 1, 15}) + dwords({(0x1FFFFFFFu << 2) | 2})
        << "row 1, column 2 holds a date after 9999-12-31, which FreeXL cannot read" << none;
    // The first cell of the run is a valid date and only the second is too late, so the message
    // has to name column 3 and not the column where the run begins.
    QTest::newRow("MULRK in a date format of the workbook")
        << dayFormat << quint16(164) << quint16(0x00BD)
        << words({0, 1, 15}) + dwords({(46340u << 2) | 2}) + words({15}) + dwords({(300000000u << 2) | 2}) + words({2})
        << "row 1, column 3 holds a date after 9999-12-31, which FreeXL cannot read" << none;
    // 9999-12-31 is day 2958465, so this is the smallest whole day that is refused.
    QTest::newRow("the day after the last")
        << QByteArray() << quint16(14) << quint16(0x0203) << number(0, 2958466)
        << "row 1, column 1 holds a date after 9999-12-31, which FreeXL cannot read" << none;
    QTest::newRow("date in a date format of the workbook")
        << dayFormat << quint16(164) << quint16(0x0203) << number(1, 46340) << QString()
        << QStringList{"", "2026-11-14", "", ""};
    // The limit holds for dates only. The same 2.1e9 that is refused above is read here, because
    // the format has no date in it.
    QTest::newRow("large number in a number format of the workbook")
        << format("#,##0 \"Stk\"") << quint16(164) << quint16(0x0203) << number(2, 2.1e9) << QString()
        << QStringList{"", "", "2100000000", ""};
    QTest::newRow("large number in the general format")
        << QByteArray() << quint16(0) << quint16(0x0203) << number(3, 2.1e9) << QString()
        << QStringList{"", "", "", "2100000000"};
}

void TestExcelWorkbookReader::datesAfterTheLastDay()
{
    QFETCH(QByteArray, format);
    QFETCH(quint16, numberFormat);
    QFETCH(quint16, type);
    QFETCH(QByteArray, record);
    QFETCH(QString, reason);
    QFETCH(QStringList, firstRow);
    // Formats below 164 need no FORMAT record, so the globals stay without one when none is given.
    const Records globals = format.isEmpty() ? Records{} : Records{{0x041E, format}};
    TestDataRoot root;
    const ReadBack read = readFile(root, CompoundFile::withSingleStream(
                                             QStringLiteral("Workbook"),
                                             workbookStream({{type, record}}, globals, 0x0600, numberFormat)));
    if (!reason.isEmpty()) {
        QCOMPARE(read.rows.error, read.path + QStringLiteral(": ") + reason);
        return;
    }
    QVERIFY2(read.rows.ok(), qPrintable(read.rows.error));
    QCOMPARE(read.rows.rows.value(0), firstRow);
}

void TestExcelWorkbookReader::randomDamage()
{
    const QByteArray good = streamOf(writtenWorkbook(600));
    // The fixed seed repeats the same 400 files in each run, so a failure can be reproduced.
    QRandomGenerator generator(20261101);
    TestDataRoot root;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        // Each round starts from the undamaged stream; otherwise the changes would pile up and
        // soon all files would be refused.
        QByteArray stream = good;
        // The upper bound is excluded, so between one and four bytes are overwritten.
        for (int k = generator.bounded(1, 5); k > 0; --k)
            stream[generator.bounded(int(stream.size()))] = char(generator.bounded(256));
        const ReadBack read = readFile(root, CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream));
        // Reaching this line at all is the main point: FreeXL would have crashed on some.
        if (!read.rows.ok()) {
            QVERIFY2(read.rows.error.startsWith(read.path + QStringLiteral(": ")), qPrintable(read.rows.error));
            ++refused;
        } else {
            // A changed byte can leave a readable workbook with other values in its cells, so only
            // the number of rows is checked.
            QVERIFY(read.rows.rows.size() <= 600);
        }
    }
    // Without a single refusal the damage would have missed everything the reader checks, and the
    // loop would prove little.
    QVERIFY(refused > 0);
}

void TestExcelWorkbookReader::textBeyondFreeXl()
{
    // A text starting early enough still fits two records; this one needs three.
    ExcelWorkbookWriter writer(QStringLiteral("Texts"));
    // The first record has room for 8224 - 8 - 3 = 8213 characters after the counts and the text's
    // header, a CONTINUE record for 8223 after its flag byte. Two records hold 16436, four fewer
    // than this text has.
    writer.appendRow({QString(16440, u'x')});
    TestDataRoot root;
    const ReadBack read = readFile(root, writer.toBytes().bytes);
    QCOMPARE(read.rows.error, read.path + QStringLiteral(": text 1 of the shared strings has 16440 characters; FreeXL "
                                                         "misreads a text that runs on over more than two records"));
}

void TestExcelWorkbookReader::handlerEndsReading()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("QZ_MATDAT/artlist.xls"), writtenWorkbook(10));
    ExcelWorkbookReader reader(root.dataRoot() + QStringLiteral("QZ_MATDAT\\artlist.xls"));
    QList<int> rows;
    const QString error = reader.forEachRow([&rows](int row, const QStringList &cells) {
        rows.append(row);
        // Returning false ends the reading. That is not an error, and the row that led to it has
        // already been handed over, so row 2 is in the list and row 3 is not.
        return cells.value(0) != QLatin1String("F2");
    });
    QCOMPARE(error, QString());
    QCOMPARE(rows, QList<int>({0, 1, 2}));
    QCOMPARE(reader.sheetName(), QStringLiteral("Stammdaten_Farben"));
}

void TestExcelWorkbookReader::pathWithoutRegardToCase()
{
    TestDataRoot root;
    const ReadBack read = readFile(root, writtenWorkbook(2));
    QVERIFY2(read.rows.ok(), qPrintable(read.rows.error));
    // Numbers arrive as text: 0 as "0" and 0.5 as ".5".
    QCOMPARE(read.rows.rows, QList<QStringList>({{"F0", "Grün 0 €", "0"}, {"F1", "Grün 1 €", ".5"}}));
}

void TestExcelWorkbookReader::chosenSheet_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("first") << 0 << "Farben" << QList<QStringList>{{"F1", "Grün"}, {"F2", "1.5"}};
    QTest::newRow("second") << 1 << "Preise €" << QList<QStringList>{{"12.5", "Ω"}};
    // A sheet without cells gives an empty list and no error.
    QTest::newRow("third, without cells") << 2 << "Leer" << QList<QStringList>{};
}

void TestExcelWorkbookReader::chosenSheet()
{
    QFETCH(int, sheet);
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, rows);
    TestDataRoot root;
    ExcelWorkbookReader reader(writeArtlist(root, threeSheetWorkbook()));
    // Sheets are chosen by an index from zero, while sheetNames() lists all of them whichever one
    // is read.
    const auto read = reader.readRows(sheet);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows, rows);
    QCOMPARE(reader.sheetName(), name);
    QCOMPARE(reader.sheetNames(), QStringList({"Farben", "Preise €", "Leer"}));
}

void TestExcelWorkbookReader::noSuchSheet_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("reason");

    // The index counts from zero and the message from one, so index 3 is reported as worksheet 4
    // and -1 as worksheet 0.
    QTest::newRow("past the last") << 3 << "there is no worksheet 4; the workbook holds 3";
    QTest::newRow("negative") << -1 << "there is no worksheet 0; the workbook holds 3";
}

void TestExcelWorkbookReader::noSuchSheet()
{
    QFETCH(int, sheet);
    QFETCH(QString, reason);
    TestDataRoot root;
    ExcelWorkbookReader reader(writeArtlist(root, threeSheetWorkbook()));
    int calls = 0;
    const QString error = reader.forEachRow([&calls](int, const QStringList &) { return ++calls > 0; }, sheet);
    QCOMPARE(error, artlistError(root, reason));
    QCOMPARE(calls, 0);
    // No sheet was chosen, so there is no name of a current one.
    QCOMPARE(reader.sheetName(), QString());
    // The workbook itself was opened: its sheets are known.
    QCOMPARE(reader.sheetNames(), QStringList({"Farben", "Preise €", "Leer"}));
}

void TestExcelWorkbookReader::formulasOnlyInTheSheetRead()
{
    ExcelWorkbookWriter writer(QStringLiteral("Werte"));
    writer.appendRow({1, 2});
    writer.addSheet(QStringLiteral("Formeln"));
    // The empty value leaves column 1 free for the formula while 4 keeps it inside the sheet's
    // dimensions.
    writer.appendRow({3, QVariant(), 4});
    QByteArray stream = streamOf(writer.toBytes().bytes);
    // Into the empty cell of the last sheet, before its EOF, so that no sheet offset moves.
    BiffStream formula;
    formula.appendRecord(0x0006, formulaCell(0, 1));
    // EOF number 2, counted from 0, ends the second sheet, after those of the globals and of the
    // first sheet.
    stream.insert(recordOffset(stream, 0x000A, 2), formula.bytes());
    TestDataRoot root;
    const QByteArray file = CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream);
    ExcelWorkbookReader reader(writeArtlist(root, file));

    // Neither reading the names nor reading the first sheet is hindered by a formula in another
    // sheet; it is reported once its own sheet is read. The same reader object serves all three
    // calls.
    QCOMPARE(reader.readSheetNames(), QString());
    QCOMPARE(reader.sheetNames(), QStringList({"Werte", "Formeln"}));
    const auto first = reader.readRows(0);
    QVERIFY2(first.ok(), qPrintable(first.error));
    QCOMPARE(first.rows, QList<QStringList>({{"1", "2"}}));
    QCOMPARE(reader.readRows(1).error,
             artlistError(root, QStringLiteral("worksheet 2 holds formulas (the first in row 1, column 2), whose "
                                               "results FreeXL cannot read; save the sheet with values instead of "
                                               "formulas")));
}

void TestExcelWorkbookReader::sheetNamesOfUnreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("text") << QByteArray("K1001;Ultramid B3S\r\n") << "not an Excel 97 workbook (.xls)";
    QByteArray stream = streamOf(threeSheetWorkbook());
    // The offset field of the third sheet, behind the record's four header bytes.
    stream.replace(recordOffset(stream, 0x0085, 2) + 4, 4, dwords({12345}));
    QTest::newRow("sheet offset into nothing")
        << CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream)
        << "a worksheet starts at byte 12345, where no worksheet is";
    // The small stream is padded to sectors 0 to 7, so the FAT is sector 8 and begins at byte
    // 4608, well past the cut at 1000.
    QTest::newRow("cut short") << threeSheetWorkbook().left(1000)
                               << "damaged Excel workbook: FAT sector 8 outside the file";
    // FreeXL read the name past its entry and refused the file or not, at random.
    QByteArray longName = threeSheetWorkbook();
    // The header gives the directory's first sector at 0x30; the length of the root's name lies
    // 0x40 into it. The message counts entries from one, so the root is entry 1.
    longName.replace((qFromLittleEndian<quint32>(longName.constData() + 0x30) + 1) * 512 + 0x40, 2, words({3584}));
    QTest::newRow("root name longer than its field")
        << longName << "damaged Excel workbook: directory entry 1 damaged";

    // FreeXL gave a sheet without dimensions of its own, or begun inside another, the
    // room of another sheet, whose cells were lost.
    const QByteArray sheets = streamOf(threeSheetWorkbook());
    const auto workbook = [](const QByteArray &changed) {
        return CompoundFile::withSingleStream(QStringLiteral("Workbook"), changed);
    };
    // A sheet's offset is the first field of its BOUNDSHEET data; the expected messages are built
    // from it rather than from fixed numbers.
    const auto sheetOffset = [&sheets](int sheet) {
        return qFromLittleEndian<quint32>(sheets.constData() + recordOffset(sheets, 0x0085, sheet) + 4);
    };
    const qsizetype lastDimensions = recordOffset(sheets, 0x0200, 2);
    // Only the type is changed, to one that is not DIMENSIONS. The length stays, so the records
    // around it remain readable and the sheet just lacks its range.
    QTest::newRow("sheet without dimensions")
        << workbook(QByteArray(sheets).replace(lastDimensions, 2, words({0x0862})))
        << QStringLiteral("the worksheet at byte %1 has no dimensions of its own").arg(sheetOffset(2));
    // A DIMENSIONS record has 18 bytes with its header, and its copy goes directly behind it. This
    // is the last sheet, so no other sheet's offset moves.
    QTest::newRow("dimensions twice")
        << workbook(QByteArray(sheets).insert(lastDimensions + 18, sheets.mid(lastDimensions, 18)))
        << QStringLiteral("damaged record 0200 at byte %1").arg(lastDimensions + 18);
    // Takes away the EOF of the first sheet, so the BOF of the second one turns up while the first
    // is still open.
    QTest::newRow("sheet begun inside another")
        << workbook(QByteArray(sheets).replace(recordOffset(sheets, 0x000A, 1), 2, words({0x0862})))
        << QStringLiteral("damaged record 0809 at byte %1").arg(sheetOffset(1));
}

void TestExcelWorkbookReader::sheetNamesOfUnreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestDataRoot root;
    ExcelWorkbookReader reader(writeArtlist(root, bytes));
    QCOMPARE(reader.readSheetNames(), artlistError(root, reason));
    // After a refusal no names are left over, unlike a wrong sheet number, where the workbook
    // itself was readable.
    QVERIFY(reader.sheetNames().isEmpty());
}

// Runs the tests without a GUI application. The moc output is included below because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestExcelWorkbookReader)
#include "tst_excelworkbookreader.moc"
