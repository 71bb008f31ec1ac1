/*
 * Reads the data root from the second line of a configuration file, and restores the start
 * directory.
 */
#include "programstate.h"

#include "common/datafile.h"
#include "common/linefilereader.h"

#include <QDir>

namespace tarvin {

QString ReadDataRoot(const QString &directory)
{
    return ParseDataRoot(DataFile::read(QDir(directory).filePath(QStringLiteral("TARVIN-Path.cfg"))).bytes);
}

QString ParseDataRoot(const QByteArray &bytes)
{
    LineFileReader reader(bytes);
    QString candidate;
    if (!reader.skipLine() || !reader.readLine(candidate))
        return {};
    if (candidate == QLatin1String("-") || candidate.isEmpty() || candidate == QLatin1String(" "))
        return {};
    // Callers append folder names directly, so the separator must be there: "D:\suite" becomes
    // "D:\suite\".
    return candidate + QLatin1Char('\\');
}

void ReturnToStartDirectory(const ProgramState &state)
{
    if (!state.StartDirectory.isEmpty())
        QDir::setCurrent(state.StartDirectory);
}

} // namespace tarvin
