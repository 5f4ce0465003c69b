#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A signed length of time, exact to the millisecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  /// These saturate at a length beyond the whole calendar.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  std::int64_t TotalMilliseconds() const { return milliseconds_; }
  double TotalSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }
  /// The total without its fraction, saturated to what an int holds.
  int WholeSeconds() const;

  /// The parts, as a countdown shows them. Each has the sign of the whole.
  int Days() const { return static_cast<int>(milliseconds_ / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds_ / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds_ / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds_ / 1000 % 60); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  TimeSpan operator-() const;
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t milliseconds_ = 0;
};

/// A date and a time of day in the years 1 to 9999, without a time zone. Arithmetic saturates at both ends.
class DateTime {
 public:
  constexpr DateTime() = default;  // The minimum value.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();  // Local time.
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static int DaysInYear(int year);

  /// The one text form, the same under every locale: "2026-01-06T10:00:00". `Parse` also takes a space for
  /// the T, and a date alone.
  std::string ToString() const;
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;  // From 1.
  DayOfWeek Weekday() const;
  DateTime Date() const { return *this - TimeOfDay(); }  // Midnight of the same day.
  TimeSpan TimeOfDay() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return sinceMinimum_ - earlier.sinceMinimum_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan sinceMinimum_;
};

}  // namespace tavik
