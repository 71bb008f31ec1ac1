/*
 * Converts between twips and device pixels by the device's logical resolution, separately for each
 * axis because the two can differ.
 */
#include "twips.h"

#include <QPaintDevice>

#include <cmath>

namespace tarvin::Twips {

namespace {

int scaled(double value, double numerator, double denominator)
{
    // Rounds to the nearest whole number: at 96 dpi, 100 twips become 7 pixels, and 7 pixels
    // become 105 twips, so a round trip can shift a value.
    return int(std::lround(value * numerator / denominator));
}

} // namespace

int toPixelsX(const QPaintDevice &device, int twips)
{
    return scaled(twips, device.logicalDpiX(), PerInch);
}

int toPixelsY(const QPaintDevice &device, int twips)
{
    return scaled(twips, device.logicalDpiY(), PerInch);
}

int fromPixelsX(const QPaintDevice &device, int pixels)
{
    return scaled(pixels, PerInch, device.logicalDpiX());
}

int fromPixelsY(const QPaintDevice &device, int pixels)
{
    return scaled(pixels, PerInch, device.logicalDpiY());
}

} // namespace tarvin::Twips
