/*
 * Walks a path from left to right and swaps each component for the spelling found on disk. The
 * part resolved so far is the folder in which the next component is looked up, so the order cannot
 * change. After the first component without a match no folder is searched any more.
 */
#include "datapath.h"

#include <QDir>
#include <QFileInfo>

namespace tarvin::DataPath {
namespace {

// An empty folder gets no slash, which would turn a relative path into an absolute one.
QString joined(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of folder that equals name without regard to case, or empty; the
// exact spelling wins when several exist.
QString matchingEntry(const QString &folder, const QString &name)
{
    // This test spares listing the folder when the spelling given already works.
    if (QFileInfo::exists(joined(folder, name)))
        return name;
    // An empty folder stands for the start of a relative path, hence the current directory.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// These components are no folder entries to search for and are kept as given.
bool isSpecial(const QString &component)
{
    return component == QLatin1String(".") || component == QLatin1String("..")
           || component.endsWith(QLatin1Char(':')); // a drive
}

} // namespace

QString toNative(const QString &dataPath)
{
    QString path = dataPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The split below drops empty parts, and with them the leading slash, so it is put back here.
    QString resolved = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    bool matching = true;
    for (const QString &component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = component;
        if (matching && !isSpecial(component)) {
            const QString entry = matchingEntry(resolved, component);
            matching = !entry.isEmpty();
            if (matching)
                name = entry;
        }
        resolved = joined(resolved, name);
    }
    // A trailing slash is lost in the split too; a path of "/" alone already ends in one.
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return QDir::toNativeSeparators(resolved);
}

} // namespace tarvin::DataPath
