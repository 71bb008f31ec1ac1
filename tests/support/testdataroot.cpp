/*
 * Gives tests a temporary folder and reads and writes files below it, as raw bytes or as
 * Windows-1252 lines. The line methods go through the byte methods, and these through path(). A
 * failed write ends the process, while a failed read gives empty content.
 */
#include "testdataroot.h"

#include "common/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tarvin::test {

TestDataRoot::TestDataRoot()
{
    Q_ASSERT(m_dir.isValid());
    // The fuzz build keeps the trees as seeds for its fuzz targets (fuzz/CMakeLists.txt).
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("TARVIN_KEEP_TEST_TREES"));
}

QString TestDataRoot::dataRoot() const { return m_dir.path() + QLatin1Char('\\'); }

QString TestDataRoot::path(const QString &relativePath) const
{
    QString relative = relativePath;
    // Outside Windows a backslash is an ordinary character in a file name, so without this "a\b"
    // would name one file instead of b in folder a.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_dir.filePath(relative);
}

void TestDataRoot::writeBytes(const QString &relativePath, const QByteArray &bytes) const
{
    const QString file = path(relativePath);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(file));
}

void TestDataRoot::writeLines(const QString &relativePath, const QStringList &lines) const
{
    writeBytes(relativePath, windowsLines(lines));
}

QByteArray TestDataRoot::readBytes(const QString &relativePath) const
{
    QFile in(path(relativePath));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QStringList TestDataRoot::readLines(const QString &relativePath) const
{
    // "a\r\nb\r\n" splits into "a", "b" and an empty rest, which is dropped below. A missing or
    // empty file thus gives an empty list, and a blank last line survives.
    QStringList lines = Windows1252::decode(readBytes(relativePath)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray windowsLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Windows1252::encode(line) + "\r\n";
    return bytes;
}

} // namespace tarvin::test
