#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvin::test {

// A data tree in a temporary folder, removed when the test ends.
class TestDataRoot
{
public:
    TestDataRoot();

    // The folder in the suite's form, ending with a backslash, for ProgramState::DataRoot.
    QString dataRoot() const;
    // Native path of a file below the root; relativePath uses "/" or "\".
    QString path(const QString &relativePath) const;

    // Writes bytes as they are; creates the folders on the way.
    void writeBytes(const QString &relativePath, const QByteArray &bytes) const;
    // Writes the lines in Windows-1252, each ending CR LF.
    void writeLines(const QString &relativePath, const QStringList &lines) const;
    QByteArray readBytes(const QString &relativePath) const;
    // The file's lines decoded from Windows-1252, without their CR LF.
    QStringList readLines(const QString &relativePath) const;

private:
    QTemporaryDir m_dir;
};

// Lines joined with CR LF after each, encoded in Windows-1252.
QByteArray windowsLines(const QStringList &lines);

} // namespace tarvin::test
