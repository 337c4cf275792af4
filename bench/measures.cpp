/*
 * Reads processor time from the system's clocks, and memory use from glibc and /proc. A CpuWatch
 * keeps the readings from its construction and subtracts them from later ones.
 */
#include "measures.h"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace redoubt {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

CpuWatch::CpuWatch()
    : threadStart(Milliseconds(CLOCK_THREAD_CPUTIME_ID)), processStart(Milliseconds(CLOCK_PROCESS_CPUTIME_ID)) {}

double CpuWatch::ThreadMilliseconds() const {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
}

double CpuWatch::ProcessMilliseconds() const {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
}

double CpuWatch::SinceProcessStart() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: of 300 samples, 0.99 gives 296.01 and thus the 297th smallest.
    return samples.at(std::size_t(share * double(samples.size() - 1)));
}

void ResetPeakMemory() {
    constexpr int resetsThePeak = 5;
    // Returns free heap pages first, because the new peak starts from what is still resident.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << resetsThePeak;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps separately, so hblkhd adds them.
    return double(heap.uordblks + heap.hblkhd) / megabyte;
}

}  // namespace redoubt
