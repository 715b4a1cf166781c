// Collects each benchmark's time while the console shows the runs as usual,
// then prints the ratio table.
#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Forwards every batch of runs to the console reporter unchanged, then keeps each run's CPU
// seconds by function name, so the ratio table can be printed after all benchmarks have finished;
// a later run with the same name overwrites an earlier one.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Adjusted CPU time is per iteration and in the run's own unit; dividing by that
            // unit's multiplier gives seconds, so 2500 with nanoseconds becomes 2.5e-6.
            const double seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            // Of the aggregates only the median is kept; mean and deviation rows are dropped,
            // while plain iteration runs go to singles_.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = seconds;
            } else if (run.run_type == Run::RT_Iteration) {
                singles_[name] = seconds;
            }
        }
    }

    // Nothing when the benchmark did not run (filtered out, or failed).
    const double* Seconds(const std::string& name) const {
        // Medians are searched first, so with repetitions a ratio uses the median rather than the
        // last single repetition recorded.
        for (const auto* times : {&medians_, &singles_}) {
            if (const auto found = times->find(name); found != times->end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

  private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

}  // namespace

int RunBenchmarksWithRatios(int argc, char** argv, std::span<const BenchRatio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-64s %9s %7s\n", "ratio (CPU time, median)", "measured", "goal");
    for (const BenchRatio& ratio : ratios) {
        const double* numerator = reporter.Seconds(ratio.numerator);
        const double* denominator = reporter.Seconds(ratio.denominator);
        // The added benchmark is looked up only when the ratio names one, so a ratio without it is
        // not reported as not run.
        const double* added = ratio.added == nullptr ? nullptr : reporter.Seconds(ratio.added);
        if (numerator == nullptr || denominator == nullptr ||
            (ratio.added != nullptr && added == nullptr)) {
            std::printf("%-64s %9s %7s  not run\n", ratio.what, "-", "");
            continue;
        }
        // With denominatorTimes 2, a denominator of 10 µs and an added 3 µs, the floor is 23 µs,
        // and a numerator of 30 µs gives 1.30.
        const double floor =
            ratio.denominatorTimes * *denominator + (added == nullptr ? 0 : *added);
        const double value = *numerator / floor;
        // A goal of 0 marks a row shown for information: its value is printed with no goal and no
        // verdict.
        if (ratio.goal == 0) {
            std::printf("%-64s %9.2f %7s\n", ratio.what, value, "-");
        } else {
            // A value equal to the goal counts as met.
            std::printf("%-64s %9.2f %7.2f  %s\n", ratio.what, value, ratio.goal,
                        value <= ratio.goal ? "met" : "MISSED");
        }
    }
    // The exit status is 0 whether or not goals were met; the verdicts exist only in the printed
    // table.
    return 0;
}
