#pragma once

#include "calcconfig/calcconfigfiles.h"

namespace tarvin {

class DialogTextCatalogue;

// The question the configuration reader asks for a missing file, in the words of
// block A01 (entries 53, 60, 61, 62); an entry the catalogue does not hold is
// said in English.
MissingFileQuestion MissingConfigFileQuestion(const DialogTextCatalogue &texts);

} // namespace tarvin
