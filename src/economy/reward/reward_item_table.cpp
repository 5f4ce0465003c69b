/*
 * Looks up a tile template by reward kind and instantiates it, using a map built from the listed
 * rows.
 */
#include "economy/reward/reward_item_table.h"

#include <spdlog/spdlog.h>

namespace tavik {

RewardItemTable& RewardItemTable::Instance() {
  static RewardItemTable instance;
  return instance;
}

Node* RewardItemTable::Get(RewardType key, Node& parent) {
  const auto& templates = GetDictionary();
  const auto found = templates.find(key);
  if (found == templates.end()) {
    spdlog::error("No reward tile for kind {}", static_cast<int>(key));
    return nullptr;
  }
  return &Instantiate(found->second, &parent);
}

const std::map<RewardType, Template>& RewardItemTable::GetDictionary() {
  // Built once: rows added to `data` after the first filled lookup are not seen. Of two rows with
  // one key the first wins.
  if (rewardItemData.empty()) {
    for (const RewardItemWithKey& row : data) rewardItemData.emplace(row.key, row.build);
  }
  return rewardItemData;
}

}  // namespace tavik
