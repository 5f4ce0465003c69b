#pragma once

#include "engine/engine.h"
#include "platform/sandbox/sandbox.h"

namespace tavik {

/// The whole game on the current platform, as the player's program, the driver and the tests run it. The
/// settings are loaded beforehand.
class Application {
 public:
  Application();

  /// Opens the first scene.
  void Start();

  Engine& engine() { return engine_; }

 private:
  Sandbox sandbox_;  // Outlives the world, whose components call it to the last.
  Engine engine_;
};

}  // namespace tavik
