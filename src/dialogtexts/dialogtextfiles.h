#pragma once

#include <QString>
#include <QStringList>

namespace tarvin {

class DialogTextCatalogue;
struct CalcConfig;
struct ProgramState;

// DataRoot + "QZ_INIT\DIALOG\" + the language code (the last three characters of
// LanguageSuffix) + "\". LanguageSuffix is taken as it is, even when empty.
QString DialogFolder(const ProgramState &state);

// Each load returns the files it could not read ("<full path>: <reason>"). Nothing
// else is reported: a missing or short file leaves the texts it would have set as
// they were, so the desktop program ignores the list.

// The block files, then the field table file.
QStringList LoadDialogTexts(const ProgramState &state, DialogTextCatalogue &catalogue,
                            CalcConfig &config);
// The block files in the catalogue's order, then the search texts.
QStringList ReadDialogBlocks(const ProgramState &state, DialogTextCatalogue &catalogue);
// fttable: the default field and result texts with their counts; every default
// field text read also becomes the current one in IndividualDialogZeile.
QStringList ReadFieldTableDefaults(const ProgramState &state, DialogTextCatalogue &catalogue,
                                   CalcConfig &config);

} // namespace tarvin
