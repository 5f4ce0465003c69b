/*
 * Gives tests a world that they step by hand, and a log in which callbacks leave their order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace tavik {

/// A bare world, with no platform under it.
class WorldTest : public testing::Test {
 protected:
  using Log = std::vector<std::string>;

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1 / 60.0f);
  }

  Node& NewNode(std::string name = "node") { return world.SceneRoot().AddChild(std::move(name)); }

  Action Note(std::string entry) {
    // Copies the entry but points to the fixture, so the callback must not outlive the test.
    return [this, entry] { log.push_back(entry); };
  }

  Log log;
  World world;
};

#define EXPECT_NEAR_POINT(actual, expected) EXPECT_LT(glm::distance(actual, expected), 1e-3f)

}  // namespace tavik
