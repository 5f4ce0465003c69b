#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace tavik {

struct DateTimeUtility {
  static DateTime GetUtcNow() { return DateTime::UtcNow(); }
  static DateTime GetNow() { return DateTime::Now(); }

  /// Reads a time of the player file. An empty or damaged one gives the minimum: a time long past.
  static DateTime Get(std::string_view s) { return DateTime::Parse(s).value_or(DateTime::MinValue()); }

  /// The midnight at which the week began, by the first weekday of the player's region.
  static DateTime LastOfWeek(DateTime dt);

  /// The coming Monday at 00:00, in every region: weekly events run on fixed weekdays.
  static DateTime EndOfWeek(DateTime dt);

  /// Count-down texts. The first part is not capped, and a negative time reads as zero.
  static std::string ToMinuteSecond(int totalSecond);      // "01:05"
  static std::string ToHourMinuteSecond(int totalSecond);  // "01:01:01"
  static std::string ToDayHour(float totalSecond);         // "1d:01h", "00d:01h"
};

}  // namespace tavik
