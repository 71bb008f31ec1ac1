#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarvin::CompoundFile {

constexpr int kSectorSize = 512;
// Streams below this size belong in the mini stream; a stream at least this long lives
// in regular sectors.
constexpr int kMiniStreamCutoff = 4096;

// An OLE2 Compound File (version 3, 512-byte sectors) whose root storage holds one
// stream. A stream shorter than kMiniStreamCutoff is padded with zero bytes to that
// size, so that it lives in regular sectors and the file needs no mini stream.
// The name has at most 31 characters.
QByteArray withSingleStream(const QString &streamName, const QByteArray &stream);
// The same with the stream given as the parts it is made of, one after the other, so
// that a large stream is copied once, into the file.
QByteArray withSingleStreamInParts(const QString &streamName, const QList<QByteArray> &streamParts);

struct StreamRead
{
    enum class Status { Ok, NotCompoundFile, NoSuchStream, Damaged };
    Status status = Status::Damaged;
    QByteArray bytes;
    QString detail; // what is damaged
};

// The stream of that name (compared without regard to case) from a Compound File of
// version 3 or 4, from its regular sectors or its mini stream. Every sector number,
// chain, size and name length is checked against the file, so a damaged file gives
// Damaged.
StreamRead readStream(const QByteArray &file, const QString &streamName);

} // namespace tarvin::CompoundFile
