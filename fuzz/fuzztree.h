#pragma once

#include "settings/installationsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarvin::fuzz {

// The data tree of one fuzz input: a folder of its own inside the process's
// temporary folder, removed with everything in it when the input is done. The
// process's folder goes when the process ends; scripts/fuzz.sh also points TMPDIR
// at a folder it removes, for a process that a finding ends.
class FuzzTree
{
public:
    FuzzTree();

    // The folder in the suite's form, ending with a backslash, for ProgramState::DataRoot.
    QString dataRoot() const;
    // Writes bytes as the file at dataPath (relative, in the suite's form); creates the folders.
    void write(const QString &dataPath, const QByteArray &bytes) const;
    // The file at dataPath, empty when there is none.
    QByteArray read(const QString &dataPath) const;
    // Writes QZ_INIT\installation.cfg with made-up alphabets and reads it back as the
    // program does, so that the protected files are unscrambled as in real use.
    InstallationSettings installation() const;

private:
    QString nativePath(const QString &dataPath) const;

    QTemporaryDir m_dir;
};

// Runs rewrite (read the files into a new record, write it back) three times. The
// first may still settle a value the way the suite's readers do (a text loses a
// leading quote, an empty line colour reads as 255); what the second wrote, the
// third must write unchanged, or a value would change on every save; only a value
// that still starts or ends with a quote may lose it, once more.
void checkRewriteIsStable(const FuzzTree &tree, const QStringList &dataPaths,
                          const std::function<void()> &rewrite);

// A fuzz input placed as one of several files: with more than one choice, its first
// byte chooses the file (modulo their number) and the rest is the file's content.
struct PlacedInput
{
    qsizetype choice = 0;
    QByteArray bytes;
};
PlacedInput placeInput(const uint8_t *data, size_t size, qsizetype choices);

} // namespace tarvin::fuzz
