/*
 * Walks through a protected file record by record and remembers the first reason to stop. Each
 * read notes where its record starts, fetches it and passes the outcome to accept, which counts
 * the record or sets the stop and its problem. The text reads go on to turn the record into text
 * and unscramble it. After a stop no read touches the file again, so the first problem is kept.
 */
#include "protectedrecordreader.h"

#include <QtEndian>

namespace tarvin {
namespace {

// What the suite's runtime reports for a variant record of a type it does not know.
constexpr int kUnknownTypeError = 458;

} // namespace

// The scrambler is held by reference and must outlive the reader.
ProtectedRecordReader::ProtectedRecordReader(const QByteArray &bytes, const QString &nativePath,
                                             const TextScrambler &scrambler)
    : m_bytes(bytes)
    , m_reader(bytes)
    , m_path(nativePath)
    , m_scrambler(scrambler)
{
}

bool ProtectedRecordReader::accept(VariantRecordReader::Status status)
{
    switch (status) {
    case VariantRecordReader::Status::Ok:
        ++m_records;
        return true;
    case VariantRecordReader::Status::EndOfFile:
        m_stop = Stop::EndOfFile;
        // The record that could not be read is not counted, so the message names the last one that
        // was there.
        m_problem = FileProblem{m_path, 0, QStringLiteral("file ends after record %1").arg(m_records)};
        return false;
    case VariantRecordReader::Status::Damaged:
        // Counted before the refusal, so that the message gives the damaged record's own number.
        ++m_records;
        refuseLastRecord(kUnknownTypeError,
                         QStringLiteral("has the unknown type code %1")
                             .arg(qFromLittleEndian<quint16>(m_bytes.constData() + m_recordStart)));
        return false;
    }
    return false;
}

bool ProtectedRecordReader::readVariant(VariantValue &target)
{
    if (m_stop != Stop::None)
        return false;
    // Must be taken before the read moves on, because the messages and the type code of a damaged
    // record use this offset.
    m_recordStart = m_reader.offset();
    return accept(m_reader.readVariant(target));
}

bool ProtectedRecordReader::readBareInt16(qint16 &target)
{
    if (m_stop != Stop::None)
        return false;
    m_recordStart = m_reader.offset();
    return accept(m_reader.readBareInt16(target));
}

std::optional<QString> ProtectedRecordReader::readText()
{
    VariantValue value;
    if (!readVariant(value))
        return std::nullopt;
    if (const auto *number = std::get_if<qint16>(&value))
        return QString::number(*number);
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    // An empty record, like one of any further type, counts as the empty text; only a failed read
    // gives no value.
    return QString();
}

bool ProtectedRecordReader::readUnscrambled(QString &target, Unscramble unscramble)
{
    const auto text = readText();
    // The target is assigned only after a successful read, so it keeps its value otherwise.
    if (text)
        target = (m_scrambler.*unscramble)(*text);
    return text.has_value();
}

bool ProtectedRecordReader::readTextA(QString &target)
{
    return readUnscrambled(target, &TextScrambler::UnscrambleA);
}

bool ProtectedRecordReader::readTextB(QString &target)
{
    return readUnscrambled(target, &TextScrambler::UnscrambleB);
}

void ProtectedRecordReader::skipRecord()
{
    VariantValue dropped;
    readVariant(dropped);
}

void ProtectedRecordReader::refuseLastRecord(int errorNumber, const QString &reason)
{
    // Setting the stop here lets a caller refuse a readable record whose content it cannot use.
    m_stop = Stop::Damaged;
    m_errorNumber = errorNumber;
    m_problem = FileProblem{m_path, 0,
                            QStringLiteral("record %1 at byte offset %2 %3")
                                .arg(QString::number(m_records), QString::number(m_recordStart), reason)};
}

} // namespace tarvin
