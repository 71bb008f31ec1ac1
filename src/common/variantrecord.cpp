/*
 * Reads and writes little-endian records: a 16-bit type code followed by its payload, or a bare
 * 16-bit integer without a code. Reads advance through take, and readVariant rewinds when a record
 * fails. Nothing marks a bare integer as such, so values must be read back in the order and form
 * in which they were written.
 */
#include "variantrecord.h"

#include "windows1252.h"

#include <QtEndian>

namespace tarvin {

int VariantNumber(const VariantValue &value)
{
    if (const auto *number = std::get_if<qint16>(&value))
        return *number;
    // A text that is no whole number, or one beyond the range of int, gives 0 here.
    if (const auto *text = std::get_if<QString>(&value))
        return text->trimmed().toInt();
    return 0;
}

namespace {

enum TypeCode : quint16 { Empty = 0, Int16 = 2, Text = 8 };
constexpr qsizetype kMaximumTextBytes = 0xFFFF;

} // namespace

// On failure neither out nor the position changes. The view points into m_bytes, so it must not
// outlive the reader's buffer.
bool VariantRecordReader::take(qsizetype count, QByteArrayView &out)
{
    if (count > m_bytes.size() - m_pos)
        return false;
    out = QByteArrayView(m_bytes).sliced(m_pos, count);
    m_pos += count;
    return true;
}

bool VariantRecordReader::takeInt16(qint16 &out)
{
    QByteArrayView bytes;
    if (!take(2, bytes))
        return false;
    out = qFromLittleEndian<qint16>(bytes.data());
    return true;
}

VariantRecordReader::Status VariantRecordReader::readVariant(VariantValue &target)
{
    const qsizetype start = m_pos;
    qint16 code = 0;
    if (!takeInt16(code))
        return Status::EndOfFile;
    switch (quint16(code)) {
    case Empty:
        target = std::monostate();
        return Status::Ok;
    case Int16: {
        qint16 value = 0;
        if (!takeInt16(value))
            break;
        target = value;
        return Status::Ok;
    }
    case Text: {
        qint16 length = 0;
        QByteArrayView text;
        // The length is stored unsigned: 0xFFFF arrives as -1 and must become 65535 again before
        // take sees it.
        if (!takeInt16(length) || !take(quint16(length), text))
            break;
        target = Windows1252::decode(text);
        return Status::Ok;
    }
    default:
        m_pos = start;
        return Status::Damaged;
    }
    // A record cut short is given back whole, so offset() names its type code and not the middle
    // of its payload.
    m_pos = start;
    return Status::EndOfFile;
}

VariantRecordReader::Status VariantRecordReader::readBareInt16(qint16 &target)
{
    return takeInt16(target) ? Status::Ok : Status::EndOfFile;
}

void VariantRecordWriter::appendUInt16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 2);
}

void VariantRecordWriter::writeVariant(const VariantValue &value)
{
    if (const auto *number = std::get_if<qint16>(&value))
        writeInt16(*number);
    else if (const auto *text = std::get_if<QString>(&value))
        writeText(*text);
    else
        writeEmpty();
}

void VariantRecordWriter::writeEmpty() { appendUInt16(Empty); }

void VariantRecordWriter::writeInt16(qint16 value)
{
    appendUInt16(Int16);
    appendUInt16(quint16(value));
}

void VariantRecordWriter::writeText(const QString &text)
{
    // The cut follows the encoding because the limit counts bytes; it keeps the size within the
    // 16-bit length field.
    const QByteArray bytes = Windows1252::encode(text).left(kMaximumTextBytes);
    appendUInt16(Text);
    appendUInt16(quint16(bytes.size()));
    m_bytes += bytes;
}

void VariantRecordWriter::writeBareInt16(qint16 value) { appendUInt16(quint16(value)); }

} // namespace tarvin
