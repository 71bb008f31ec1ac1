#pragma once

#include <QStringList>

namespace tarvin {

class Prompter;

// The system information programs looked for, in this order: on Windows the one the
// registry names (MSINFO), elsewhere the first of these found on the search path.
QStringList SystemInformationPrograms();

// Starts the workstation's system information program; when none is installed or it
// cannot be started: "Systeminformationen sind momentan nicht verfügbar".
void StartSysInfo(Prompter &prompter);

} // namespace tarvin
