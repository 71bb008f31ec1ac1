#pragma once

#include "filefailure.h"
#include "fileproblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// Reading and writing whole data files by their path in the suite's form.
// Nothing stays open between calls.
namespace DataFile {

enum class ReadStatus { Ok, FileMissing, FolderMissing, Unreadable };

struct ReadResult
{
    ReadStatus status = ReadStatus::Unreadable;
    QByteArray bytes;
    QString nativePath; // the full path that was looked for, for messages
    QString error;      // the system's reason when not Ok
    bool ok() const { return status == ReadStatus::Ok; }
    // Not there at all (the file or a folder on its way), as opposed to unreadable.
    bool missing() const { return status == ReadStatus::FileMissing || status == ReadStatus::FolderMissing; }
    // Why the file was not read, for the reader's problems.
    FileProblem problem() const { return {nativePath, 0, error}; }
};

// Larger files are no files of the suite; they are refused instead of read.
constexpr qint64 kMaximumSize = 256 * 1024 * 1024;

ReadResult read(const QString &dataPath);

// The full native path of the file, as messages name it.
QString fullPath(const QString &dataPath);

// Replaces the file atomically: the bytes go to a temporary file in the same
// folder, which then takes the old file's place. No folder is created. On failure
// the old file is left whole.
std::optional<FileFailure> write(const QString &dataPath, const QByteArray &bytes);

// Adds the bytes at the end of the file, which is created when it is missing (its
// folder is not). What the file held stays in front of them.
std::optional<FileFailure> append(const QString &dataPath, const QByteArray &bytes);

bool exists(const QString &dataPath);

} // namespace DataFile
} // namespace tarvin
