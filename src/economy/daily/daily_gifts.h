#pragma once

#include <string>
#include <vector>

#include "economy/reward/reward_type.h"

namespace tavik {

/// One good of a day's gift, before the multiplier. Tiles go in the order of the goods.
struct DailyGood {
  RewardType type;
  int count;
};

struct DailyGift {
  std::vector<DailyGood> goods;
  float titleY = 1.5f;  // the distance between the rows of the reward popup
};

/// The gift of day 0 to 6 of the cycle. Any other day gives nothing.
const DailyGift& DailyGiftOf(int day);

/// The developers' gift of `testDay`.
const DailyGift& TestGiftOf(int testDay);

}  // namespace tavik
