#pragma once

#include <gtest/gtest.h>

#include "driver/simulation.h"
#include "support/temporary_folder.h"

namespace tavik {

/// An empty world on a simulated platform, with the baked assets and an empty data folder. It is Tuesday,
/// 6 January 2026, at 10:00.
class EngineTest : public testing::Test, protected TemporaryFolder, protected Simulation {
 protected:
  EngineTest() : Simulation({.data = Folder()}) {}

  Engine& engine() override { return engine_; }
  World& world() { return engine_.world(); }
  Node& NewNode(std::string name = "node") { return world().SceneRoot().AddChild(std::move(name)); }

 private:
  Engine engine_;
};

}  // namespace tavik
