/*
 * Shows one step of the ladder as claimed, current or next. The three setters differ in the parts
 * they pass to ShowParts, which sets every part each time, so a view can go from any state to any
 * other without leftovers.
 */
#include "economy/ladder/ui_free_gem_ad_reward.h"

#include <fmt/format.h>

namespace tavik {

void UIFreeGemAdReward::SetAsClaimed() {
  ShowParts(false, false, false, true);
}

void UIFreeGemAdReward::SetAsCurrent(int rewardCount) {
  ShowParts(true, true, true, false);
  if (rewardText) rewardText->SetText(fmt::format("x{}", rewardCount));
}

void UIFreeGemAdReward::SetAsNext(int rewardCount) {
  ShowParts(true, true, false, false);
  if (rewardText) rewardText->SetText(fmt::format("x{}", rewardCount));
}

// The answer is null when neither part is set, so callers have to check it.
Node* UIFreeGemAdReward::GetIconImage() const {
  return iconCoin ? iconCoin.Get() : selectImage.Get();
}

void UIFreeGemAdReward::ShowParts(bool text, bool background, bool selected, bool claimed) {
  if (rewardText) rewardText->node().SetActive(text);
  if (bgImage) bgImage->SetActive(background);
  if (selectImage) selectImage->SetActive(selected);
  if (claimedObject) claimedObject->SetActive(claimed);
}

}  // namespace tavik
