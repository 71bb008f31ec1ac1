/*
 * Wraps a byte stream in a compound file, the container of BIFF8 workbooks, and takes a named
 * stream out of such a file. Writing is planned first: layoutFor fixes where each part lies, and
 * the header, tables and directory are built from that one Layout and appended in its order.
 * Reading goes the other way: StreamReader checks the header, collects the FAT, follows the
 * directory chain and then the chain of the wanted stream. The writer makes regular 512-byte
 * sectors only, while the reader also follows mini stream chains and 4096-byte sectors.
 */
#include "compoundfile.h"

#include "littleendian.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace tarvin::CompoundFile {
namespace {

constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kNoEntry = 0xFFFFFFFF;
constexpr quint32 kEntriesPerSector = kSectorSize / 4;
constexpr quint32 kHeaderDifatEntries = 109;
constexpr int kDirectoryEntrySize = 128;
constexpr quint16 kNameField = 64;
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;

// Where each part of the file lies, in sectors: the stream first, then the FAT, the
// DIFAT (only when the FAT needs more than the header's 109 places) and the directory.
struct Layout
{
    quint32 streamSectors = 0;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;

    // Sector numbers leave out the header, so sector 0 is the first one after it. Each position is
    // the end of the part before, and the directory takes one sector.
    quint32 firstFat() const { return streamSectors; }
    quint32 firstDifat() const { return firstFat() + fatSectors; }
    quint32 directory() const { return firstDifat() + difatSectors; }
    quint32 total() const { return directory() + 1; }
};

// Rounds up: 513 bytes at 512 a sector give 2, and a count of 0 gives 0.
quint32 sectorsFor(quint64 count, quint32 perSector) { return quint32((count + perSector - 1) / perSector); }

// The first pass counts no FAT sectors, so a second one is needed to see whether the result holds.
// A stream of 127 sectors shows why: with the directory that makes 128 entries and one FAT sector,
// but that sector needs an entry as well, the 129th, so the second pass gives 2 and the third
// confirms it.
Layout layoutFor(qsizetype streamSize)
{
    Layout layout;
    layout.streamSectors = sectorsFor(quint64(streamSize), kSectorSize);
    // The FAT maps its own sectors too, so its size is found by repeating until it holds.
    for (;;) {
        const quint32 fat = sectorsFor(layout.total(), kEntriesPerSector);
        const quint32 difat = fat > kHeaderDifatEntries
                                  ? sectorsFor(fat - kHeaderDifatEntries, kEntriesPerSector - 1)
                                  : 0;
        if (fat == layout.fatSectors && difat == layout.difatSectors)
            return layout;
        layout.fatSectors = fat;
        layout.difatSectors = difat;
    }
}

// Builds the table in which each stream sector names the next. For a stream of 8 sectors, entries
// 0 to 6 hold 1 to 7, entry 7 ends the chain, 8 marks the FAT sector itself and 9 ends the
// one-sector directory; the other entries up to 127 stay free.
QList<quint32> fatEntries(const Layout &layout)
{
    QList<quint32> fat(qsizetype(layout.fatSectors) * kEntriesPerSector, kFreeSector);
    for (quint32 i = 0; i < layout.streamSectors; ++i)
        fat[i] = i + 1 < layout.streamSectors ? i + 1 : kEndOfChain;
    for (quint32 i = 0; i < layout.fatSectors; ++i)
        fat[layout.firstFat() + i] = kFatSector;
    for (quint32 i = 0; i < layout.difatSectors; ++i)
        fat[layout.firstDifat() + i] = kDifatSector;
    fat[layout.directory()] = kEndOfChain;
    return fat;
}

// The FAT sector numbers beyond the header's 109, 127 a sector, each sector ending
// with the number of the next DIFAT sector.
QList<quint32> difatEntries(const Layout &layout)
{
    QList<quint32> difat(qsizetype(layout.difatSectors) * kEntriesPerSector, kFreeSector);
    for (quint32 i = kHeaderDifatEntries; i < layout.fatSectors; ++i) {
        // Counts from the first number that no longer fits in the header. The slot skips the last
        // place of each sector, which is kept for the link: k = 126 goes to slot 126, k = 127 to
        // slot 128.
        const quint32 k = i - kHeaderDifatEntries;
        difat[(k / (kEntriesPerSector - 1)) * kEntriesPerSector + k % (kEntriesPerSector - 1)]
            = layout.firstFat() + i;
    }
    for (quint32 s = 0; s < layout.difatSectors; ++s) {
        difat[s * kEntriesPerSector + kEntriesPerSector - 1]
            = s + 1 < layout.difatSectors ? layout.firstDifat() + s + 1 : kEndOfChain;
    }
    return difat;
}

// The fields are written strictly in order and have no offsets of their own, so a changed width
// moves everything after it. Up to the DIFAT places they take 76 bytes (0x4C, where readFat looks
// for them), and the 109 places fill the rest of the 512.
QByteArray header(const Layout &layout)
{
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.append(16, '\0');                           // class id
    LittleEndian::append<quint16>(bytes, 0x003E);     // minor version
    LittleEndian::append<quint16>(bytes, 0x0003);     // major version 3
    LittleEndian::append<quint16>(bytes, 0xFFFE);     // byte order mark
    LittleEndian::append<quint16>(bytes, 9);          // sector shift: 512 bytes
    LittleEndian::append<quint16>(bytes, 6);          // mini sector shift: 64 bytes
    bytes.append(6, '\0');
    LittleEndian::append<quint32>(bytes, 0);          // directory sectors (version 3: 0)
    LittleEndian::append<quint32>(bytes, layout.fatSectors);
    LittleEndian::append<quint32>(bytes, layout.directory());
    LittleEndian::append<quint32>(bytes, 0);          // transaction signature
    LittleEndian::append<quint32>(bytes, kMiniStreamCutoff);
    LittleEndian::append<quint32>(bytes, kEndOfChain); // no mini FAT
    LittleEndian::append<quint32>(bytes, 0);
    LittleEndian::append<quint32>(bytes, layout.difatSectors ? layout.firstDifat() : kEndOfChain);
    LittleEndian::append<quint32>(bytes, layout.difatSectors);
    for (quint32 i = 0; i < kHeaderDifatEntries; ++i)
        LittleEndian::append<quint32>(bytes, i < layout.fatSectors ? layout.firstFat() + i : kFreeSector);
    return bytes;
}

struct DirectoryEntry
{
    QString name;
    quint8 type = 0; // 0 unused, 2 stream, 5 root storage
    quint32 child = kNoEntry;
    quint32 start = kEndOfChain;
    quint32 size = 0;
};

// Writes one entry of 128 bytes; the reader finds the name length at 0x40, the type at 0x42, the
// start at 0x74 and the size at 0x78. The length counts bytes with the ending zero, so a name of 4
// characters gives 10, while an unused entry gives 0.
QByteArray directoryEntry(const DirectoryEntry &entry)
{
    QByteArray bytes;
    for (const QChar c : entry.name)
        LittleEndian::append<quint16>(bytes, c.unicode());
    // Fills the name field with zeros, which also end the name. A name of 31 characters takes 62
    // bytes and leaves just the two for its end.
    bytes.append(kNameField - bytes.size(), '\0');
    LittleEndian::append<quint16>(bytes, entry.name.isEmpty() ? 0 : quint16((entry.name.size() + 1) * 2));
    bytes.append(char(entry.type));
    bytes.append(char(entry.type ? 1 : 0));             // black, the only colour of a one-node tree
    LittleEndian::append<quint32>(bytes, kNoEntry);     // left sibling
    LittleEndian::append<quint32>(bytes, kNoEntry);     // right sibling
    LittleEndian::append<quint32>(bytes, entry.child);
    bytes.append(16 + 4 + 8 + 8, '\0');                 // class id, state bits, times
    LittleEndian::append<quint32>(bytes, entry.type ? entry.start : 0);
    LittleEndian::append<quint64>(bytes, entry.size);
    Q_ASSERT(bytes.size() == kDirectoryEntrySize);
    return bytes;
}

QByteArray directory(const QString &streamName, quint32 streamSize)
{
    // The root's child is entry 1, the stream below, whose data starts at sector 0. The root has
    // no mini stream and so no start sector. Two unused entries fill the sector.
    QByteArray bytes = directoryEntry({QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0});
    bytes += directoryEntry({streamName, 2, kNoEntry, 0, streamSize});
    while (bytes.size() < kSectorSize)
        bytes += directoryEntry({});
    return bytes;
}

void appendEntries(QByteArray &bytes, const QList<quint32> &entries)
{
    for (const quint32 entry : entries)
        LittleEndian::append<quint32>(bytes, entry);
}


quint32 entryAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

QList<quint32> entriesOf(QByteArrayView bytes)
{
    QList<quint32> entries;
    entries.reserve(bytes.size() / 4);
    for (qsizetype offset = 0; offset + 4 <= bytes.size(); offset += 4)
        entries.append(entryAt(bytes, offset));
    return entries;
}

// The numbers of a chain, starting at start; empty when a number lies outside the
// table or the chain runs in a circle.
std::optional<QList<quint32>> chainOf(quint32 start, const QList<quint32> &table)
{
    QList<quint32> chain;
    // A start of kEndOfChain gives an empty chain, which is not the same as no result. The free
    // mark is larger than any table index and so counts as broken. A chain without a circle can't
    // have more members than the table, which is what the size test relies on.
    for (quint32 next = start; next != kEndOfChain; next = table[next]) {
        if (next >= quint32(table.size()) || chain.size() >= table.size())
            return std::nullopt;
        chain.append(next);
    }
    return chain;
}

using Status = StreamRead::Status;

StreamRead failure(Status status, const QString &detail = {})
{
    StreamRead result;
    result.status = status;
    result.detail = detail;
    return result;
}

class StreamReader
{
public:
    explicit StreamReader(const QByteArray &file) : m_file(file) {}

    // The order matters: the sector size from readHeader is needed to find the FAT, and the FAT to
    // follow the directory. The size test comes first because the header fields, up to the last
    // DIFAT place, are read without further checks.
    StreamRead read(const QString &streamName)
    {
        if (m_file.size() < kSectorSize || !m_file.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            return failure(Status::NotCompoundFile);
        if (const QString damage = readHeader(); !damage.isEmpty())
            return failure(Status::Damaged, damage);
        if (const QString damage = readFat(); !damage.isEmpty())
            return failure(Status::Damaged, damage);
        const std::optional<QByteArray> directory = regularStream(headerEntry(0x30));
        if (!directory)
            return failure(Status::Damaged, QStringLiteral("directory chain broken"));
        return streamFromDirectory(*directory, streamName);
    }

private:
    quint32 headerEntry(qsizetype offset) const { return entryAt(m_file, offset); }

    QString readHeader()
    {
        const quint16 sectorShift = qFromLittleEndian<quint16>(m_file.constData() + 0x1E);
        if (sectorShift != 9 && sectorShift != 12)
            return QStringLiteral("sector size not 512 or 4096 bytes");
        m_sectorSize = 1 << sectorShift;
        m_wideSizes = qFromLittleEndian<quint16>(m_file.constData() + 0x1A) >= 4;
        if (qFromLittleEndian<quint16>(m_file.constData() + 0x20) != 6 || headerEntry(0x38) != kMiniStreamCutoff)
            return QStringLiteral("mini stream settings unknown");
        return {};
    }

    qsizetype sectorCount() const { return m_file.size() / m_sectorSize; }

    // A sector of the FAT, the DIFAT, the directory or the mini FAT: it must be whole.
    std::optional<QByteArrayView> wholeSector(quint32 sector) const
    {
        // The header takes up one sector's length, hence the 1 added: at 512 bytes, sector 0
        // begins at 512 and sector 2 at 1536.
        const qsizetype offset = (qsizetype(sector) + 1) * m_sectorSize;
        if (sector >= kMaxRegularSector || offset + m_sectorSize > m_file.size())
            return std::nullopt;
        return QByteArrayView(m_file).sliced(offset, m_sectorSize);
    }

    QString readFat()
    {
        const quint32 fatSectors = headerEntry(0x2C);
        // Bounds the lists built below by the size of the file, whatever number the header names.
        if (fatSectors > sectorCount())
            return QStringLiteral("FAT larger than the file");
        QList<quint32> fatNumbers;
        for (quint32 i = 0; i < kHeaderDifatEntries && quint32(fatNumbers.size()) < fatSectors; ++i)
            fatNumbers.append(headerEntry(0x4C + 4 * i));
        quint32 difat = headerEntry(0x44);
        // Entered only when the header's places were not enough. Each DIFAT sector gives its
        // entries except the last, which is the link to the next one; the step count ends a chain
        // that runs in a circle.
        for (qsizetype steps = 0; quint32(fatNumbers.size()) < fatSectors; ++steps) {
            const std::optional<QByteArrayView> sector = wholeSector(difat);
            if (!sector || steps >= sectorCount())
                return QStringLiteral("DIFAT chain broken");
            const QList<quint32> entries = entriesOf(*sector);
            for (qsizetype i = 0; i + 1 < entries.size() && quint32(fatNumbers.size()) < fatSectors; ++i)
                fatNumbers.append(entries[i]);
            difat = entries.last();
        }
        for (const quint32 number : fatNumbers) {
            const std::optional<QByteArrayView> sector = wholeSector(number);
            if (!sector)
                return QStringLiteral("FAT sector %1 outside the file").arg(number);
            // The FAT sectors are joined in the order of their numbers in the list, so that an
            // index into m_fat is a sector number.
            m_fat += entriesOf(*sector);
        }
        return {};
    }

    // The bytes of a chain of regular sectors; the last sector of the file may be short.
    std::optional<QByteArray> regularStream(quint32 start) const
    {
        const std::optional<QList<quint32>> chain = chainOf(start, m_fat);
        if (!chain)
            return std::nullopt;
        QByteArray bytes;
        bytes.reserve(chain->size() * m_sectorSize);
        for (const quint32 sector : *chain) {
            const qsizetype offset = (qsizetype(sector) + 1) * m_sectorSize;
            if (offset >= m_file.size())
                return std::nullopt;
            // Takes what is left when the file ends inside a sector: in a file of 1636 bytes,
            // sector 2 gives 100. Whether that is enough is decided in streamOfEntry.
            bytes += QByteArrayView(m_file).sliced(offset, std::min<qsizetype>(m_sectorSize, m_file.size() - offset));
        }
        return bytes;
    }

    // Small streams lie in 64-byte pieces inside a container, itself a regular stream that starts
    // where the root entry says. The mini FAT links those pieces as the FAT links sectors.
    std::optional<QByteArray> miniStream(quint32 start, QByteArrayView rootEntry) const
    {
        const std::optional<QByteArray> container = regularStream(entryAt(rootEntry, 0x74));
        const std::optional<QByteArray> miniFat = regularStream(headerEntry(0x3C));
        if (!container || !miniFat)
            return std::nullopt;
        const std::optional<QList<quint32>> chain = chainOf(start, entriesOf(*miniFat));
        if (!chain)
            return std::nullopt;
        QByteArray bytes;
        for (const quint32 sector : *chain) {
            // The container has no header, so nothing is added here: piece 3 begins at byte 192.
            const qsizetype offset = qsizetype(sector) * 64;
            if (offset >= container->size())
                return std::nullopt;
            bytes += QByteArrayView(*container).sliced(offset, std::min<qsizetype>(64, container->size() - offset));
        }
        return bytes;
    }

    StreamRead streamFromDirectory(const QByteArray &directory, const QString &streamName) const
    {
        const QByteArrayView root
            = QByteArrayView(directory).first(std::min<qsizetype>(kDirectoryEntrySize, directory.size()));
        std::optional<QByteArrayView> found;
        // Goes through all entries even after a match, so a damaged name length further on still
        // fails the read. Of several streams with the same name, the first is taken.
        for (qsizetype offset = 0; offset + kDirectoryEntrySize <= directory.size(); offset += kDirectoryEntrySize) {
            const QByteArrayView entry = QByteArrayView(directory).sliced(offset, kDirectoryEntrySize);
            // FreeXL takes as many bytes of a name as its entry says, past the entry.
            if (nameLength(entry) > kNameField)
                return failure(Status::Damaged, QStringLiteral("directory entry %1 damaged")
                                                    .arg(offset / kDirectoryEntrySize + 1));
            if (!found && entry[0x42] == 2 && entryName(entry).compare(streamName, Qt::CaseInsensitive) == 0)
                found = entry;
        }
        return found ? streamOfEntry(*found, root) : failure(Status::NoSuchStream);
    }

    // In bytes, its end included; the field holds 64.
    static quint16 nameLength(QByteArrayView entry) { return qFromLittleEndian<quint16>(entry.data() + 0x40); }

    static QString entryName(QByteArrayView entry)
    {
        const quint16 length = nameLength(entry);
        QString name;
        // Leaves out the two bytes of the ending zero: a length of 10 gives 4 characters, a length
        // of 0 an empty name.
        for (qsizetype i = 0; i + 2 < length; i += 2)
            name.append(QChar(qFromLittleEndian<quint16>(entry.data() + i)));
        return name;
    }

    // The size decides where the data lies: below the cutoff the start is a piece of the mini
    // stream, otherwise a regular sector. Chains come in whole sectors, so the result is cut to
    // the stated size; one with fewer bytes than that counts as broken.
    StreamRead streamOfEntry(QByteArrayView entry, QByteArrayView root) const
    {
        // Version 3 files may hold anything in the high half of the size.
        const quint64 size = m_wideSizes ? qFromLittleEndian<quint64>(entry.data() + 0x78) : entryAt(entry, 0x78);
        if (size > quint64(m_file.size()))
            return failure(Status::Damaged, QStringLiteral("stream larger than the file"));
        const quint32 start = entryAt(entry, 0x74);
        std::optional<QByteArray> bytes = size < kMiniStreamCutoff && root.size() == kDirectoryEntrySize
                                              ? miniStream(start, root)
                                              : regularStream(start);
        if (!bytes || quint64(bytes->size()) < size)
            return failure(Status::Damaged, QStringLiteral("stream chain broken"));
        bytes->truncate(qsizetype(size));
        StreamRead result;
        result.status = Status::Ok;
        result.bytes = std::move(*bytes);
        return result;
    }

    // A reference, so the file's bytes must outlive the reader; readStream uses its reader within
    // a single expression.
    const QByteArray &m_file;
    qsizetype m_sectorSize = kSectorSize;
    bool m_wideSizes = false;
    QList<quint32> m_fat;
};

} // namespace

QByteArray withSingleStream(const QString &streamName, const QByteArray &stream)
{
    return withSingleStreamInParts(streamName, {stream});
}

QByteArray withSingleStreamInParts(const QString &streamName, const QList<QByteArray> &streamParts)
{
    Q_ASSERT(streamName.size() <= 31);
    qsizetype written = 0;
    for (const QByteArray &part : streamParts)
        written += part.size();
    // A shorter stream is padded with zeros to the cutoff, because below it readers would look in
    // a mini stream, which is not written here. The directory gets the padded size, so reading the
    // stream back returns those zeros too.
    const qsizetype streamSize = std::max<qsizetype>(written, kMiniStreamCutoff);
    const Layout layout = layoutFor(streamSize);
    QByteArray file;
    file.reserve(qsizetype(layout.total() + 1) * kSectorSize);
    file += header(layout);
    file.append(kSectorSize - file.size(), '\0');
    for (const QByteArray &part : streamParts)
        file += part;
    // Fills the last stream sector, and the padding above with it, so that the FAT begins exactly
    // at firstFat().
    file.append(kSectorSize + qsizetype(layout.streamSectors) * kSectorSize - file.size(), '\0');
    appendEntries(file, fatEntries(layout));
    appendEntries(file, difatEntries(layout));
    file += directory(streamName, quint32(streamSize));
    return file;
}

StreamRead readStream(const QByteArray &file, const QString &streamName)
{
    return StreamReader(file).read(streamName);
}

} // namespace tarvin::CompoundFile
