#pragma once

#include <QRect>

class QWidget;

namespace tarvin {

// Where a screen's window stands in the main window's inner area, in twips and
// shares of the inner height, as the screens give it.
struct ScreenPlacement
{
    int leftTwips = 0;
    int widthTwips = 10500;
    double topShare = 0;    // of the inner height
    double heightShare = 1; // of the inner height
    bool maximised = false;

    // widthTwips wide, at the top left, heightShare of the inner height high.
    static ScreenPlacement topLeft(int widthTwips, double heightShare = 1);
    // The docked lower part: from topShare of the inner height to its bottom.
    static ScreenPlacement bottomLeft(int widthTwips, double topShare);
    static ScreenPlacement fullArea();
    // widthTwips wide and windowHeight pixels high (frame included), in the middle
    // of the area as it is now.
    static ScreenPlacement centredIn(const QWidget &area, int widthTwips, int windowHeight);

    // The window's geometry in pixels in the area; the height stays as it was
    // when the area has no height.
    QRect geometryIn(const QWidget &area, int currentHeight) const;
};

} // namespace tarvin
