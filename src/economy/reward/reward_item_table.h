#pragma once

#include <map>
#include <vector>

#include "economy/reward/reward_type.h"
#include "engine/scene/world.h"

namespace tavik {

/// The tile templates, one for each kind of reward.
struct RewardItemTable {
  struct RewardItemWithKey {
    RewardType key;
    Template build;
  };

  std::vector<RewardItemWithKey> data;
  std::map<RewardType, Template> rewardItemData;  // filled from `data` on first use

  /// The shared table, for callers that have none of their own. The scenes fill it.
  static RewardItemTable& Instance();

  /// A new tile of the kind under `parent`. Null when the table has no template for it.
  Node* Get(RewardType key, Node& parent);
  const std::map<RewardType, Template>& GetDictionary();
};

}  // namespace tavik
