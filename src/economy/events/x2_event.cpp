/*
 * Tells from the current weekday alone whether coins count double, with no state kept between
 * calls.
 */
#include "economy/events/x2_event.h"

#include "core/utility/date_time_utility.h"

namespace tavik {

bool X2Event::Avalible() {
  const DayOfWeek day = DateTimeUtility::GetNow().Weekday();
  return day == DayOfWeek::Friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

}  // namespace tavik
