#pragma once

#include <QString>

#include <optional>

namespace tarvin {

// Why a file could not be written (or made): what every writer of the core
// returns instead of showing a message, for its caller to report.
struct FileFailure
{
    QString path;   // the full native path
    QString reason; // the system's reason, or the writer's own

    // The failure of the file at a path in the suite's form.
    static FileFailure at(const QString &dataPath, const QString &reason);

    // "<full path>: <reason>", the form in which every file error names its file.
    QString text() const;

    bool operator==(const FileFailure &) const = default;
};

// The failure's text; empty when the file was written.
QString FailureText(const std::optional<FileFailure> &failure);

} // namespace tarvin
