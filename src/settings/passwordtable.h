#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"
#include "common/indexedarray.h"
#include "common/programstate.h"
#include "installationsettings.h"
#include "textscrambler.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// The password table of QZ_INIT\tarvin_01.cfg, shared with the calculation program.
// Entry 70 is the administrator's access password, entry 50 a second one; the
// other entries are kept only to be written back.
struct PasswordTable
{
    IndexedArray<QString, 1, 100> Entry;

    bool operator==(const PasswordTable &) const = default;
};

QString PasswordTablePath(const ProgramState &state); // DataRoot + "QZ_INIT\tarvin_01.cfg"

// Reads QZ_INIT\tarvin_01.cfg. When it is missing, a new table is made first (each
// entry a random number from 1 to 999 followed by the installation's filler, entries
// 50 and 70 its initial passwords) and written. What the file does not hold keeps
// its value. Returns what went wrong, each naming the file; never a password.
ReadProblems ReadPasswordTable(const ProgramState &state, const InstallationSettings &settings,
                               const TextScrambler &scrambler, PasswordTable &table);
// The reading of a table that is there, on its bytes; path names the file in the problems.
ReadProblems ParsePasswordTable(const QByteArray &bytes, const QString &path, const TextScrambler &scrambler,
                                PasswordTable &table);

// Replaces QZ_INIT\tarvin_01.cfg with PasswordTableBytes; a failure leaves the old
// file whole.
std::optional<FileFailure> WritePasswordTable(const ProgramState &state, const TextScrambler &scrambler,
                                              const PasswordTable &table);
// The table's records. A character outside plain alphabet B is lost.
QByteArray PasswordTableBytes(const TextScrambler &scrambler, const PasswordTable &table);

// Why password cannot become an access password, empty when it can: it needs 4 to 8
// characters (as on the workstation configuration screen), each one the password
// table can store, so that the password given is the one that opens the program.
QString NewPasswordProblem(const InstallationSettings &settings, const QString &password);

// Whether the typed text is entry 50 or entry 70, exactly. An empty entry opens
// nothing, not even to an empty text.
bool PasswordOpensProgram(const PasswordTable &table, const QString &typed);

} // namespace tarvin
