// Resident memory with software GL, across many levels one after another.

#include <fmt/format.h>

#include "bench.h"
#include "measure.h"

namespace tavik::bench {
namespace {

constexpr double kResidentBound = 200;
constexpr double kGrowthBound = 10;  // megabytes, for what caches settle into

}  // namespace

void BenchMemory(int levels) {
  Game game;
  game.ToHome();
  fmt::print("resident at home before the first picture: {:.1f} MB\n", ResidentMegabytes());
  game.Draw();
  const double atHome = ResidentMegabytes();
  fmt::print("resident at home: {:.1f} MB\n", atHome);

  Sample firstPictures;  // of each level, which makes the GPU's copies of its pages again
  double afterFirstTen = 0;
  double most = atHome;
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
    const double resident = ResidentMegabytes();
    most = std::max(most, resident);
    if (level == 10) afterFirstTen = resident;
    if (level % 50 == 0) fmt::print("resident after {} levels: {:.1f} MB\n", level, resident);
  }
  const ResidentParts parts = ResidentBreakdown();
  fmt::print("resident at the end: {:.1f} MB of heap, {:.1f} MB of other memory, {:.1f} MB of mapped files\n",
             parts.heap, parts.anonymous, parts.files);
  fmt::print("a level's first picture, its pages loaded again: median {:.1f} ms, most {:.1f} ms\n",
             firstPictures.Median(), firstPictures.Max());
  Report("resident memory, most", most, "MB", kResidentBound);
  Report(fmt::format("growth from level 10 to level {}", levels), ResidentMegabytes() - afterFirstTen, "MB",
         kGrowthBound);
}

}  // namespace tavik::bench
