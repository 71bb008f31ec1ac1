#pragma once

#include <optional>

namespace tarvin {

// A rate that the transfer changes by more than this, in percent of its old value,
// is pointed out to the user before anything is written.
inline constexpr double kMarkedRateChangePercent = 10.0;

// The change from oldRate to newRate in percent of oldRate; none when oldRate is 0,
// as no percentage of nothing can be given.
std::optional<double> RateChangePercent(double oldRate, double newRate);

// Whether the change of a rate is pointed out: a rate without an old value (a
// machine the transfer adds) always is; an old value of 0 is when the new value is
// not 0; any other when its change is above markedPercent either way.
bool IsMarkedRateChange(std::optional<double> oldRate, double newRate,
                        double markedPercent = kMarkedRateChangePercent);

} // namespace tarvin
