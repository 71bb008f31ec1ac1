#include "ratechangepercent.h"

#include <cmath>

namespace tarvin {
namespace {

// Rates have three decimals, which binary numbers hold only nearly: 13.200 to
// 14.520 comes out a trace above 10 %. Far below any change a rate of three
// decimals can make, far above that trace.
constexpr double kPercentTolerance = 1e-9;

} // namespace

std::optional<double> RateChangePercent(double oldRate, double newRate)
{
    if (oldRate == 0)
        return std::nullopt;
    return (newRate - oldRate) / std::abs(oldRate) * 100;
}

bool IsMarkedRateChange(std::optional<double> oldRate, double newRate)
{
    if (!oldRate)
        return true;
    const std::optional<double> percent = RateChangePercent(*oldRate, newRate);
    if (!percent)
        return newRate != 0;
    return std::abs(*percent) > kMarkedRateChangePercent + kPercentTolerance;
}

} // namespace tarvin
