#pragma once

#include "common/indexedarray.h"

#include <QString>

namespace tarvin {

// The calculation base configuration of the active firm folder.
struct CalcConfig
{
    // File 4: the firm's own texts of the calculation dialog.
    IndexedArray<QString, 0, 15> IndividualDialogName;
    IndexedArray<qint16, 0, 22> IndividualDialogAnzahl;
    // [i][k]: field text i (0 = the table's title) of field table k.
    IndexedArray<IndexedArray<QString, 1, 14>, 0, 41> IndividualDialogZeile;
    IndexedArray<QString, 1, 10> IndividualErgebnisText;
};

} // namespace tarvin
