/*
 * Measures how far the clock has moved past a stamp, or how far it still has to go. The public
 * methods each take a fresh reading of the clock, get a signed distance from the two helpers and
 * cut it off at zero. The seconds build on the minutes, so the year's turn is handled in one
 * place.
 */
#include "core/store/day_stamp.h"

#include <algorithm>
#include <cstdint>

#include "core/utility/saturate.h"
#include "engine/assets/prefs.h"
#include "engine/base/date_time.h"

namespace tavik {
namespace {

// Both are negative while the stamp is still ahead.
std::int64_t MinutesFrom(const DayStamp& stamp, DateTime now) {
  std::int64_t days = std::int64_t{now.DayOfYear()} - stamp.day;
  // On day 2, a stamp of day 365 gives -363; adding last year's 365 days makes it 2.
  if (days < 0) days += DateTime::DaysInYear(now.Year() - 1);

  const std::int64_t hours = days * 24 + now.Hour() - stamp.hour;
  // Seconds are left out: from 10:00:59 to 10:01:00 is one minute here, but one second in
  // `SecondsFrom`.
  return hours * 60 + now.Minute() - stamp.minute;
}

std::int64_t SecondsFrom(const DayStamp& stamp, DateTime now) {
  return MinutesFrom(stamp, now) * 60 + now.Second() - stamp.second;
}

}  // namespace

DayStamp DayStamp::Now() {
  // One reading serves all four fields, so they can't mix two moments.
  const DateTime now = DateTime::Now();
  return {now.DayOfYear(), now.Hour(), now.Minute(), now.Second()};
}

DayStamp DayStamp::Load(const std::string& prefix) {
  return {.day = Prefs::GetInt(prefix + "Day"),
          .hour = Prefs::GetInt(prefix + "Hour"),
          .minute = Prefs::GetInt(prefix + "Minute"),
          .second = Prefs::GetInt(prefix + "Second")};
}

void DayStamp::Save(const std::string& prefix) const {
  Prefs::SetInt(prefix + "Day", day);
  Prefs::SetInt(prefix + "Hour", hour);
  Prefs::SetInt(prefix + "Minute", minute);
  Prefs::SetInt(prefix + "Second", second);
}

int DayStamp::SecondsSince() const {
  return std::max(0, Saturate(SecondsFrom(*this, DateTime::Now())));
}

int DayStamp::SecondsUntil() const {
  // Negated before the cut: a stamp 90 seconds ahead measures -90 and gives 90, a past one gives
  // 0.
  return std::max(0, Saturate(-SecondsFrom(*this, DateTime::Now())));
}

int DayStamp::MinutesSince() const {
  return std::max(0, Saturate(MinutesFrom(*this, DateTime::Now())));
}

}  // namespace tavik
