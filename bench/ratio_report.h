// Runs a program's benchmarks and then prints the ratios between them, each
// measured in the same run, since this machine's absolute speed drifts.
#pragma once

#include <span>

// numerator / (denominatorTimes x denominator + added), where a floor is
// made of several benchmarks.
struct BenchRatio {
    const char* what;       // what the ratio says, for the printed table
    const char* numerator;  // benchmark names as given to BENCHMARK
    const char* denominator;
    double goal;  // the ratio must not exceed it
    double denominatorTimes = 1;
    const char* added = nullptr;  // a benchmark added to the denominator, or none
};

// Takes Google Benchmark's own options. A ratio uses the median of the
// repetitions when there are several (--benchmark_repetitions), CPU time
// throughout: on a shared machine it counts less of the other programs.
int RunBenchmarksWithRatios(int argc, char** argv, std::span<const BenchRatio> ratios);
