#pragma once

#include "gridoutput/cellblock.h"
#include "gridoutput/gridprintsettings.h"

#include <QString>

namespace tarvin {

// What the print dialog chose: the seven options, the range and the two page
// boxes (range PageRange prints from the first to the second).
struct PrintChoice
{
    PrintOptions options = PrintOptions::allOn();
    PrintRange range = PrintRange::All;
    QString firstPageBox = QStringLiteral("1");
    QString lastPageBox = QStringLiteral("1");

    // A page box holds a whole number; any other text goes back to "1".
    static QString checkedPageBox(const QString &text);

    // Sets the grid's options and range for printing; selection: the grid's
    // selected block, which range CellBlock prints.
    void applyTo(GridPrintSettings &settings, const CellBlock &selection) const;
};

} // namespace tarvin
