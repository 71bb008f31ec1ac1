/*
 * Turns the portrait paper to the chosen orientation and takes the margins off it.
 */
#include "gridprintsettings.h"

#include <algorithm>

namespace tarvin {

PrintOptions PrintOptions::allOn()
{
    return {true, true, true, true, true, true, true};
}

QSize GridPrintSettings::paperSize(QSize portraitPaper) const
{
    return orientation == kLandscape ? portraitPaper.transposed() : portraitPaper;
}

QRect GridPrintSettings::printableRect(QSize portraitPaper) const
{
    const QSize paper = paperSize(portraitPaper);
    // Paper 12240 wide with margins 720 and 100 leaves 11420; margins wider than the paper leave
    // 0.
    const int width = std::max(0, paper.width() - marginLeft - marginRight);
    const int height = std::max(0, paper.height() - marginTop - marginBottom);
    return {marginLeft, marginTop, width, height};
}

} // namespace tarvin
