#include "unshownproblems.h"

#include "common/problemlog.h"

#include <QtGlobal>

namespace tarvin {

void LogUnshownProblems(const ProgramState &state, const ReadProblems &problems)
{
    // A message box about the log would show what the program chose not to show;
    // whoever started the program from a console still learns of it.
    if (const auto failure = ProblemLog::append(state, problems))
        qWarning("the problem log cannot be written: %s", qUtf8Printable(failure->text()));
}

} // namespace tarvin
