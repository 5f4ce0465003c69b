// Reading and building a level, and how much faster than real time the driver plays.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bench.h"
#include "engine/assets/settings.h"
#include "levelflow/level_numbers.h"
#include "measure.h"
#include "play/game_manager.h"
#include "play/level/level_file.h"

namespace tavik::bench {
namespace {

constexpr double kLevelBound = 10;
constexpr double kDriverSpeedBound = 200;

int TableCards(int level) {
  const LevelReading reading = ReadLevel(level, Settings::Text("levelKey"));
  return reading.level ? reading.level->tableCards : 0;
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

  // Building: the frames from the command to a board that takes taps, of which the scene's load and
  // the deal take one or two; the rest run the curtain and the cards' flight.
  const int busiest = BusiestLevel();
  fmt::print("the busiest level is {}, with {} cards on the table\n", busiest, TableCards(busiest));
  Sample building;
  Sample longestFrame;
  for (const int level : {1, 100, 250, busiest, 500}) {
    Driver& driver = game.driver();
    Sample frames;
    driver.Execute(fmt::format("level {}", level));
    driver.WaitUntil([] { return !GameManager::instance || !GameManager::instance->canTouch; }, 5);
    const auto start = Clock::now();
    while (!(GameManager::instance && GameManager::instance->canTouch) && frames.values.size() < 1800) {
      const auto frameStart = Clock::now();
      driver.RunFrames(1);
      frames.values.push_back(MillisecondsSince(frameStart));
    }
    building.values.push_back(MillisecondsSince(start));
    longestFrame.values.push_back(frames.Max());
    fmt::print(
        "level {:>3}: {} frames to a board that takes taps, {:.2f} ms in all, longest frame {:.2f} ms\n",
        level, frames.values.size(), building.values.back(), frames.Max());
  }
  Report("reading and building a level: longest frame", longestFrame.Max(), "ms", kLevelBound);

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
