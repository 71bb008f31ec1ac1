#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvin {

// Something a reader could not take from a file: the file is read on, and what it
// did not give keeps its value.
struct FileProblem
{
    QString path;  // the full native path
    int line = 0;  // the line of the file's layout it concerns; 0 where none does
    QString reason;

    // "<full path>: line <N>: <reason>", or "<full path>: <reason>" without a line.
    QString text() const;

    bool operator==(const FileProblem &) const = default;
};

// What every reader returns: its problems in the order it met them.
using ReadProblems = QList<FileProblem>;

QStringList ProblemTexts(const ReadProblems &problems);

} // namespace tarvin
