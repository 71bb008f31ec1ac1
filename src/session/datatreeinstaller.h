#pragma once

#include <QString>

namespace tarvin {

// Creates the installation data tree in directory, as the suite installs it:
// QZ_INIT with the dialog texts, help pages, pictures, installation settings,
// firm folder table, program settings, the user file with one administrator and
// the password table; the demo firm folders QZ_SAMPLES and QZ_FIRM01 with their
// six configuration files and both databases; the demo price lists in QZ_MATDAT.
// A directory that exists and is not empty is refused. Returns the error, empty
// on success.
QString InstallDataTree(const QString &directory);

} // namespace tarvin
