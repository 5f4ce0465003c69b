#pragma once

#include <string>

namespace tavik {

/// A moment of local time without a year, as the older timers keep it in the preferences. The fields may
/// lie outside their usual ranges: an hour of -18 dates a stamp back, a minute of 70 dates it forward.
struct DayStamp {
  static constexpr int kSecondsPerDay = 86400;

  int day = 0;  // of the year
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DayStamp Now();

  /// The keys are `prefix` followed by "Day", "Hour", "Minute" and "Second".
  static DayStamp Load(const std::string& prefix);
  void Save(const std::string& prefix) const;

  /// These are never negative. A day later in the year than today is taken to be one of last year.
  int SecondsSince() const;
  int SecondsUntil() const;
  int MinutesSince() const;  // how often the clock's minute has turned
};

}  // namespace tavik
