#pragma once

class QPaintDevice;

namespace tarvin {

// Screen sizes of the suite are given in twips: 1440 twips are one inch at the
// device's logical resolution.
namespace Twips {

constexpr int PerInch = 1440;

int toPixelsX(const QPaintDevice &device, int twips);
int toPixelsY(const QPaintDevice &device, int twips);
int fromPixelsX(const QPaintDevice &device, int pixels);
int fromPixelsY(const QPaintDevice &device, int pixels);

} // namespace Twips
} // namespace tarvin
