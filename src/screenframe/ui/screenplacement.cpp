/*
 * Keeps a placement independent of the window size and turns it into pixels only in geometryIn:
 * horizontal values pass through Twips, vertical shares are multiplied by the area's height.
 * geometryIn does not look at maximised, so its caller has to.
 */
#include "screenplacement.h"

#include "common/ui/twips.h"

#include <QWidget>

#include <algorithm>

namespace tarvin {

ScreenPlacement ScreenPlacement::topLeft(int widthTwips, double heightShare)
{
    ScreenPlacement placement;
    placement.widthTwips = widthTwips;
    placement.heightShare = heightShare;
    return placement;
}

ScreenPlacement ScreenPlacement::bottomLeft(int widthTwips, double topShare)
{
    ScreenPlacement placement;
    placement.widthTwips = widthTwips;
    placement.topShare = topShare;
    placement.heightShare = 1 - topShare;
    return placement;
}

ScreenPlacement ScreenPlacement::fullArea()
{
    ScreenPlacement placement;
    placement.maximised = true;
    return placement;
}

ScreenPlacement ScreenPlacement::centredIn(const QWidget &area, int widthTwips, int windowHeight)
{
    // Counting a height of 0 as 1 avoids a division by zero. A 600 pixel window in an 800 pixel
    // area gives 0.75 here and a topShare of 0.125.
    const double heightShare = std::min(1.0, double(windowHeight) / std::max(area.height(), 1));
    ScreenPlacement placement;
    placement.widthTwips = widthTwips;
    // A window wider than the area starts at the left edge instead of a negative position.
    placement.leftTwips = std::max(0, (Twips::fromPixelsX(area, area.width()) - widthTwips) / 2);
    placement.heightShare = heightShare;
    placement.topShare = (1 - heightShare) / 2;
    return placement;
}

QRect ScreenPlacement::geometryIn(const QWidget &area, int currentHeight) const
{
    const int inner = area.height();
    const int height = inner > 0 ? int(inner * heightShare) : currentHeight;
    return {Twips::toPixelsX(area, leftTwips), int(inner * topShare), Twips::toPixelsX(area, widthTwips),
            height};
}

} // namespace tarvin
