/*
 * Implements time spans and calendar dates as counts of milliseconds, a date being the span since
 * the first day of year 1. `ToSpan` and `DayOf` convert from and to chrono, which does the
 * calendar arithmetic. Sums pass through the clamps in `TimeSpan::FromMilliseconds` and
 * `DateTime::operator+`, so a date stays within the years 1 to 9999.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/clock.h"
#include "platform/platform.h"

namespace tavik {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::milliseconds kWholeCalendar = chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay;
// About 6.3e14, so two such spans add without overflowing 64 bits, and the sum stays below 2^53,
// where a double still holds each whole number exactly.
constexpr double kLongestSpan = 2.0 * kWholeCalendar.count();

TimeSpan ToSpan(chrono::milliseconds duration) {
  return TimeSpan::FromMilliseconds(static_cast<double>(duration.count()));
}

chrono::sys_days DayOf(DateTime time) {
  return kFirstDay + chrono::days((time - DateTime::MinValue()).Days());
}

chrono::year_month_day CivilDate(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

// Whether `text` has a digit wherever the pattern has a 0, and the pattern's other characters elsewhere.
bool Matches(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(
      text, pattern, [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  TimeSpan span;
  // Not-a-number gives a zero span, as `llround` has no defined result for it.
  if (!std::isnan(milliseconds)) {
    span.milliseconds_ = std::llround(std::clamp(milliseconds, -kLongestSpan, kLongestSpan));
  }
  return span;
}

int TimeSpan::WholeSeconds() const {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, which could otherwise change the value. The division drops the
  // fraction toward zero: -1500 ms gives -1.
  return static_cast<int>(std::clamp<std::int64_t>(milliseconds_ / 1000, Limits::min(), Limits::max()));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  return ToSpan(chrono::milliseconds(milliseconds_ + other.milliseconds_));
}

TimeSpan TimeSpan::operator-() const {
  return ToSpan(chrono::milliseconds(-milliseconds_));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The parts are not range-checked here, so hour 24 lands on the next day.
  const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  *this = MinValue() + ToSpan(chrono::sys_days(CivilDate(year, month, day)) + time - kFirstDay);
}

DateTime DateTime::Now() {
  const Clock& clock = *CurrentPlatform().clock;
  const Clock::Instant now = clock.UtcNow();
  return MinValue() + ToSpan(now + clock.UtcOffset(now) - kFirstDay);
}

DateTime DateTime::UtcNow() {
  return MinValue() + ToSpan(CurrentPlatform().clock->UtcNow() - kFirstDay);
}

DateTime DateTime::MaxValue() {
  // The addition clamps this to the last millisecond of the year 9999.
  return MinValue() + ToSpan(kWholeCalendar);
}

int DateTime::DaysInYear(int year) {
  return chrono::year(year).is_leap() ? 366 : 365;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Matching also fixes the length and admits only digits in the number fields, so `stoi` below
  // cannot fail.
  const bool hasTime = Matches(text, "0000-00-00T00:00:00") || Matches(text, "0000-00-00 00:00:00");
  if (!hasTime && !Matches(text, "0000-00-00")) return std::nullopt;

  const auto number = [text](std::size_t at, std::size_t digits) {
    // A date alone has 10 characters, so the offsets 11, 14 and 17 read as 0.
    return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  const int hour = number(11, 2);
  const int minute = number(14, 2);
  const int second = number(17, 2);
  // Year 0 is valid to chrono but lies before the minimum. `ok` turns down dates such as
  // 2025-02-29.
  if (year < 1 || !CivilDate(year, month, day).ok()) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
  return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
  return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const {
  return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
  // Both count from Sunday as 0.
  return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
  return sinceMinimum_ - TimeSpan::FromDays(sinceMinimum_.Days());
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  sum.sinceMinimum_ =
      std::clamp(sinceMinimum_ + span, TimeSpan(), ToSpan(kWholeCalendar - chrono::milliseconds(1)));
  return sum;
}

}  // namespace tavik
