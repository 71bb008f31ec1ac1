#pragma once

#include <functional>
#include <vector>

// What every benchmark measures with: times, their median, the process's memory.
namespace benchfigures {

// The middle value (the mean of the middle two for an even count).
double median(std::vector<double> values);
// The time work takes, in milliseconds.
double elapsedMs(const std::function<void()> &work);
// The resident memory of the process in MB, now and at its peak (VmHWM).
double residentMb();
double peakMb();
// Lets the peak start again from the resident memory of now.
void resetPeakMemory();

} // namespace benchfigures
