/*
 * Pairs a reason with the file's full native path and turns the pair into a message, or into an
 * empty text where nothing failed.
 */
#include "filefailure.h"

#include "datafile.h"

namespace tarvin {

FileFailure FileFailure::at(const QString &dataPath, const QString &reason)
{
    return {DataFile::fullPath(dataPath), reason};
}

QString FileFailure::text() const
{
    return QStringLiteral("%1: %2").arg(path, reason);
}

QString FailureText(const std::optional<FileFailure> &failure)
{
    return failure ? failure->text() : QString();
}

} // namespace tarvin
