#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvin::fuzz {

// A data tree for a fuzz target whose subject works on the disk itself (the readers
// take their input as bytes): a folder of its own inside the process's temporary
// folder, removed with everything in it when the tree goes. The process's folder
// goes when the process ends; scripts/fuzz.sh also points TMPDIR at a folder it
// removes, for a process that a finding ends.
class FuzzTree
{
public:
    FuzzTree();

    // The folder in the suite's form, ending with a backslash, for ProgramState::DataRoot.
    QString dataRoot() const;
    // Writes bytes as the file at dataPath (relative, in the suite's form); creates the folders.
    void write(const QString &dataPath, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

} // namespace tarvin::fuzz
