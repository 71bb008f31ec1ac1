/*
 * Takes elapsed times and their median, and reads the process's memory from the text Linux keeps
 * under /proc/self.
 */
#include "benchfigures.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

namespace benchfigures {
namespace {

// Gives 0 when the file cannot be opened or holds no line that starts with field.
double memoryMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel counts in kB: "VmRSS: 20480 kB" gives 20480 / 1024 = 20.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // 1, 2, 4, 9 give (2 + 4) / 2 = 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double residentMb() { return memoryMb("VmRSS:"); }
double peakMb() { return memoryMb("VmHWM:"); }

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // If this cannot be opened, the old peak stays.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace benchfigures
