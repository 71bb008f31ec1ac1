#include "problemlog.h"

#include "datafile.h"
#include "linefilewriter.h"

namespace tarvin::ProblemLog {

QString path(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_INIT\\USER\\problems.log");
}

std::optional<FileFailure> append(const ProgramState &state, const ReadProblems &problems, const QDateTime &time)
{
    if (problems.isEmpty())
        return std::nullopt;
    // With its offset from UTC, so that lines written either side of a change of
    // summer time keep their order.
    const QString stamp = time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate) + QLatin1Char(' ');
    LineFileWriter lines;
    for (const FileProblem &problem : problems)
        lines.text(stamp + problem.text());
    return DataFile::append(path(state), lines.bytes());
}

} // namespace tarvin::ProblemLog
