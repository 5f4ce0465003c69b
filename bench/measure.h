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

/// The resident memory of this process, in megabytes.
double ResidentMegabytes();

}  // namespace tavik::bench
