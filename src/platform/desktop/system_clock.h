/*
 * Answers Clock from the system's own clocks; its one field fixes the moment from which uptime
 * counts.
 */
#pragma once

#include "platform/clock.h"

namespace tavik {

class SystemClock : public Clock {
 public:
  Instant UtcNow() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
  double Uptime() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tavik
