/*
 * Finds week boundaries by stepping back whole days to a given weekday, and formats count-downs
 * from seconds clamped at zero.
 */
#include "core/utility/date_time_utility.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/culture.h"

namespace tavik {
namespace {

constexpr int kDaysPerWeek = 7;

DateTime StartOfWeek(DateTime time, DayOfWeek firstDay) {
  const int offset = static_cast<int>(time.Weekday()) - static_cast<int>(firstDay);
  // Adding 7 keeps the remainder from going negative: one weekday before `firstDay` gives an
  // offset of -1 and so 6 days back, the same weekday 0.
  return time.Date().AddDays(-((offset + kDaysPerWeek) % kDaysPerWeek));
}

}  // namespace

DateTime DateTimeUtility::LastOfWeek(DateTime dt) {
  return StartOfWeek(dt, Culture::FirstDayOfWeek());
}

DateTime DateTimeUtility::EndOfWeek(DateTime dt) {
  // On a Monday this is the next one, seven days on, not the same day.
  return StartOfWeek(dt, DayOfWeek::Monday).AddDays(kDaysPerWeek);
}

std::string DateTimeUtility::ToMinuteSecond(int totalSecond) {
  const int seconds = std::max(0, totalSecond);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string DateTimeUtility::ToHourMinuteSecond(int totalSecond) {
  const int seconds = std::max(0, totalSecond);
  // 3725 s gives 1 hour and a rest of 125 s, so "01:02:05".
  return fmt::format("{:02}:{}", seconds / 3600, ToMinuteSecond(seconds % 3600));
}

std::string DateTimeUtility::ToDayHour(float totalSecond) {
  const TimeSpan span = TimeSpan::FromSeconds(std::max(0.0f, totalSecond));
  const std::string days = span.Days() == 0 ? "00" : std::to_string(span.Days());
  return fmt::format("{}d:{:02}h", days, span.Hours());
}

}  // namespace tavik
