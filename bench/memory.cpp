// Resident memory with software GL, across many levels one after another.

#include <fmt/format.h>
#include <malloc.h>

#include "bench.h"
#include "measure.h"

namespace tavik::bench {
namespace {

constexpr double kResidentBound = 200;
// Megabytes over the levels after the twentieth, once the caches have filled: the first interstitial ad,
// after the tenth level, brings the test ad's pages, which stay. What the game holds may then grow only by
// the preferences that each level adds (its stars, score and lock: a few hundred bytes a level); what the
// allocator keeps of freed memory comes on top in the resident figure.
constexpr double kHeapGrowthBound = 0.5;
constexpr double kResidentGrowthBound = 1;
constexpr int kSettledFrom = 20;
constexpr int kPrintEvery = 50;

/// Both figures at one home visit.
struct AtHome {
  double resident = 0;
  double heap = 0;
};

AtHome MeasureAtHome() {
  return {ResidentMegabytes(), HeapInUseMegabytes()};
}

}  // namespace

void BenchMemory(int levels) {
  PrintMemory("before the game");
  Game game;
  game.ToHome();
  PrintMemory("at home before the first picture");
  game.Draw();
  const double atHome = ResidentMegabytes();
  PrintMemory("at home");

  Sample firstPictures;  // of each level, which makes the GPU's copies of its pages again
  AtHome settled;
  AtHome last;
  double most = atHome;
  std::size_t reports = 0;
  for (int level = 1; level <= levels; ++level) {
    if (!game.ToLevel(level)) fmt::print("level {} did not start\n", level);
    const auto start = Clock::now();
    game.Frame();
    firstPictures.values.push_back(MillisecondsSince(start));
    for (int frame = 1; frame < 30; ++frame) game.Frame();
    most = std::max(most, ResidentMegabytes());
    game.driver().Execute("home");
    game.driver().Wait(1);
    game.Draw();

    // The sandbox keeps the last few thousand calls to the outside services for the driver's `reports`,
    // about twenty a level: taken here, as a test takes them, they are not counted as the game's.
    reports += game.driver().Execute("reports").at("reports").size();
    last = MeasureAtHome();
    most = std::max(most, last.resident);
    if (level == kSettledFrom) settled = last;
    if (level % kPrintEvery == 0) {
      fmt::print("after {} levels: resident {:.1f} MB, heap in use {:.1f} MB\n", level, last.resident,
                 last.heap);
    }
  }
  PrintMemory("at home at the end");
  malloc_trim(0);
  PrintMemory("the same, once the allocator has given back the free pages that it can");
  fmt::print("calls to the outside services, taken at each visit home: {} ({:.1f} a level)\n", reports,
             static_cast<double>(reports) / levels);
  fmt::print("a level's first picture, its pages loaded again: median {:.1f} ms, most {:.1f} ms\n",
             firstPictures.Median(), firstPictures.Max());
  Report("resident memory, most", most, "MB", kResidentBound);
  Report(fmt::format("heap in use at home, growth from level {} to {}", kSettledFrom, levels),
         last.heap - settled.heap, "MB", kHeapGrowthBound);
  Report(fmt::format("resident at home, growth from level {} to {}", kSettledFrom, levels),
         last.resident - settled.resident, "MB", kResidentGrowthBound);
}

}  // namespace tavik::bench
