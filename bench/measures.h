#pragma once

#include <vector>

namespace redoubt {

inline constexpr double megabyte = 1 << 20;

/// The processor time that has been used since it was made.
class CpuWatch {
public:
    CpuWatch();

    /// By the game's own thread.
    double ThreadMilliseconds() const;
    /// Also by the threads in which a software renderer fills the pixels.
    double ProcessMilliseconds() const;
    /// By all threads since the program began.
    static double SinceProcessStart();

private:
    double threadStart, processStart;
};

/// The value that this share of the samples does not exceed: 0.5 is the median, 1 the largest.
double Percentile(std::vector<double> samples, double share);

/// Forgets what earlier benchmarks have held.
void ResetPeakMemory();
double PeakMegabytes();
/// What the program has allocated and not yet freed.
double HeapMegabytes();

}  // namespace redoubt
