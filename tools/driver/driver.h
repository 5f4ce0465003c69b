#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/application.h"
#include "driver/simulation.h"
#include "engine/render/renderer.h"

namespace tavik {

/// The real game on a simulated device.
class Driver : public Simulation {
 public:
  explicit Driver(const SimulationOptions& options) : Simulation(options) {}

  /// Starts the game in its boot scene. Until then, settings and saved files can be prepared.
  void Boot();

  Engine& engine() override { return application_.value().engine(); }

  /// Runs one line of docs/driver.md. Whatever goes wrong is in the answer.
  nlohmann::ordered_json Execute(std::string_view line);

  Picture Capture() { return renderer_.Capture(); }
  int DrawCalls() const { return renderer_.DrawCalls(); }

 private:
  Renderer renderer_{platform.window};
  std::optional<Application> application_;
};

}  // namespace tavik
