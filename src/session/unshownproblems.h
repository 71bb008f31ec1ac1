#pragma once

#include "common/fileproblem.h"
#include "common/programstate.h"

namespace tarvin {

// The desktop program goes on past what its readers could not take from the files
// without a word; the problems go to the problem log for the administrator.
void LogUnshownProblems(const ProgramState &state, const ReadProblems &problems);

} // namespace tarvin
