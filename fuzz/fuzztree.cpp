/*
 * Writes fuzz inputs as files into temporary data trees, each a folder of its own inside one
 * folder shared by the process.
 */
#include "fuzztree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvin::fuzz {
namespace {

const QTemporaryDir &processFolder()
{
    // Made on the first call and removed at normal exit; qFatal aborts without destructors, so the
    // folder then stays.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tarvin-fuzz-XXXXXX"));
    if (!folder.isValid())
        qFatal("cannot create the fuzz target's temporary folder in %s", qPrintable(QDir::tempPath()));
    return folder;
}

} // namespace

FuzzTree::FuzzTree() : m_dir(processFolder().filePath(QStringLiteral("input-XXXXXX")))
{
    if (!m_dir.isValid())
        qFatal("cannot create a fuzz data tree in %s", qPrintable(processFolder().path()));
}

QString FuzzTree::dataRoot() const { return m_dir.path() + QLatin1Char('\\'); }

void FuzzTree::write(const QString &dataPath, const QByteArray &bytes) const
{
    // Data paths use backslashes, which only Windows takes as separators; QDir needs slashes to
    // create the parent folders.
    const QString file = m_dir.filePath(QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write the fuzz input to %s", qPrintable(file));
}

} // namespace tarvin::fuzz
