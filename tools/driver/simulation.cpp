/*
 * Drives an engine by hand: input goes into the simulated window as events, and a step of the
 * engine follows. Pointer and wheel events take a full frame through RunFrames, which moves the
 * clock and the engine together. Keys, text, pause and resume go through Send, which steps by zero
 * and leaves the clock alone.
 */
#include "driver/simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/settings.h"
#include "engine/base/random.h"

namespace tavik {
namespace {

using Event = WindowEvent::Type;

constexpr double kFramesPerSecond = 60;

Clock::Instant InstantOf(DateTime time) {
  // No time zone is applied: the local time is counted from the epoch as it stands.
  return Clock::Instant(std::chrono::milliseconds((time - DateTime::UnixEpoch()).TotalMilliseconds()));
}

// Any time above zero lasts at least a frame.
int FramesIn(double seconds) {
  // Half a second gives 30 frames; 0.001 rounds to 0 and is raised to 1; zero and less give none.
  return seconds > 0 ? std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond))) : 0;
}

}  // namespace

Simulation::Simulation(const SimulationOptions& options)
    : platform(options.data, InstantOf(options.now), options.size) {
  // A derived class builds its own members after this, so an engine among them finds the seed and
  // the settings in place.
  Random::Seed(options.seed);
  Settings::Load(options.settings);
}

void Simulation::RunFrames(int count) {
  for (int frame = 0; frame < count && !engine().HasQuit(); ++frame) {
    platform.clock.Advance(1 / kFramesPerSecond);
    engine().Step(Engine::kFrameSeconds);
  }
}

void Simulation::Wait(double seconds) {
  RunFrames(FramesIn(seconds));
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame and after the last: a limit of 0.05 seconds is
  // 3 frames and up to 4 tests. The count also falls once the engine has quit, so the loop still
  // ends.
  for (int left = FramesIn(limitSeconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames(1);
  }
  return true;
}

void Simulation::Tap(Vec2 point) {
  Point(Event::PointerDown, point);
  Point(Event::PointerUp, point);
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
  Point(Event::PointerDown, from);
  // Even a drag of no time makes one move, which also keeps the division below from zero.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Point(Event::PointerMove, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Point(Event::PointerUp, to);
}

void Simulation::Wheel(Vec2 point, float notches) {
  platform.window.Push({.type = Event::Wheel, .x = point.x, .y = point.y, .wheel = notches});
  RunFrames(1);
}

void Simulation::PressKey(Key key) {
  Send({.type = Event::KeyDown, .key = key});
}

void Simulation::Back() {
  Send({.type = Event::KeyDown, .key = Key::Back});
}

void Simulation::Type(std::string text) {
  Send({.type = Event::Text, .text = std::move(text)});
}

void Simulation::Pause() {
  // Both events are in the window before the single step that Send makes; Resume pushes its pair
  // in the opposite order.
  platform.window.Push({.type = Event::FocusLost});
  Send({.type = Event::Minimized});
}

void Simulation::Resume() {
  platform.window.Push({.type = Event::Restored});
  Send({.type = Event::FocusGained});
}

void Simulation::Point(Event type, Vec2 point) {
  platform.window.Push({.type = type, .x = point.x, .y = point.y});
  RunFrames(1);
}

void Simulation::Send(WindowEvent event) {
  platform.window.Push(std::move(event));
  engine().Step(0);
}

}  // namespace tavik
