#pragma once

#include "common/fileproblem.h"

#include <QByteArray>
#include <QString>

namespace tarvin {

class DialogTextCatalogue;
struct CalcConfig;
struct DialogBlockLayout;
struct ProgramState;

// DataRoot + "QZ_INIT\DIALOG\" + the language code (the last three characters of
// LanguageSuffix) + "\". LanguageSuffix is taken as it is, even when empty.
QString DialogFolder(const ProgramState &state);

// Each load returns the files it could not read. Nothing else is a problem: a short
// file leaves the texts it would have set as they were, and a line a file cannot
// use is passed over, so the desktop program only logs the list.

// The block files, then the field table file.
ReadProblems LoadDialogTexts(const ProgramState &state, DialogTextCatalogue &catalogue,
                             CalcConfig &config);
// The block files in the catalogue's order, then the search texts.
ReadProblems ReadDialogBlocks(const ProgramState &state, DialogTextCatalogue &catalogue);
// fttable: the default field and result texts with their counts; every default
// field text read also becomes the current one in IndividualDialogZeile.
ReadProblems ReadFieldTableDefaults(const ProgramState &state, DialogTextCatalogue &catalogue,
                                    CalcConfig &config);

// The readings of one block file and of fttable on their bytes. The search texts
// follow the blocks they are taken from only by setSearchTexts().
void ParseDialogBlock(const DialogBlockLayout &block, const QByteArray &bytes, DialogTextCatalogue &catalogue);
void ParseFieldTableDefaults(const QByteArray &bytes, DialogTextCatalogue &catalogue, CalcConfig &config);

} // namespace tarvin
