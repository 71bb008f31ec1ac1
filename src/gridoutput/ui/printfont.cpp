#include "printfont.h"

#include <algorithm>
#include <cmath>

namespace tarvin::PrintFont {

QFont inTwips(QFont font, double twipsPerPixel)
{
    const double twips = font.pointSizeF() > 0 ? font.pointSizeF() * kTwipsPerPoint
                                               : font.pixelSize() * twipsPerPixel;
    font.setPixelSize(std::max(1, int(std::lround(twips))));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without ligatures every letter stays a letter of the PDF's text, so that a
    // printout to a file can be searched and copied from.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont inTwips(const QString &family, int pointSize, bool bold)
{
    QFont font(family);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return inTwips(font, 0);
}

} // namespace tarvin::PrintFont
