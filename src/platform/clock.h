#pragma once

#include <chrono>

namespace tavik {

class Clock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  virtual ~Clock() = default;

  /// The calendar clock, which the player can move either way.
  virtual Instant UtcNow() const = 0;
  /// How far local time is ahead of UTC at the given instant.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
  /// Seconds since the program started. Never runs backwards.
  virtual double Uptime() const = 0;
};

}  // namespace tavik
