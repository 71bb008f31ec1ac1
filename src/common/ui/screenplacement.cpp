/*
 * Describes a screen's place as twips across and shares of the area's height down, which
 * geometryIn turns into pixels for a given area.
 */
#include "screenplacement.h"

#include "twips.h"

#include <QWidget>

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
    // A topShare of 0.25 leaves 0.75 for the height, so the screen reaches down to the bottom
    // edge.
    placement.heightShare = 1 - topShare;
    return placement;
}

ScreenPlacement ScreenPlacement::fullArea()
{
    ScreenPlacement placement;
    placement.maximised = true;
    return placement;
}

QRect ScreenPlacement::geometryIn(const QWidget &area, int currentHeight) const
{
    const int inner = area.height();
    // An area without a height yet would give a screen of height 0, so the current height is kept.
    const int height = inner > 0 ? int(inner * heightShare) : currentHeight;
    return {Twips::toPixelsX(area, leftTwips), int(inner * topShare), Twips::toPixelsX(area, widthTwips),
            height};
}

} // namespace tarvin
