/*
 * Fills a print request from a grid's settings, narrowing each number to 16 bits on the way.
 */
#include "printrequest.h"

#include "gridoutput/gridprintsettings.h"

#include <algorithm>
#include <limits>

namespace tarvin {

namespace {

// Limits instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
qint16 clamped(int value)
{
    return qint16(std::clamp<int>(value, std::numeric_limits<qint16>::min(),
                                  std::numeric_limits<qint16>::max()));
}

} // namespace

PrintRequest PrintRequest::forGrid(const QString &screenKey, const GridPrintSettings &settings,
                                   int pageCount)
{
    PrintRequest request;
    request.PrintScreenKey = screenKey;
    request.setPageCount(pageCount);
    request.takeLayout(settings);
    return request;
}

// Also called when the page setup has changed the grid, so request and settings agree again, apart
// from values the limit cuts off.
void PrintRequest::takeLayout(const GridPrintSettings &settings)
{
    PrintMarginTop = clamped(settings.marginTop);
    PrintMarginBottom = clamped(settings.marginBottom);
    PrintMarginLeft = clamped(settings.marginLeft);
    PrintMarginRight = clamped(settings.marginRight);
    PrintOrientation = clamped(settings.orientation);
}

void PrintRequest::setPageCount(int pageCount)
{
    PrintPageCount = clamped(pageCount);
}

} // namespace tarvin
