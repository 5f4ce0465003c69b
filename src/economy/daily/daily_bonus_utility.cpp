/*
 * Keeps the time of the last claim and the day index in the current player's data; neither change
 * is written to disk here, so the claiming code saves the player afterwards.
 */
#include "economy/daily/daily_bonus_utility.h"

#include "core/player/player_data.h"
#include "core/utility/date_time_utility.h"

namespace tavik {

bool DailyBonusUtility::Available() {
  const std::string& stored = PlayerData::current.lastReceiveDailyBonusTime;
  if (stored.empty()) return true;
  const DateTime last = DateTimeUtility::Get(stored);
  const DateTime now = DateTimeUtility::GetNow();
  if (last >= now) return false;
  // Dates are compared, not elapsed hours: a claim at 23:59 frees the next one at 00:00.
  return last.Date() != now.Date();
}

int DailyBonusUtility::GetCurrentDay() {
  return PlayerData::current.currentDailyBonusDay;
}

void DailyBonusUtility::SaveLastReceiveTimeAsPresent() {
  PlayerData::current.lastReceiveDailyBonusTime = DateTimeUtility::GetNow().ToString();
}

void DailyBonusUtility::IncreaseCurrentDay() {
  int& day = PlayerData::current.currentDailyBonusDay;
  // Wraps after the last day: 5 becomes 6, and 6 becomes 0.
  day = (day + 1) % kDays;
}

}  // namespace tavik
