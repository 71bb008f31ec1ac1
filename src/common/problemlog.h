#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"
#include "common/programstate.h"

#include <QDateTime>

#include <optional>

// The log of the problems that the desktop program meets in the data files without
// showing them, for the administrator to open: QZ_INIT\USER\problems.log, a text file
// of the suite's form (Windows-1252, CR LF), one line a problem.
namespace tarvin::ProblemLog {

// DataRoot + "QZ_INIT\USER\problems.log", in the suite's form.
QString path(const ProgramState &state);

// Adds a line "<time in ISO 8601, with its offset> <the problem's text>" for each
// problem after the lines the log holds; the log is made when it is missing, its
// folder is not. Nothing is written for no problems.
std::optional<FileFailure> append(const ProgramState &state, const ReadProblems &problems,
                                  const QDateTime &time = QDateTime::currentDateTime());

} // namespace tarvin::ProblemLog
