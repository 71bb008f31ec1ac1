/*
 * Turns read problems into messages, one for each problem and in the same order, naming the line
 * only where it is above 0.
 */
#include "fileproblem.h"

namespace tarvin {

QString FileProblem::text() const
{
    if (line > 0)
        return QStringLiteral("%1: line %2: %3").arg(path, QString::number(line), reason);
    return QStringLiteral("%1: %2").arg(path, reason);
}

QStringList ProblemTexts(const ReadProblems &problems)
{
    QStringList texts;
    texts.reserve(problems.size());
    for (const FileProblem &problem : problems)
        texts << problem.text();
    return texts;
}

} // namespace tarvin
