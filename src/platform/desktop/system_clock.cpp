/*
 * Takes dates from the wall clock but uptime from a steady one, which setting the system time
 * doesn't move.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace tavik {

Clock::Instant SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(Instant at) const {
  const std::time_t time = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&time, &local);
  // Daylight saving at that instant counts: UTC+2 gives 7200.
  return std::chrono::seconds(local.tm_gmtoff);
}

double SystemClock::Uptime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace tavik
