#pragma once

#include <string>
#include <vector>

#include "economy/reward/reward_type.h"

namespace tavik {

/// What one step of the star chest gives, before the multiplier, which scales only coins and lives time.
/// Tiles go in this order: unlimited lives, the items, the coins.
struct ChestGift {
  struct Item {
    RewardType type;  // a tool or the undo
    int count;
    bool reportedWithoutPosition = false;
  };
  int coins = 0;
  int lifeSeconds = 0;
  std::vector<Item> items;
  std::string position;  // as analytics knows it
};

/// The gift of a step, 0 to 15; any other step gives the gift past the last one.
const ChestGift& ChestGiftOf(int step);

}  // namespace tavik
