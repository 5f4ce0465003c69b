#include "economy/events/star_chest_event.h"

#include "core/player/player_data.h"
#include "core/utility/date_time_utility.h"
#include "engine/assets/prefs.h"

namespace tavik {

bool StarChestEvent::Avalible() {
  if (PlayerData::current.solitaireData.lastLevelPlay <= 4) return false;
  const DayOfWeek day = DateTimeUtility::GetNow().Weekday();
  return day == DayOfWeek::Monday || day == DayOfWeek::Tuesday || day == DayOfWeek::Wednesday ||
         day == DayOfWeek::Thursday;
}

int StarChestEvent::CurrentStep() {
  return Prefs::GetInt("StarChestStep");
}

}  // namespace tavik
