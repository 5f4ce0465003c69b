/*
 * Boils timings down to figures, prints them as aligned report lines, and reads this process's
 * memory from two sides: the kernel's resident pages under /proc/self and the allocator's own
 * counts from mallinfo2. Nothing is kept between calls, so each memory figure is a fresh reading.
 * A missed bound is only printed; it neither stops the run nor reaches the caller.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace tavik::bench {

double Sample::Percentile(double fraction) const {
  if (values.empty()) return 0;
  std::vector<double> sorted = values;
  std::ranges::sort(sorted);
  // Nearest rank, counted from 1: the median of five values takes ceil(2.5) = 3, the third
  // smallest, and of four the second, with no averaging. The clamp keeps a fraction of 0 from
  // wrapping below the first element.
  const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
}

double Sample::Mean() const {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void Report(const std::string& name, double value, const std::string& unit, double bound,
            bool lowerIsBetter) {
  const bool met = lowerIsBetter ? value <= bound : value >= bound;
  fmt::print("{:<52} {:>10.3f} {:<6} bound {}{:<8} {}\n", name, value, unit,
             lowerIsBetter ? "<= " : ">= ", bound, met ? "met" : "MISSED");
  std::fflush(stdout);
}

void Note(const std::string& name, double value, const std::string& unit) {
  fmt::print("{:<52} {:>10.3f} {}\n", name, value, unit);
  std::fflush(stdout);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second field counts resident pages, not bytes; with 4096-byte pages, 25600 of them make
  // 100 MB.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapInUseMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps on their own are counted only in hblkhd, so uordblks alone would miss
  // the large ones.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double HeapKeptFreeMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
}

void PrintMemory(const std::string& when) {
  const ResidentParts parts = ResidentBreakdown();
  fmt::print(
      "{}: resident {:.1f} MB ({:.1f} of heap, {:.1f} of other memory, {:.1f} of mapped files); heap in use "
      "{:.1f} MB, kept free {:.1f} MB\n",
      when, ResidentMegabytes(), parts.heap, parts.anonymous, parts.files, HeapInUseMegabytes(),
      HeapKeptFreeMegabytes());
  std::fflush(stdout);
}

ResidentParts ResidentBreakdown() {
  std::ifstream smaps("/proc/self/smaps");
  ResidentParts parts;
  // Points at the total for the mapping being read: its header line comes first and picks the
  // total, then its Rss line adds to it.
  double* counted = &parts.anonymous;
  std::string line;
  while (std::getline(smaps, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "Rss:") {
      double kilobytes = 0;
      words >> kilobytes;
      *counted += kilobytes / 1024;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string permissions, offset, device, inode, name;
      words >> permissions >> offset >> device >> inode >> name;
      counted = name.starts_with('/') ? &parts.files : name == "[heap]" ? &parts.heap : &parts.anonymous;
    }
  }
  return parts;
}

}  // namespace tavik::bench
