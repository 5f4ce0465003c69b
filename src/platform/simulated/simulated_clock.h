#pragma once

#include "platform/clock.h"

namespace tavik {

/// A clock that moves only when it is told to.
class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(Instant start) : start_(start) {}

  Instant UtcNow() const override {
    return start_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(uptime_));
  }
  std::chrono::seconds UtcOffset(Instant) const override { return utcOffset; }
  double Uptime() const override { return uptime_; }

  /// Lets time pass.
  void Advance(double seconds) { uptime_ += seconds; }
  /// Moves the calendar alone, as a player who sets the device's clock does.
  void Shift(std::chrono::milliseconds by) { start_ += by; }

  std::chrono::seconds utcOffset{0};

 private:
  Instant start_;
  double uptime_ = 0;
};

}  // namespace tavik
