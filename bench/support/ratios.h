#pragma once

#include <span>
#include <string>

// What a benchmark program prints after its benchmarks: each ratio of two of its results, both from the same run.
namespace Bench {

struct Ratio {
  std::string work;     // The name of a benchmark, as Google Benchmark gives it.
  std::string against;  // The same.
  double limit;         // What the ratio must not exceed.
  // Without a counter, the real time of one iteration. Of several repetitions, the least value counts.
  std::string counter{};
  // The ratio is multiplied by it, as when `work` and `against` cover different numbers of items.
  double scale = 1;
  // A benchmark whose result is taken off that of `work`, as when work includes what is not its own.
  std::string less{};
};

// Runs the benchmarks that the command line selects, then prints one line per ratio to standard output:
// "work / against = ratio (at most limit)", with "work - less" for a ratio that has one, or that a side was not
// measured. Returns 1 if a ratio exceeds its limit.
int RunAndPrintRatios(int argc, char** argv, std::span<const Ratio> ratios);

}  // namespace Bench
