/*
 * Reads, pays and advances the saved step of the free-coin ladder. Lookups go through Step, which
 * keeps the index inside both tables. RewardCurrent has to run before IncreaseFreeGemAdCounter, or
 * the next step's reward is paid.
 */
#include "economy/ladder/free_gem_ads_utility.h"

#include "core/player/player_data.h"

namespace tavik {
namespace {

// A damaged file may hold any number; it reads as the first step.
int Step() {
  const int step = PlayerData::current.freeFlowerAdCounter;
  return step >= 0 && step < FreeGemAdsUtility::kSteps ? step : 0;
}

}  // namespace

int FreeGemAdsUtility::GetRewardCounter() {
  return Step();
}

int FreeGemAdsUtility::GetCurrentRewardCount() {
  return rewardCounts[Step()];
}

int FreeGemAdsUtility::GetCurrentRewardStaminaCount() {
  return staminaCounts[Step()];
}

void FreeGemAdsUtility::RewardCurrent() {
  PlayerData& player = PlayerData::current;
  player.AddCoin(GetCurrentRewardCount(), "PopupFreeGemAds", "ads", true);
  player.AddStamina(GetCurrentRewardStaminaCount());
}

void FreeGemAdsUtility::IncreaseFreeGemAdCounter() {
  // After step 6 the remainder is 0, so the ladder starts over.
  PlayerData::current.freeFlowerAdCounter = (Step() + 1) % kSteps;
}

}  // namespace tavik
