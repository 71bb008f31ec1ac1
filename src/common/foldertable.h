#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"
#include "common/indexedarray.h"
#include "common/programstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// One row of the fixed table of firm folders. The names are the contract with the
// calculation program and are used exactly as they stand.
struct FirmFolder
{
    QString FolderName;
    QString MasterDatabase;
    QString ProjectDatabase;
    QString DocumentDatabase;
    QString CaptionPart; // begins with a blank
};

// Index 1 = QZ_SAMPLES, 2..11 = QZ_FIRM01..QZ_FIRM10 (FirmFolderIndex).
const IndexedArray<FirmFolder, 1, 11> &FirmFolderTable();

// DataRoot + "QZ_INIT\\folder.cfg", in the suite's form.
QString FolderTablePath(const ProgramState &state);

// Sets TitlePrefix, FirmFolderPath, the three database paths and MainWindowCaption
// from FirmFolderIndex; an index outside 1..11 becomes 2 (QZ_FIRM01) first.
// Nothing on disk is looked at.
void SelectFirmFolder(ProgramState &state);

// Reads QZ_INIT\folder.cfg into LanguageSuffix, FolderDescription and FolderActive.
// What the file does not hold keeps its value, except LanguageSuffix, which becomes
// empty when its line cannot be read. Returns what could not be read; the desktop
// program logs it and goes on without a word.
ReadProblems ReadFolderTable(ProgramState &state);
// ReadFolderTable on the file's bytes; path names the file in the problems.
ReadProblems ParseFolderTable(const QByteArray &bytes, const QString &path, ProgramState &state);

// Replaces QZ_INIT\folder.cfg with FolderTableBytes; a failure leaves the old file whole.
std::optional<FileFailure> WriteFolderTable(const ProgramState &state);
// The file's 26 lines. A line break in a description becomes a blank, so that the
// description keeps its one line.
QByteArray FolderTableBytes(const ProgramState &state);

} // namespace tarvin
