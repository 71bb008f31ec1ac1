/*
 * Checks the bytes of workbooks written by ExcelWorkbookWriter at two levels: the sectors of the
 * Compound File and the BIFF records in its Workbook stream. The helpers work as a pipeline:
 * workbook() makes a file, parse() follows its sector chains to the stream, records() cuts the
 * stream into records and sharedStrings() decodes the texts in them. The last tests turn to
 * CompoundFile::readStream(), on files from withSingleStream(), on a mini stream laid out by hand
 * and on files with a few bytes overwritten.
 */
#include "common/compoundfile.h"
#include "common/excelworkbookwriter.h"

#include <QTest>
#include <QtEndian>

using namespace tarvin;

// Qt Test runs the private slots as tests and calls the slot with the suffix _data first, to fill
// the table of rows that the test of the same name then fetches one by one.
class TestExcelWorkbookFile : public QObject
{
    Q_OBJECT

private slots:
    void compoundFileStructure_data();
    void compoundFileStructure();
    void workbookRecords();
    void sheetsInTheStream();
    void sharedStringsAcrossRecords_data();
    void sharedStringsAcrossRecords();
    void streamReadBack_data();
    void streamReadBack();
    void streamFromMiniStream();
    void damagedCompoundFile_data();
    void damagedCompoundFile();
};

namespace {

// FAT entries at the top of the 32-bit range are marks, not the number of a next sector.
// kFatSector and kDifatSector label the sectors that the tables themselves take up.
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kFree = 0xFFFFFFFF;

// Reading through a pointer copes with unaligned addresses, which occur as soon as a record has an
// odd length. The offset is not checked, so callers must keep the whole value inside the bytes.
quint16 u16(QByteArrayView bytes, qsizetype offset) { return qFromLittleEndian<quint16>(bytes.data() + offset); }
quint32 u32(QByteArrayView bytes, qsizetype offset) { return qFromLittleEndian<quint32>(bytes.data() + offset); }
// The 512-byte header stands before sector 0, hence the + 1: sector 10 begins at byte 5632.
QByteArrayView sector(const QByteArray &file, quint32 number) { return QByteArrayView(file).sliced((number + 1) * 512, 512); }

// Column A holds a different text in each row, so the shared strings grow with the rows; the other
// columns hold numbers. Row 2 of three columns is "Z2", 4, 5.
QByteArray workbook(int rows, int columns)
{
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Zusatz_Teile"));
    for (int r = 0; r < rows; ++r) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row.append(c == 0 ? QVariant(QStringLiteral("Z%1").arg(r)) : QVariant(r * 1.5 + c));
        writer.appendRow(row);
    }
    return writer.toBytes().bytes;
}

// What a reader of the Compound File finds, read here without the program's code.
struct Parsed
{
    QList<quint32> fatSectors;
    QList<quint32> fat;
    QByteArray directory;
    QByteArray stream;
};

// Each step needs the one before: the list of FAT sectors gives the FAT, the FAT gives the
// directory's chain, and the directory gives the stream's first sector and size. The input must be
// well formed, since a chain that runs in a circle would never end here.
Parsed parse(const QByteArray &file)
{
    Parsed parsed;
    const quint32 fatCount = u32(file, 0x2C);
    // The header has room for 109 FAT sector numbers, from 0x4C to its end at byte 512.
    for (quint32 i = 0; i < std::min<quint32>(fatCount, 109); ++i)
        parsed.fatSectors.append(u32(file, 0x4C + 4 * i));
    // Further FAT sector numbers stand in DIFAT sectors, 127 in each, with the number of the next
    // DIFAT sector in the last four bytes at 508. The comparison with fatCount keeps the unused
    // places of the last one out of the list.
    for (quint32 difat = u32(file, 0x44); difat != kEndOfChain; difat = u32(sector(file, difat), 508)) {
        for (int i = 0; i < 127 && quint32(parsed.fatSectors.size()) < fatCount; ++i)
            parsed.fatSectors.append(u32(sector(file, difat), 4 * i));
    }
    for (const quint32 s : parsed.fatSectors) {
        for (int i = 0; i < 128; ++i)
            parsed.fat.append(u32(sector(file, s), 4 * i));
    }
    for (quint32 s = u32(file, 0x30); s != kEndOfChain; s = parsed.fat[s])
        parsed.directory += sector(file, s);
    // Directory entries are 128 bytes long, so this reads entry 1, the one after the root: its
    // first sector at 0x74 and its size at 0x78.
    for (quint32 s = u32(parsed.directory, 128 + 0x74); s != kEndOfChain; s = parsed.fat[s])
        parsed.stream += sector(file, s);
    // The chain yields whole sectors, so the rest of the last one has to go: a stream of 4200
    // bytes arrives as 9 sectors, 4608 bytes.
    parsed.stream.truncate(u32(parsed.directory, 128 + 0x78));
    return parsed;
}

// The length at 0x40 counts bytes and includes the closing null character, hence the - 2:
// "Workbook" is stored with length 18, which leaves 16 bytes or 8 characters.
QString entryName(QByteArrayView directory, int entry)
{
    const QByteArrayView bytes = directory.sliced(entry * 128, u16(directory, entry * 128 + 0x40) - 2);
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()), bytes.size() / 2);
}

struct Record
{
    // The offset is that of the record's four-byte header, not of its data. Sheet offsets in the
    // workbook globals count the same way and can be compared with it directly.
    quint16 type;
    qsizetype offset;
    QByteArray data;
};

QList<Record> records(const QByteArray &stream)
{
    QList<Record> list;
    // A record is a two-byte type, a two-byte data length and the data. The length leaves out the
    // header, so the next record begins 4 + length bytes further on.
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        const quint16 length = u16(stream, pos + 2);
        if (u16(stream, pos) == 0 && length == 0)
            break; // the zero bytes that pad a short stream
        list.append({u16(stream, pos), pos, stream.mid(pos + 4, length)});
        pos += 4 + length;
    }
    return list;
}

// The texts of the SST and its CONTINUE records, decoded by the format's rules.
QStringList sharedStrings(const QList<Record> &list, QList<qsizetype> &startOffsets)
{
    qsizetype index = 0;
    // The caller must pass a list that holds an SST record; the search has no other end.
    while (list[index].type != 0x00FC)
        ++index;
    // The SST begins with two counts, first the uses of texts in cells, then the different texts.
    // The texts themselves start at byte 8.
    const quint32 count = u32(list[index].data, 4);
    qsizetype pos = 8;
    QStringList texts;
    for (quint32 i = 0; i < count; ++i) {
        // A text may begin exactly where a record ends. It then starts at byte 0 of the next
        // record with its own header, without the extra flag byte that a text broken in the middle
        // gets.
        if (pos == list[index].data.size()) {
            ++index;
            pos = 0;
        }
        startOffsets.append(list[index].offset + 4 + pos);
        const QByteArray &data = list[index].data;
        // A text's header is its character count in two bytes and one flag byte, whose lowest bit
        // says whether a character takes two bytes or one. The other flags are not looked at.
        int remaining = u16(data, pos);
        bool wide = data[pos + 2] & 1;
        pos += 3;
        QString text;
        while (remaining > 0) {
            // When a text runs on into a CONTINUE record, that record opens with a fresh flag
            // byte, so the width can change within one text. The check stands between characters,
            // so a two-byte character split over two records would not be decoded.
            if (pos == list[index].data.size()) {
                ++index;
                if (list[index].type != 0x003C)
                    return {};
                wide = list[index].data[0] & 1;
                pos = 1;
            }
            // Taken anew for each character, because index may just have moved on while data still
            // refers to the record where the text began.
            const QByteArray &part = list[index].data;
            text.append(wide ? QChar(u16(part, pos)) : QChar(uchar(part[pos])));
            pos += wide ? 2 : 1;
            --remaining;
        }
        texts.append(text);
    }
    return texts;
}

} // namespace

void TestExcelWorkbookFile::compoundFileStructure_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("one cell, stream padded to 4096") << workbook(1, 1);
    QTest::newRow("2000 rows") << workbook(2000, 8);
    // The header's 109 FAT sectors cover 109 * 128 * 512 = 7143424 bytes. The numbers alone exceed
    // that: 65536 rows of 11 NUMBER records with 18 bytes each make 12976128 bytes.
    QTest::newRow("65536 rows, FAT beyond the header (DIFAT)") << workbook(65536, 12);
}

void TestExcelWorkbookFile::compoundFileStructure()
{
    QFETCH(QByteArray, file);
    QVERIFY(file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    QCOMPARE(u16(file, 0x1A), quint16(3));      // version 3
    QCOMPARE(u16(file, 0x1C), quint16(0xFFFE)); // little-endian
    QCOMPARE(u16(file, 0x1E), quint16(9));      // 512-byte sectors
    QCOMPARE(u32(file, 0x38), quint32(4096));   // mini stream cutoff
    QCOMPARE(u32(file, 0x3C), kEndOfChain);     // no mini FAT
    QCOMPARE(file.size() % 512, 0);

    const Parsed parsed = parse(file);
    // The header fills the first 512 bytes and is not a sector.
    const qsizetype sectors = file.size() / 512 - 1;
    QCOMPARE(parsed.fatSectors.size(), qsizetype(u32(file, 0x2C)));
    // The FAT comes in blocks of 128 entries, so it can be longer than the file has sectors. The
    // loop below demands that the surplus entries are marked free.
    QVERIFY(parsed.fat.size() >= sectors);
    for (const quint32 s : parsed.fatSectors)
        QCOMPARE(parsed.fat[s], kFatSector);
    QCOMPARE(parsed.fat.count(kDifatSector), qsizetype(u32(file, 0x48)));
    for (qsizetype s = sectors; s < parsed.fat.size(); ++s)
        QCOMPARE(parsed.fat[s], kFree);

    QCOMPARE(entryName(parsed.directory, 0), QStringLiteral("Root Entry"));
    QCOMPARE(int(parsed.directory[0x42]), 5);
    QCOMPARE(u32(parsed.directory, 0x4C), quint32(1)); // the stream is the root's child
    QCOMPARE(entryName(parsed.directory, 1), QStringLiteral("Workbook"));
    QCOMPARE(int(parsed.directory[128 + 0x42]), 2);
    const quint32 size = u32(parsed.directory, 128 + 0x78);
    // Streams shorter than the cutoff belong in the mini stream. The header says there is none, so
    // a small workbook has to be filled up to 4096 bytes.
    QVERIFY(size >= 4096);
    QCOMPARE(parsed.stream.size(), qsizetype(size));
    // The chain holds exactly the sectors the size needs.
    qsizetype chain = 0;
    for (quint32 s = u32(parsed.directory, 128 + 0x74); s != kEndOfChain; s = parsed.fat[s])
        ++chain;
    QCOMPARE(chain, qsizetype((size + 511) / 512));
    const QList<Record> list = records(parsed.stream);
    QCOMPARE(list.last().type, quint16(0x000A));
    // An EOF record has no data, so it ends the stream four bytes after its offset. Only a stream
    // of the minimum size may have padding behind it.
    QVERIFY(size == 4096 || list.last().offset + 4 == size);
}

void TestExcelWorkbookFile::workbookRecords()
{
    const QByteArray stream = parse(workbook(3, 2)).stream;
    const QList<Record> list = records(stream);
    QCOMPARE(list.first().type, quint16(0x0809));
    QCOMPARE(u16(list.first().data, 0), quint16(0x0600)); // BIFF8
    QCOMPARE(u16(list.first().data, 2), quint16(0x0005)); // workbook globals
    // Holds the types in the order of list, so an index found here is also the index of the record
    // there.
    QList<quint16> types;
    for (const Record &record : list)
        types.append(record.type);
    QCOMPARE(types.count(0x00E0), 16); // XF
    QVERIFY(types.contains(0x0031));   // FONT
    QVERIFY(types.contains(0x0293));   // STYLE
    QVERIFY(types.contains(0x003D));   // WINDOW1
    QVERIFY(types.contains(0x023E));   // WINDOW2
    const Record codePage = list[types.indexOf(0x0042)];
    QCOMPARE(u16(codePage.data, 0), quint16(1200));
    const Record sheet = list[types.indexOf(0x0085)];
    const quint32 sheetOffset = u32(sheet.data, 0);
    QCOMPARE(u16(stream, sheetOffset), quint16(0x0809));
    // The kind of substream lies 6 bytes in: four bytes of record header, then two of version.
    QCOMPARE(u16(stream, sheetOffset + 6), quint16(0x0010)); // worksheet
    const Record dimensions = list[types.indexOf(0x0200)];
    QCOMPARE(u32(dimensions.data, 0), quint32(0));
    QCOMPARE(u32(dimensions.data, 4), quint32(3));
    QCOMPARE(u16(dimensions.data, 10), quint16(2));
    // The three rows have one text and one number each.
    QCOMPARE(types.count(0x00FD), 3); // LABELSST
    QCOMPARE(types.count(0x0203), 3); // NUMBER
    QCOMPARE(types.count(0x000A), 2); // EOF of the globals and of the sheet
}

void TestExcelWorkbookFile::sheetsInTheStream()
{
    ExcelWorkbookWriter writer(QStringLiteral("Erstes"));
    writer.appendRow({});
    writer.appendRow({QVariant(), QVariant(), QStringLiteral("C2")});
    // This row sets the column range 1 to 3 of the first sheet, by its 1 and its 4; the empty row
    // above leaves row 0 out. With the past-the-end values this gives 1, 3, 1, 4 below.
    writer.appendRow({QVariant(), 1, QString(), 4});
    writer.addSheet(QStringLiteral("Leer"));
    writer.addSheet(QStringLiteral("Drittes"));
    writer.appendRow({QStringLiteral("A")});
    const QByteArray stream = parse(writer.toBytes().bytes).stream;
    const QList<Record> list = records(stream);

    // Each sheet: its name, the rows and columns its cells take (first, past the last).
    const QStringList names{"Erstes", "Leer", "Drittes"};
    const QList<QList<quint32>> dimensions{{1, 3, 1, 4}, {0, 0, 0, 0}, {0, 1, 0, 1}};
    QList<Record> sheets;
    std::copy_if(list.begin(), list.end(), std::back_inserter(sheets),
                 [](const Record &r) { return r.type == 0x0085; });
    QCOMPARE(sheets.size(), names.size());
    for (int i = 0; i < sheets.size(); ++i) {
        // The name follows the sheet's offset (4 bytes), its options (2), the name length (1) and
        // a flag byte (1).
        QCOMPARE(QString::fromLatin1(sheets[i].data.mid(8)), names[i]);
        const quint32 offset = u32(sheets[i].data, 0);
        // The offset has to hit the start of a record exactly; one that points into a record's
        // data finds nothing.
        auto record = std::find_if(list.begin(), list.end(),
                                   [offset](const Record &r) { return r.offset == offset; });
        QVERIFY(record != list.end());
        QCOMPARE(record->type, quint16(0x0809));
        QCOMPARE(u16(record->data, 2), quint16(0x0010)); // worksheet
        ++record;
        QCOMPARE(record->type, quint16(0x0200));
        const QByteArray &used = record->data;
        QCOMPARE(QList<quint32>({u32(used, 0), u32(used, 4), u16(used, 8), u16(used, 10)}), dimensions[i]);
        // Skips the cells, as WINDOW2 comes after them and directly before the sheet's EOF.
        while (record->type != 0x023E)
            ++record;
        // Only the first sheet is selected and shown.
        QCOMPARE(u16(record->data, 0) & 0x0600, i == 0 ? 0x0600 : 0);
        ++record;
        QCOMPARE(record->type, quint16(0x000A));
        ++record;
        // The next sheet follows, or nothing.
        if (i + 1 < sheets.size())
            QCOMPARE(record->offset, qsizetype(u32(sheets[i + 1].data, 0)));
        else
            QVERIFY(record == list.end());
    }
}

void TestExcelWorkbookFile::sharedStringsAcrossRecords_data()
{
    QTest::addColumn<QStringList>("texts");

    // At one byte per character, 32767 characters need four records of at most 8224 bytes; the
    // wide text below takes 65534 bytes and needs eight.
    QTest::newRow("longest Latin-1 text") << QStringList{QString(32767, u'x'), QStringLiteral("after")};
    QTest::newRow("longest wide text") << QStringList{QStringLiteral("before"), QString(32767, QChar(0x20AC))};
    QStringList mixed;
    // The number at the end makes each text different, so none is merged with another and the
    // decoded list can equal the input. Every third text is Greek, which mixes both character
    // widths: text 3 is four times Δ and then "3".
    for (int i = 0; i < 4000; ++i)
        mixed.append(QString(1 + i % 97, i % 3 ? QChar(u'a' + i % 26) : QChar(0x0391 + i % 20)) + QString::number(i));
    QTest::newRow("4000 texts of every length") << mixed;
}

void TestExcelWorkbookFile::sharedStringsAcrossRecords()
{
    QFETCH(QStringList, texts);
    ExcelWorkbookWriter writer(QStringLiteral("Texts"));
    for (const QString &text : texts)
        writer.appendRow({text, text}); // the second use shares the first one's entry
    const QByteArray stream = parse(writer.toBytes().bytes).stream;
    const QList<Record> list = records(stream);
    for (const Record &record : list)
        QVERIFY(record.data.size() <= 8224);
    // Filled by sharedStrings() with the stream position of each text, for the comparison with
    // EXTSST further down.
    QList<qsizetype> starts;
    QCOMPARE(sharedStrings(list, starts), texts);
    const Record &sst = *std::find_if(list.begin(), list.end(), [](const Record &r) { return r.type == 0x00FC; });
    QCOMPARE(u32(sst.data, 0), quint32(2 * texts.size()));
    QCOMPARE(u32(sst.data, 4), quint32(texts.size()));

    // EXTSST: every bucket names where its first text starts.
    const Record &index = *std::find_if(list.begin(), list.end(), [](const Record &r) { return r.type == 0x00FF; });
    // The record begins with the number of texts per bucket. Each bucket then takes 8 bytes: the
    // text's position in the stream (4), its position within its record (2) and two more that are
    // not checked.
    const int perBucket = u16(index.data, 0);
    QVERIFY(perBucket >= 8);
    const qsizetype buckets = (index.data.size() - 2) / 8;
    // The last bucket may be partly filled, so the division rounds up. With 4000 texts the limit
    // of 128 buckets needs at least 32 texts in each, which makes 125.
    QCOMPARE(buckets, (texts.size() + perBucket - 1) / perBucket);
    QVERIFY(buckets <= 128);
    for (qsizetype b = 0; b < buckets; ++b) {
        const quint32 start = u32(index.data, 2 + 8 * b);
        QCOMPARE(qsizetype(start), starts[b * perBucket]);
        // Searched from the back, the first record that begins before the text is the one that
        // holds it. The distance includes the record header, so the first text of the SST lies at
        // 12: 4 for the header and 8 for the counts.
        const Record &holder = *std::find_if(list.rbegin(), list.rend(),
                                             [start](const Record &r) { return r.offset < qsizetype(start); });
        QCOMPARE(qsizetype(u16(index.data, 2 + 8 * b + 4)), start - holder.offset);
    }
}

void TestExcelWorkbookFile::streamReadBack_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("empty, padded") << 0;
    QTest::newRow("short, padded") << 100;
    QTest::newRow("one sector past the cutoff") << 4097;
    // 9 MiB are 18432 sectors, which need 144 FAT sectors for the stream alone, more than the 109
    // in the header.
    QTest::newRow("FAT beyond the header") << 9 * 1024 * 1024;
}

void TestExcelWorkbookFile::streamReadBack()
{
    QFETCH(int, size);
    // i * 7 repeats every 256 bytes, so by itself it would make all sectors alike. The slowly
    // growing i / 509 sets them apart, and sectors read in the wrong order are noticed.
    QByteArray stream(size, '\0');
    for (int i = 0; i < size; ++i)
        stream[i] = char(i * 7 + i / 509);
    const QByteArray file = CompoundFile::withSingleStream(QStringLiteral("Workbook"), stream);
    // Asks in capitals for a stream written as "Workbook": names match without regard to case.
    const auto read = CompoundFile::readStream(file, QStringLiteral("WORKBOOK"));
    QCOMPARE(read.status, CompoundFile::StreamRead::Status::Ok);
    QCOMPARE(read.bytes.left(size), stream);
    // A padded stream comes back with its padding, since only the padded size is recorded. Callers
    // that need the exact length must know it themselves.
    QCOMPARE(read.bytes.size(), std::max(size, 4096));
    QCOMPARE(CompoundFile::readStream(file, QStringLiteral("Book")).status,
             CompoundFile::StreamRead::Status::NoSuchStream);
}

void TestExcelWorkbookFile::streamFromMiniStream()
{
    // Sectors: 0 FAT, 1 directory, 2 mini FAT, 3 the mini stream (two 64-byte units, in reverse order).
    QByteArray file(512 * 5, '\0');
    // Signature, version and sector sizes come from a real header; the fields that describe the
    // tables are set below for this layout.
    const QByteArray header = CompoundFile::withSingleStream(QStringLiteral("x"), {}).left(0x4C);
    file.replace(0, 0x4C, header);
    // One FAT sector, the directory in sector 1, the mini FAT in sector 2 with a length of one
    // sector, and no DIFAT sectors.
    qToLittleEndian<quint32>(1, file.data() + 0x2C);
    qToLittleEndian<quint32>(1, file.data() + 0x30);
    qToLittleEndian<quint32>(2, file.data() + 0x3C);
    qToLittleEndian<quint32>(1, file.data() + 0x40);
    qToLittleEndian<quint32>(kEndOfChain, file.data() + 0x44);
    qToLittleEndian<quint32>(0, file.data() + 0x48);
    for (int i = 0; i < 109; ++i)
        qToLittleEndian<quint32>(i ? kFree : 0, file.data() + 0x4C + 4 * i);
    const quint32 fat[] = {kFatSector, kEndOfChain, kEndOfChain, kEndOfChain};
    for (int i = 0; i < 128; ++i)
        qToLittleEndian<quint32>(i < 4 ? fat[i] : kFree, file.data() + 512 + 4 * i);
    // An empty stream is padded to 8 sectors, so the FAT is sector 8 and the directory sector 9,
    // at byte 512 * 10. The 256 bytes are the entries of the root and the stream.
    const QByteArray root = CompoundFile::withSingleStream(QStringLiteral("Workbook"), {}).mid(512 * 10, 256);
    QByteArray directory = root;
    qToLittleEndian<quint32>(3, directory.data() + 0x74);    // root: the mini stream container
    qToLittleEndian<quint32>(128, directory.data() + 0x78);
    qToLittleEndian<quint32>(1, directory.data() + 128 + 0x74); // stream: mini sector 1, then 0
    // A size below the cutoff of 4096 is what sends the reader to the mini stream instead of the
    // ordinary sectors.
    qToLittleEndian<quint32>(100, directory.data() + 128 + 0x78);
    file.replace(1024, 256, directory);
    // The mini FAT links unit 1 to unit 0 and ends there. The stream is therefore the 64 bytes of
    // 'A' and 36 of the 'B', the size of 100 cutting the second unit.
    for (int i = 0; i < 128; ++i)
        qToLittleEndian<quint32>(i == 1 ? 0 : i == 0 ? kEndOfChain : kFree, file.data() + 1536 + 4 * i);
    file.replace(2048, 64, QByteArray(64, 'B'));
    file.replace(2048 + 64, 64, QByteArray(64, 'A'));
    const auto read = CompoundFile::readStream(file, QStringLiteral("Workbook"));
    QCOMPARE(read.status, CompoundFile::StreamRead::Status::Ok);
    QCOMPARE(read.bytes, QByteArray(64, 'A') + QByteArray(36, 'B'));
}

void TestExcelWorkbookFile::damagedCompoundFile_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    using Status = CompoundFile::StreamRead::Status;
    QTest::newRow("no signature") << qsizetype(0) << QByteArray("PK\x03\x04", 4) << int(Status::NotCompoundFile);
    // The field holds the sector size as a power of two: 10 stands for 1024, where version 3 has
    // 9.
    QTest::newRow("sector size 1024") << qsizetype(0x1E) << QByteArray("\x0A\x00", 2) << int(Status::Damaged);
    QTest::newRow("FAT sector outside the file")
        << qsizetype(0x4C) << QByteArray("\x00\x10\x00\x00", 4) << int(Status::Damaged);
    QTest::newRow("FAT larger than the file")
        << qsizetype(0x2C) << QByteArray("\xFF\xFF\x00\x00", 4) << int(Status::Damaged);
    QTest::newRow("directory outside the file")
        << qsizetype(0x30) << QByteArray("\x00\x00\x01\x00", 4) << int(Status::Damaged);
    // The FAT entry of the stream's first sector pointing back at itself.
    QTest::newRow("stream chain in a circle")
        << qsizetype(512 * 10) << QByteArray("\x00\x00\x00\x00", 4) << int(Status::Damaged);
    // The size field becomes 0x10000000, 256 MiB, while the chain still has its 9 sectors.
    QTest::newRow("stream larger than the file")
        << qsizetype(512 * 11 + 128 + 0x78) << QByteArray("\x00\x00\x00\x10", 4) << int(Status::Damaged);
    // A name runs to 64 bytes at most, its end included.
    QTest::newRow("root name longer than its field")
        << qsizetype(512 * 11 + 0x40) << QByteArray("\x00\x0E", 2) << int(Status::Damaged);
    // Entry 2 belongs to no stream, yet its length is checked too: 66 is refused here, and the
    // full 64 is accepted in the next row.
    QTest::newRow("unused entry's name longer than its field")
        << qsizetype(512 * 11 + 2 * 128 + 0x40) << QByteArray("\x42\x00", 2) << int(Status::Damaged);
    QTest::newRow("unused entry's name filling its field")
        << qsizetype(512 * 11 + 2 * 128 + 0x40) << QByteArray("\x40\x00", 2) << int(Status::Ok);
}

void TestExcelWorkbookFile::damagedCompoundFile()
{
    QFETCH(qsizetype, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    // 9 stream sectors, the FAT in sector 9, the directory in sector 10.
    QByteArray file = CompoundFile::withSingleStream(QStringLiteral("Workbook"), QByteArray(4200, 'w'));
    // The offsets in the table count on this layout. If the directory moved, the bytes would land
    // in other fields, so the test stops here first.
    QCOMPARE(u32(file, 0x30), quint32(10));
    file.replace(offset, bytes.size(), bytes);
    QCOMPARE(int(CompoundFile::readStream(file, QStringLiteral("Workbook")).status), status);
}

QTEST_GUILESS_MAIN(TestExcelWorkbookFile)
#include "tst_excelworkbookfile.moc"
