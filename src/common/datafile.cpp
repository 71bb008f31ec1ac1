/*
 * Resolves a data path to a full native path and then reads, replaces or extends the file there in
 * one go. Reading answers with a status, the bytes and a reason, while writing and appending
 * return a failure that names the full path, or nothing on success. No state is kept, so each call
 * looks the path up on disk again.
 */
#include "datafile.h"

#include "datapath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvin::DataFile {

// A relative path is completed from the process's current directory, so the result changes with
// it.
QString fullPath(const QString &dataPath)
{
    return QDir::toNativeSeparators(QFileInfo(DataPath::toNative(dataPath)).absoluteFilePath());
}

ReadResult read(const QString &dataPath)
{
    ReadResult result;
    // The status starts as Unreadable, so the exits below that set only an error report that; Ok
    // is set last.
    result.nativePath = fullPath(dataPath);
    const QFileInfo info(result.nativePath);
    if (!info.exists()) {
        result.status = info.dir().exists() ? ReadStatus::FileMissing : ReadStatus::FolderMissing;
        result.error = result.status == ReadStatus::FileMissing
                           ? QStringLiteral("file not found")
                           : QStringLiteral("folder not found");
        return result;
    }
    if (info.size() > kMaximumSize) {
        result.error = QStringLiteral("file too large (%1 bytes)").arg(info.size());
        return result;
    }
    QFile file(result.nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Exactly what the file holds: QIODevice::read(n) reserves room for n bytes
    // before it reads, so asking for the limit would reserve it for every file.
    result.bytes = file.read(info.size());
    // A failed read may have delivered some bytes already; they are dropped so that no caller
    // takes a part for the whole.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<FileFailure> write(const QString &dataPath, const QByteArray &bytes)
{
    const QString path = fullPath(dataPath);
    QSaveFile file(path);
    // The order matters: the target is replaced only by commit(), which is reached once every byte
    // was accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // An uncommitted QSaveFile removes its temporary file and leaves the old one.
        return FileFailure{path, file.errorString()};
    }
    return std::nullopt;
}

std::optional<FileFailure> append(const QString &dataPath, const QByteArray &bytes)
{
    const QString path = fullPath(dataPath);
    QFile file(path);
    // flush() hands Qt's buffer to the system here, so a full disk is reported instead of passing
    // unnoticed when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()
        || !file.flush())
        return FileFailure{path, file.errorString()};
    return std::nullopt;
}

// True for a folder of that name as well.
bool exists(const QString &dataPath)
{
    return QFileInfo::exists(DataPath::toNative(dataPath));
}

} // namespace tarvin::DataFile
