/*
 * Lets core tests move the clock at will and enter a new scene at once.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>

#include "engine/base/date_time.h"
#include "support/engine_test.h"

namespace tavik {

class CoreTest : public EngineTest {
 protected:
  void MoveClock(long long seconds) { platform.clock.Shift(std::chrono::seconds(seconds)); }

  void SetClock(DateTime local) {
    // Shifts by the gap to the present, so an earlier time moves the clock back.
    platform.clock.Shift(std::chrono::milliseconds((local - DateTime::Now()).TotalMilliseconds()));
  }

  void LoadScene(Template build = [](Node&) {}) {
    world().RegisterScene("Next", std::move(build));
    world().LoadSceneNow("Next");
  }
};

}  // namespace tavik
