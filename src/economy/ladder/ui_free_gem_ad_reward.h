/*
 * Declares the view of a single ladder step, which the ladder popup switches between claimed,
 * current and next as the saved counter moves.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// One step of the free-coin ladder.
class UIFreeGemAdReward : public Component {
 public:
  Ref<Node> selectImage;
  Ref<Node> bgImage;
  Ref<Text> rewardText;
  Ref<Node> claimedObject;
  Ref<Node> iconCoin;

  void SetAsClaimed();
  void SetAsCurrent(int rewardCount);
  void SetAsNext(int rewardCount);
  // The node from which the popup's coin stream starts.
  Node* GetIconImage() const;

 private:
  void ShowParts(bool text, bool background, bool selected, bool claimed);
};

}  // namespace tavik
