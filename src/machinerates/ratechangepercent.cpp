#include "ratechangepercent.h"

#include <cmath>

namespace tarvin {
namespace {

// Rates and prices have few decimals, which binary numbers hold only nearly: 13.200
// to 14.520 comes out a trace above 10 %. Far below any change such a value can
// make, far above that trace.
constexpr double kPercentTolerance = 1e-9;

} // namespace

std::optional<double> RateChangePercent(double oldRate, double newRate)
{
    if (oldRate == 0)
        return std::nullopt;
    return (newRate - oldRate) / std::abs(oldRate) * 100;
}

bool IsMarkedRateChange(std::optional<double> oldRate, double newRate, double markedPercent)
{
    if (!oldRate)
        return true;
    const std::optional<double> percent = RateChangePercent(*oldRate, newRate);
    if (!percent)
        return newRate != 0;
    return std::abs(*percent) > markedPercent + kPercentTolerance;
}

} // namespace tarvin
