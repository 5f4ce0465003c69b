/*
 * Defines the running game's player record and the ways its balances change.
 */
#include "core/player/player_data.h"

#include "core/core_signals.h"
#include "core/utility/saturate.h"
#include "engine/assets/files.h"

namespace tavik {
namespace {

constexpr int kLivesSpentToReport = 50;

}  // namespace

PlayerData PlayerData::current;

std::filesystem::path PlayerData::GetFilePath() {
  return Files::Locate(kFileName).value();
}

void PlayerData::AddCoin(int count, const std::string& position, const std::string& item, bool pushEvent) {
  // Sent before the balance changes, and with the count asked for, even if spending stops at zero.
  if (pushEvent)
    CoreSignals::coinTracking.Emit(TrackingDirection(count), position, item, std::to_string(count));
  cointCount = AddToBalance(cointCount, count);
}

void PlayerData::AddFlower(int count) {
  flowerCount = AddToBalance(flowerCount, count);
  // Spending leaves the total of earned flowers alone.
  if (count > 0) tempData.earnedFlowerCount = SaturatingAdd(tempData.earnedFlowerCount, count);
}

void PlayerData::AddStamina(int count) {
  stamina.Add(count, false);
  if (count >= 0) return;

  // The count is negative here, so subtracting adds: 4 used and a count of -1 give 5. The 64-bit
  // sum cannot overflow.
  tempData.staminaUsed = Saturate(std::int64_t{tempData.staminaUsed} - count);
  if (tempData.staminaUsed >= kLivesSpentToReport && !tempData.pushEventUseStamina) {
    // The flag is saved with the player, so the event is not repeated after a restart.
    tempData.pushEventUseStamina = true;
    CoreSignals::analyticsEvent.Emit("event_used_50_stamina");
  }
}

}  // namespace tavik
