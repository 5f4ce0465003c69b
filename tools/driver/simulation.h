#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/engine.h"
#include "platform/simulated/simulated_platform.h"

namespace tavik {

struct SimulationOptions {
  std::filesystem::path data;
  std::filesystem::path settings;  // Laid over the shipped ones.
  std::uint64_t seed = 1;
  DateTime now{2026, 1, 6, 10, 0, 0};
  PixelSize size{720, 1280};
};

/// A simulated device, and the hand that holds it. Points are pixels from the window's top left.
class Simulation {
 public:
  explicit Simulation(const SimulationOptions& options);
  virtual ~Simulation() = default;

  virtual Engine& engine() = 0;

  void RunFrames(int count);
  void Wait(double seconds);
  /// Runs frames until the condition holds. False when it does not within the limit.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

  /// Presses for a frame and releases.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Turns the wheel at a point by notches, positive away from the player, and runs a frame.
  void Wheel(Vec2 point, float notches);

  /// These take effect in a frame of no length.
  void Back();
  void Type(std::string text);
  void PressKey(Key key);
  void Pause();
  void Resume();

  SimulatedPlatform platform;

 private:
  void Point(WindowEvent::Type type, Vec2 point);
  void Send(WindowEvent event);
};

}  // namespace tavik
