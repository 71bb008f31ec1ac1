#pragma once

#include "common/fileproblem.h"

#include <QByteArray>
#include <QString>

namespace tarvin {

// What the installation fixes for this program and the calculation program alike,
// kept in QZ_INIT\installation.cfg. The program has no built-in alphabet or password.
struct InstallationSettings
{
    // Base address of the online help pages.
    QString HelpBaseAddress;
    // Pair A: 69 characters each; pair B: 79 characters each, beginning with pair A.
    QString ScramblerPlainA;
    QString ScramblerSubstituteA;
    QString ScramblerPlainB;
    QString ScramblerSubstituteB;
    // Follows the random number of each new password-table entry.
    QString PasswordFiller;
    // Entries 50 and 70 of a newly created password table.
    QString InitialPassword50;
    QString InitialPassword70;

    bool operator==(const InstallationSettings &) const = default;
};

struct InstallationSettingsReadResult
{
    InstallationSettings settings;
    // Why the settings cannot be used, naming the file and, where one is at fault,
    // the key: at most one problem, and the settings stay empty.
    ReadProblems problems;
    bool ok() const { return problems.isEmpty(); }
};

// Reads and checks QZ_INIT\installation.cfg below dataRoot (in the suite's form).
// Without HelpBaseAddress (or with an empty one) the help pages are taken from the data tree's
// QZ_INIT\HELP\ folder.
InstallationSettingsReadResult ReadInstallationSettings(const QString &dataRoot);
// Reads and checks the file's bytes, HelpBaseAddress as it stands; path names the
// file in the problem. A key given twice counts with its last line.
InstallationSettingsReadResult ParseInstallationSettings(const QByteArray &bytes, const QString &path);

} // namespace tarvin
