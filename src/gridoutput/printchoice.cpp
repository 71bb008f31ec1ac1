/*
 * Transfers the print dialog's choices to the grid's settings, reading page boxes as numbers.
 */
#include "printchoice.h"

namespace tarvin {

namespace {

int pageNumber(const QString &box)
{
    // Checking first makes unreadable text page 1, not the 0 of a failed toInt.
    return PrintChoice::checkedPageBox(box).toInt();
}

} // namespace

QString PrintChoice::checkedPageBox(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok ? text : QStringLiteral("1");
}

void PrintChoice::applyTo(GridPrintSettings &settings, const CellBlock &selection) const
{
    settings.options = options;
    settings.range = range;
    // Block and page limits change only for their own range.
    if (range == PrintRange::CellBlock)
        settings.block = selection;
    if (range == PrintRange::PageRange) {
        settings.firstPage = pageNumber(firstPageBox);
        settings.lastPage = pageNumber(lastPageBox);
    }
}

} // namespace tarvin
