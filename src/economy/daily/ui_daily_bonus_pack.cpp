/*
 * Shows one day's pack in one of three states: claimed, current or still to come. Each state sets
 * all three parts, so nothing is left over from the one before.
 */
#include "economy/daily/ui_daily_bonus_pack.h"

#include <fmt/format.h>

#include "core/localization/custom_localization.h"

namespace tavik {

void UIDailyBonusPack::SetCallback(Action claimEvent, Action x2rewardAction) {
  // The claim button sits on the node that only the current state shows, so the other packs offer
  // no claim.
  if (selectImage) {
    if (auto* claim = selectImage->Get<Button>()) claim->onClick.Connect(this, std::move(claimEvent));
  }
  if (x2RewardButton) x2RewardButton->onClick.Connect(this, std::move(x2rewardAction));
}

void UIDailyBonusPack::SetDay(int day) {
  if (!dayText) return;
  // Without a translation the label falls back to English, as in "Day 3".
  const std::string word = CustomLocalization::Get("day").value_or("Day");
  dayText->SetText(fmt::format("{} {}", word, day));
}

void UIDailyBonusPack::SetAsClaimed() {
  ShowParts(false, true, false);
}

void UIDailyBonusPack::SetAsCurrent() {
  ShowParts(true, false, false);
}

void UIDailyBonusPack::SetAsNext() {
  ShowParts(false, false, true);
}

// The double-reward button isn't switched here; the popup does that.
void UIDailyBonusPack::ShowParts(bool selected, bool claimed, bool comingSoon) {
  if (selectImage) selectImage->SetActive(selected);
  if (claimedObject) claimedObject->SetActive(claimed);
  if (comingsoonText) comingsoonText->SetActive(comingSoon);
}

}  // namespace tavik
