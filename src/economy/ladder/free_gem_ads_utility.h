#pragma once

#include <array>

namespace tavik {

/// The seven steps of the free-coin ladder and the step reached, which the player file keeps.
struct FreeGemAdsUtility {
  static constexpr std::array rewardCounts = {100, 200, 300, 100, 400, 500, 1000};
  static constexpr std::array staminaCounts = {0, 0, 0, 2, 0, 0, 3};
  static constexpr int kSteps = static_cast<int>(rewardCounts.size());

  static int GetRewardCounter();
  static int GetCurrentRewardCount();
  static int GetCurrentRewardStaminaCount();
  /// Grants the current step's coins and lives.
  static void RewardCurrent();
  static void IncreaseFreeGemAdCounter();
};

}  // namespace tavik
