#pragma once

#include <vector>

#include "economy/reward/reward_item_controller.h"

namespace tavik {

/// Two rows of reward tiles without a popup around them: currencies above, the rest below.
class RewardItemAligner {
 public:
  explicit RewardItemAligner(Node& parent) : parent_(parent) {}

  std::vector<Ref<Node>> currencyRewards;
  std::vector<Ref<Node>> playRewards;

  /// Lives show their seconds as hours, minutes and seconds.
  RewardItemController* Add(RewardType type, int count);
  /// In the parent's units: `titleX` apart in a row and `titleY` between the rows.
  void Align(float titleX, float titleY);
  std::vector<Ref<Node>> GetList() const;

 private:
  Node& parent_;
};

}  // namespace tavik
