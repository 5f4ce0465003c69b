#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "timed_window.h"

namespace tavik::bench {

/// The whole game on the simulated device, in a data folder of its own, drawn on software GL.
class Game {
 public:
  /// How the games made from now on draw: what changed, as the game does, or every frame whole, to compare.
  static inline Renderer::Redraw redraw = Renderer::Redraw::Changes;

  Game();
  ~Game();

  /// From the boot scene to a home that takes taps.
  void ToHome();
  /// Starts a level, with every tool owned so that no unlock panel waits, and waits for its deal.
  bool ToLevel(int level);

  /// Runs a frame of simulated time and draws it.
  void Frame();
  /// Builds the batches of what the world shows now and hands them to GL. Answers whether it drew.
  bool Submit() { return renderer_.Draw().has_value(); }
  /// Waits for GL to finish the picture.
  void Finish();
  void Draw() {
    Submit();
    Finish();
  }
  int DrawCalls() const { return renderer_.DrawCalls(); }
  /// The milliseconds spent in GL's hands since the last time this was asked.
  double TakeGlMilliseconds() { return window_.TakeGlMilliseconds(); }
  /// The sizes of the textures made since the last time this was asked: pages of pictures, mostly.
  std::vector<PixelSize> TakeTexturesMade() { return window_.TakeTexturesMade(); }

  Driver& driver() { return *driver_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Driver> driver_;
  TimedWindow window_;
  Renderer renderer_;
};

/// The level whose deal lays the most cards on the table. It reads the files of a game that exists.
int BusiestLevel();

void BenchFrames();
/// The busiest level's part of `BenchFrames` alone, over fewer frames if need be: the part to profile.
void BenchBusiestFrames(int frames);
/// The home's part alone, likewise.
void BenchHomeFrames(int frames);
void BenchLevels();
/// Every frame of the home's first seconds, drawn, from the boot on.
void BenchHomeOpening();
void BenchMemory(int levels);

}  // namespace tavik::bench
