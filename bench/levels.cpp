// Reading and building a level, and how much faster than real time the driver plays.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "bench.h"
#include "core/panels/panel_manager.h"
#include "engine/assets/settings.h"
#include "engine/scene/world.h"
#include "levelflow/level_numbers.h"
#include "measure.h"
#include "play/game_manager.h"
#include "play/level/level_file.h"

namespace tavik::bench {
namespace {

constexpr double kLevelBound = 10;
constexpr double kDriverSpeedBound = 200;
constexpr std::size_t kMostFrames = 1800;  // half a minute: a level that takes longer is reported as it is

int TableCards(int level) {
  const LevelReading reading = ReadLevel(level, Settings::Text("levelKey"));
  return reading.level ? reading.level->tableCards : 0;
}

/// Takes what a panel at the level's start hands out, as a player would, so that the next level starts bare.
void ClaimWhatTheLevelOffers(Driver& driver) {
  for (int tries = 0; tries < 30 && PanelManager::instance && !PanelManager::instance->panelStack.empty();
       ++tries) {
    for (const auto& target : driver.Execute("targets").at("targets")) {
      if (!target.at("path").get<std::string>().ends_with("/Claim")) continue;
      driver.Tap({target.at("at")[0].get<float>(), target.at("at")[1].get<float>()});
      break;
    }
    driver.Wait(1.5);
  }
}

/// The board takes taps, or is dealt and waits behind a panel that the level's start opened, such as the
/// claim of a tool that a player who jumps ahead has not been given yet.
bool BoardWaitsForThePlayer() {
  if (!GameManager::instance) return false;
  if (GameManager::instance->canTouch) return true;
  return PanelManager::instance && !PanelManager::instance->panelStack.empty();
}

/// The frames of one level's start, each timed, and the frame that loaded the card scene apart.
struct LevelFrames {
  Sample each;
  std::size_t loadFrame = 0;  ///< The frame that loaded the scene.
  double load = 0;
  double save = 0;  ///< What of it came before the load: the player's files written, and the frame's steps.

  double Total() const { return std::accumulate(each.values.begin(), each.values.end(), 0.0); }

  double LongestWithoutSave() const {
    double longest = load - save;
    for (std::size_t frame = 0; frame < each.values.size(); ++frame) {
      if (frame != loadFrame) longest = std::max(longest, each.values[frame]);
    }
    return longest;
  }
};

/// Runs frames from the command `level N` to the new scene's board that takes taps.
LevelFrames BuildLevel(Driver& driver, int level) {
  const Object listening;
  Clock::time_point savedAt;
  World::Get().beforeSceneLoad.Connect(&listening, [&savedAt] { savedAt = Clock::now(); });

  const long long loadsBefore = World::Get().SceneLoads();
  const auto isLoaded = [loadsBefore] { return World::Get().SceneLoads() > loadsBefore; };
  driver.Execute(fmt::format("level {}", level));

  LevelFrames frames;
  while (!(isLoaded() && BoardWaitsForThePlayer()) && frames.each.values.size() < kMostFrames) {
    const bool loadedBefore = isLoaded();
    const auto frameStart = Clock::now();
    driver.RunFrames(1);
    frames.each.values.push_back(MillisecondsSince(frameStart));
    if (!loadedBefore && isLoaded()) {
      frames.loadFrame = frames.each.values.size() - 1;
      frames.load = frames.each.values.back();
      frames.save = std::chrono::duration<double, std::milli>(savedAt - frameStart).count();
    }
  }
  return frames;
}

}  // namespace

int BusiestLevel() {
  int busiest = kFirstLevel;
  for (int level = kFirstLevel + 1; level <= kLastLevel; ++level) {
    if (TableCards(level) > TableCards(busiest)) busiest = level;
  }
  return busiest;
}

void BenchLevels() {
  Game game;
  game.ToHome();
  const std::string key = Settings::Text("levelKey");

  Sample reading;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    const auto start = Clock::now();
    const LevelReading read = ReadLevel(level, key);
    reading.values.push_back(MillisecondsSince(start));
    if (!read.level) fmt::print("level {} does not read: {}\n", level, read.error);
  }
  Report("reading a level file, most of 500", reading.Max(), "ms", kLevelBound);
  Report("reading a level file, median", reading.Median(), "ms", kLevelBound);

  // Building: every frame from the command to the new level's board that takes taps. One frame loads the
  // card scene, after the save that comes before every load; a later one deals, when the play screen comes
  // up behind the curtain. The rest run the curtain and the cards' flight.
  const int busiest = BusiestLevel();
  fmt::print("the busiest level is {}, with {} cards on the table\n", busiest, TableCards(busiest));
  Sample longestFrame;
  Sample longestWithoutSave;
  Sample saves;
  for (const int level : {1, 100, 250, busiest, 500}) {
    const LevelFrames frames = BuildLevel(game.driver(), level);
    ClaimWhatTheLevelOffers(game.driver());
    longestFrame.values.push_back(frames.each.Max());
    longestWithoutSave.values.push_back(frames.LongestWithoutSave());
    saves.values.push_back(frames.save);
    fmt::print(
        "level {:>3}: {} frames to a board that takes taps, {:.2f} ms in all, longest frame {:.2f} ms; the "
        "scene's load {:.2f} ms, {:.2f} ms of it the save before it\n",
        level, frames.each.values.size(), frames.Total(), frames.each.Max(), frames.load, frames.save);
  }
  Report("reading and building a level: longest frame", longestFrame.Max(), "ms", kLevelBound);
  Report("the same, less the save before the scene's load", longestWithoutSave.Max(), "ms", kLevelBound);
  fmt::print(
      "the save before a scene's load: median {:.2f} ms, most {:.2f} ms (written and synced to the disk)\n",
      saves.Median(), saves.Max());

  // The driver's speed: simulated seconds of play against the wall clock, taps included.
  Driver& driver = game.driver();
  const double simulated = 60;
  const auto start = Clock::now();
  for (int second = 0; second < simulated; ++second) {
    const auto board = driver.Execute("board");
    const auto& hand = board.at("at").at("hand");
    if (hand.is_array()) driver.Tap({hand[0].get<float>(), hand[1].get<float>()});
    driver.Wait(1);
  }
  const double wall = MillisecondsSince(start) / 1000;
  Report("driver: simulated seconds per real second, in play", simulated / wall, "x", kDriverSpeedBound,
         false);

  driver.Execute("home");
  const auto homeStart = Clock::now();
  driver.Wait(simulated);
  Report("driver: simulated seconds per real second, at home",
         simulated / (MillisecondsSince(homeStart) / 1000), "x", kDriverSpeedBound, false);
}

}  // namespace tavik::bench
