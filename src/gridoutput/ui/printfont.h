#pragma once

#include <QFont>
#include <QString>

namespace tarvin::PrintFont {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

// Printouts are drawn in twips whatever the device; their fonts are sized in
// twips too, unhinted, so that text measures alike on screen and on paper,
// and unshaped.
// twipsPerPixel sizes a font given in pixels.
QFont inTwips(QFont font, double twipsPerPixel);
QFont inTwips(const QString &family, int pointSize, bool bold);

} // namespace tarvin::PrintFont
