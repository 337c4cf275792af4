/*
 * Runs the benchmarks that the arguments select, or returns 1 if an argument is not recognized.
 */
#include <benchmark/benchmark.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    redoubt::Log::SetThreshold(redoubt::Log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
