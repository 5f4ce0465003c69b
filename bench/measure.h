#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tavik::bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Durations in milliseconds, and what is said of them.
struct Sample {
  std::vector<double> values;

  double Percentile(double fraction) const;
  double Median() const { return Percentile(0.5); }
  double Mean() const;
  double Max() const { return Percentile(1); }
};

/// One line of the report: the name, the figure, its unit, and the bound it is held to.
void Report(const std::string& name, double value, const std::string& unit, double bound,
            bool lowerIsBetter = true);

/// A line of the report that no bound holds: a part of a figure that is bounded as a whole or in another
/// part.
void Note(const std::string& name, double value, const std::string& unit);

/// The resident memory of this process, in megabytes.
double ResidentMegabytes();

/// Where the resident memory of this process lies, in megabytes.
struct ResidentParts {
  double heap = 0;       ///< The allocator's main heap.
  double anonymous = 0;  ///< Other memory of no file: large blocks, the threads' heaps and stacks.
  double files = 0;      ///< Mapped files: the program and its libraries, the GL driver's mostly.
};
ResidentParts ResidentBreakdown();

/// The allocator's blocks in use, its small and large ones alike, in megabytes: what the program holds,
/// whatever the allocator keeps of what was freed.
double HeapInUseMegabytes();

/// The allocator's free blocks, which it keeps within its heaps rather than give back, in megabytes.
double HeapKeptFreeMegabytes();

/// One line of where the memory lies now: resident, its parts, and the heap in use and kept free.
void PrintMemory(const std::string& when);

}  // namespace tavik::bench
