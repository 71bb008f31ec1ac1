#pragma once

#include <QStringList>

namespace tarvin {

struct CalcConfig;

// The column headings of a table of the editor: for TextBlockNr 1 to 13 the field
// texts IndividualDialogZeile[i][TextBlockNr] of columns 1 to
// IndividualDialogAnzahl[TextBlockNr]; none for the project tables (14 to 16), whose
// columns are headed by their field names.
QStringList FieldHeadings(const CalcConfig &config, int textBlockNr);

// The field texts IndividualDialogZeile[i][block] of fields 1 to
// IndividualDialogAnzahl[block]: block 14 holds those of the machine cost records.
QStringList FieldTexts(const CalcConfig &config, int block);

} // namespace tarvin
