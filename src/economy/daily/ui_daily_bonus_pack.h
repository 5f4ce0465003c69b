#pragma once

#include "engine/base/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tavik {

/// One day of the daily bonus.
class UIDailyBonusPack : public Component {
 public:
  Ref<Button> x2RewardButton;
  Ref<Node> selectImage;  // carries the day's claim button
  Ref<Node> claimedObject;
  Ref<Text> dayText;
  Ref<Node> comingsoonText;

  void SetCallback(Action claimEvent, Action x2rewardAction);
  void SetDay(int day);
  void SetAsClaimed();
  void SetAsCurrent();
  void SetAsNext();

 private:
  void ShowParts(bool selected, bool claimed, bool comingSoon);
};

}  // namespace tavik
