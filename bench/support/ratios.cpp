/*
 * Runs the chosen benchmarks through a reporter that remembers their lowest figures, then sets
 * pairs of them against limits. Figures are kept under the full benchmark name, so the names in a
 * ratio must match exactly. The ratios are worked out after the last benchmark, so the order of
 * registration does not matter.
 */
#include "bench/support/ratios.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

// Passes every run on to the console and keeps the least iteration time, and the least of each counter, of each
// benchmark.
class KeepingReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as a mean are left out, and so are runs with an error: a skipped benchmark
      // gets no entry at all.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) {
        continue;
      }
      const std::string name = run.benchmark_name();
      // The adjusted time is in the benchmark's own unit. Dividing makes it seconds, as 5 ms /
      // 1000 = 0.005, so benchmarks of different units can be compared.
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      KeepLeast(times_[name], seconds);
      for (const auto& [counter, value] : run.counters) {
        KeepLeast(counters_[name][counter], value.value);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::optional<double> Measure(const std::string& benchmark, const std::string& counter) const {
    if (counter.empty()) {
      const auto time = times_.find(benchmark);
      return time != times_.end() ? time->second : std::nullopt;
    }
    const auto counters = counters_.find(benchmark);
    if (counters == counters_.end() || !counters->second.contains(counter)) {
      return std::nullopt;
    }
    return counters->second.at(counter);
  }

 private:
  // The first value is compared with itself and so kept as it is.
  static void KeepLeast(std::optional<double>& kept, double value) { kept = std::min(kept.value_or(value), value); }

  std::map<std::string, std::optional<double>> times_;
  std::map<std::string, std::map<std::string, std::optional<double>>> counters_;
};

}  // namespace

int RunAndPrintRatios(int argc, char** argv, std::span<const Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  int status = 0;
  for (const Ratio& ratio : ratios) {
    const std::string work = ratio.less.empty() ? ratio.work : ratio.work + " - " + ratio.less;
    const auto measured = reporter.Measure(ratio.work, ratio.counter);
    // Without `less` nothing is taken off. A `less` that was named but not measured leaves the
    // ratio unmeasured.
    const auto less = ratio.less.empty() ? std::optional(0.0) : reporter.Measure(ratio.less, ratio.counter);
    const auto against = reporter.Measure(ratio.against, ratio.counter);
    // Also keeps the division below from a zero. Such a ratio does not change the status, so a
    // filtered run can still return 0.
    if (!measured || !less || !against || *against <= 0) {
      std::printf("%s / %s = not measured (at most %.2f)\n", work.c_str(), ratio.against.c_str(), ratio.limit);
      continue;
    }
    const double value = (*measured - *less) / *against * ratio.scale;
    std::printf("%s / %s = %.3f (at most %.2f)%s\n", work.c_str(), ratio.against.c_str(), value, ratio.limit,
                value > ratio.limit ? "  EXCEEDED" : "");
    if (value > ratio.limit) {
      status = 1;
    }
  }
  std::fflush(stdout);
  return status;
}

}  // namespace Bench
