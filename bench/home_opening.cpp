// The home's first seconds, every frame drawn: a page of pictures first needed by something that appears
// late is decoded within a frame that the player sees.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>

#include "bench.h"
#include "core/loading/load_scene.h"
#include "engine/scene/world.h"
#include "measure.h"

namespace tavik::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesMeasured = 600;   // the first ten seconds at home
constexpr int kMostBootFrames = 1800;  // the boot scene and its curtain, at most half a minute
constexpr double kFrameBound = 1000.0 / 60;
constexpr double kCurtainSeconds = 0.8;  // until the curtain has parted: it waits 0.4 s, then opens in 0.4 s

bool AtHome() {
  return World::Get().SceneName() == LoadSceneUtility::HomeDesignSceneName;
}

/// The processor time of the calling thread, in milliseconds: the frame's own work, whatever else the
/// machine runs, without software GL's threads that fill the pixels.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// One frame: stepped, drawn and finished, and the textures that it made.
struct TimedFrame {
  double milliseconds = 0;
  double ownMilliseconds = 0;  // of this thread's processor time
  std::vector<PixelSize> texturesMade;
};

TimedFrame RunFrame(Game& game) {
  game.TakeTexturesMade();
  const auto start = Clock::now();
  const double ownStart = ThreadMilliseconds();
  game.Frame();
  return {MillisecondsSince(start), ThreadMilliseconds() - ownStart, game.TakeTexturesMade()};
}

std::string Sizes(const std::vector<PixelSize>& sizes) {
  std::vector<std::string> each;
  for (const PixelSize size : sizes) each.push_back(fmt::format("{}x{}", size.width, size.height));
  return fmt::format("{}", fmt::join(each, ", "));
}

}  // namespace

void BenchHomeOpening() {
  Game game;
  game.driver().Boot();
  for (int frame = 0; frame < kMostBootFrames && !AtHome(); ++frame) RunFrame(game);
  if (!AtHome()) return fmt::print("the home did not open\n");

  // The frames after the one that loaded the home. The curtain hides the first of them.
  Sample frames;
  Sample own;
  Sample shown;  // once the curtain has opened
  for (int frame = 0; frame < kFramesMeasured; ++frame) {
    const TimedFrame timed = RunFrame(game);
    const double seconds = (frame + 1) * kFrameSeconds;
    frames.values.push_back(timed.milliseconds);
    own.values.push_back(timed.ownMilliseconds);
    if (seconds > kCurtainSeconds) shown.values.push_back(timed.ownMilliseconds);
    if (!timed.texturesMade.empty()) {
      fmt::print("home, {:.2f} s after it opened: a frame of {:.1f} ms ({:.1f} ms of its own) made {} ({})\n",
                 seconds, timed.milliseconds, timed.ownMilliseconds, timed.texturesMade.size(),
                 Sizes(timed.texturesMade));
    }
  }
  Report("home's first ten seconds: longest frame", frames.Max(), "ms", kFrameBound);
  Report("home's first ten seconds: 99th percentile frame", frames.Percentile(0.99), "ms", kFrameBound);
  Note("the same, this thread's own time: longest", own.Max(), "ms");
  Note("the same: longest once the curtain is open", shown.Max(), "ms");
  Note("the same: 99th percentile", own.Percentile(0.99), "ms");
}

}  // namespace tavik::bench
