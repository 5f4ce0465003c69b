/*
 * Creates reward tiles from the shared table directly under a given parent and centres them in two
 * rows. Add fills the rows, and Align places whatever they hold at that moment, so it comes after
 * the last Add.
 */
#include "economy/reward/reward_item_aligner.h"

#include <fmt/format.h>

#include "core/utility/date_time_utility.h"
#include "economy/reward/reward_item_table.h"

namespace tavik {

RewardItemController* RewardItemAligner::Add(RewardType type, int count) {
  Node* made = RewardItemTable::Instance().Get(type, parent_);
  // A kind without a template adds nothing to either row.
  if (!made) return nullptr;
  auto* tile = made->Get<RewardItemController>();
  if (!tile) tile = &made->Add<RewardItemController>();
  tile->type = type;
  tile->SetCount(type == RewardType::CurrencyStamina ? DateTimeUtility::ToHourMinuteSecond(count)
                                                     : fmt::format("x{}", count));
  (IsCurrency(type) ? currencyRewards : playRewards).push_back(made);
  return tile;
}

void RewardItemAligner::Align(float titleX, float titleY) {
  const auto place = [titleX](const std::vector<Ref<Node>>& row, float y) {
    // Index of the row's centre: two tiles have 0.5, so a titleX of 200 puts them at -100 and 100.
    const float middle = (static_cast<float>(row.size()) - 1) / 2;
    for (int i = 0; i < std::ssize(row); ++i) {
      if (row[i]) row[i]->SetPosition({(static_cast<float>(i) - middle) * titleX, y, 0});
    }
  };
  place(currencyRewards, titleY / 2);
  place(playRewards, -titleY / 2);
}

std::vector<Ref<Node>> RewardItemAligner::GetList() const {
  // A copy, currencies first; changing it leaves the rows alone.
  std::vector<Ref<Node>> all = currencyRewards;
  all.insert(all.end(), playRewards.begin(), playRewards.end());
  return all;
}

}  // namespace tavik
