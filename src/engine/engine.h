#pragma once

#include "engine/base/signal.h"
#include "engine/scene/world.h"
#include "platform/window.h"

namespace tavik {

/// Runs a world on the current platform, a frame at a time.
class Engine {
 public:
  static constexpr float kFrameSeconds = 1 / 60.0f;

  Engine();

  World& world() { return world_; }

  /// One frame: the window's events, the platform's answers, then the world. While paused, only the events.
  void Step(float realSeconds);

  /// Raised at the start of each frame, for outside services to deliver their answers.
  Signal<> frameStarted;

  bool IsPaused() const { return paused_; }
  bool HasQuit() const { return quit_; }

  /// Tells the world, once, and writes the preferences. No frame runs afterwards.
  void Quit();

 private:
  void Handle(const WindowEvent& event);
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  World world_;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
};

}  // namespace tavik
