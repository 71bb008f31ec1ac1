/*
 * Collects distinct texts and writes them as one table split over records of limited size. The
 * list gives each text its index and the hash finds it again; writing walks the list once, cuts
 * the data into records and notes where each bucket of texts begins. Those positions then form the
 * index record. The record being filled stays in RecordSequence until it is flushed, so a position
 * is the stream's size plus the pending bytes.
 */
#include "sharedstringtable.h"

#include "biffstream.h"
#include "biffstring.h"
#include "littleendian.h"

#include <algorithm>

namespace tarvin {
namespace {

constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kExtSst = 0x00FF;
constexpr qsizetype kRecordHeader = 4;
constexpr qsizetype kStringHeader = 3; // character count and option byte
// Excel keeps the index at no more than 128 buckets of at least 8 texts.
constexpr int kMaximumBuckets = 128;
constexpr int kMinimumStringsPerBucket = 8;

// The SST record and its CONTINUE records as they fill up.
class RecordSequence
{
public:
    explicit RecordSequence(BiffStream &stream) : m_stream(stream) {}

    QByteArray &data() { return m_data; }
    qsizetype room() const { return BiffStream::kMaximumRecordData - m_data.size(); }
    qsizetype streamOffset() const { return m_stream.size() + kRecordHeader + m_data.size(); }
    qsizetype recordOffset() const { return kRecordHeader + m_data.size(); }

    // The first flush writes the SST type, later ones CONTINUE. One more is needed after the last
    // text, or the pending bytes never reach the stream.
    void flush()
    {
        m_stream.appendRecord(m_type, m_data);
        m_type = kContinue;
        m_data.clear();
    }

private:
    BiffStream &m_stream;
    quint16 m_type = kSst;
    QByteArray m_data;
};

} // namespace

quint32 SharedStringTable::add(const QString &text)
{
    ++m_uses;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.constEnd())
        return *found;
    // The position in the list is the index, so it is taken before the append. Adding A, B, A
    // returns 0, 1, 0 and leaves three uses of two texts.
    const quint32 index = quint32(m_strings.size());
    m_indexes.insert(text, index);
    m_strings.append(text);
    return index;
}

void SharedStringTable::writeTo(BiffStream &stream) const
{
    // 1000 texts give 1000 / 128 + 1 = 8 per bucket and 2000 give 16, 125 buckets both times. The
    // added 1 keeps the division's rounding from producing more than the maximum.
    const int stringsPerBucket = std::max(kMinimumStringsPerBucket,
                                          int(m_strings.size() / kMaximumBuckets) + 1);
    // The argument is evaluated first, so the texts precede their index in the stream.
    writeIndex(stream, stringsPerBucket, writeStrings(stream, stringsPerBucket));
}

QList<SharedStringTable::Bucket> SharedStringTable::writeStrings(BiffStream &stream,
                                                                 int stringsPerBucket) const
{
    QList<Bucket> buckets;
    RecordSequence records(stream);
    LittleEndian::append<quint32>(records.data(), m_uses);
    LittleEndian::append<quint32>(records.data(), quint32(m_strings.size()));
    for (qsizetype i = 0; i < m_strings.size(); ++i) {
        const QString &text = m_strings[i];
        const char option = BiffString::optionByte(text);
        const qsizetype characterSize = option ? 2 : 1;
        // A text's header never stands apart from its first character.
        if (records.room() < kStringHeader + characterSize)
            records.flush();
        // Noted after the possible flush above, or the bucket would point at the end of the
        // previous record.
        if (i % stringsPerBucket == 0)
            buckets.append({quint32(records.streamOffset()), quint16(records.recordOffset())});
        LittleEndian::append<quint16>(records.data(), quint16(text.size()));
        records.data().append(option);
        const QByteArray characters = BiffString::characters(text, option);
        qsizetype written = 0;
        for (;;) {
            // Rounds down to whole characters: 7 bytes of room take 6 bytes of 2-byte characters.
            // An empty text takes none and leaves the loop at once.
            const qsizetype part = std::min(records.room() / characterSize * characterSize,
                                            characters.size() - written);
            records.data().append(characters.constData() + written, part);
            written += part;
            if (written == characters.size())
                break;
            // A text that goes on in a CONTINUE record repeats its option byte there.
            records.flush();
            records.data().append(option);
        }
    }
    records.flush();
    return buckets;
}

void SharedStringTable::writeIndex(BiffStream &stream, int stringsPerBucket,
                                   const QList<Bucket> &buckets)
{
    QByteArray data;
    LittleEndian::append<quint16>(data, quint16(stringsPerBucket));
    for (const Bucket &bucket : buckets) {
        LittleEndian::append<quint32>(data, bucket.streamOffset);
        LittleEndian::append<quint16>(data, bucket.recordOffset);
        LittleEndian::append<quint16>(data, 0);
    }
    stream.appendRecord(kExtSst, data);
}

} // namespace tarvin
