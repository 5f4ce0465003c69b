#pragma once

#include "core/popups/popup_animation.h"

namespace tavik {

/// The gift of a room entered for the first time: unlimited lives for a while and coins, doubled for a video.
class PopupRewardNewRoom : public AnimatedPopup {
 public:
  static constexpr int kUnlimitedSeconds = 1800;
  static constexpr int kCoins = 2000;
  static constexpr int kCoinCountMilliseconds = 1000;
  static constexpr const char* kVideoPlacement = "new_room_gift_reward_x2";
  static constexpr float kTileSpacing = 1.5f;

  // Bound to the popup's two buttons.
  void Claim() { ReceiveBonus(1); }
  void ClaimX2();

  /// Grants the gift times `multiplier` and shows it in the reward popup, which closes this one. Once only.
  void ReceiveBonus(int multiplier);

 private:
  bool claimed_ = false;
};

}  // namespace tavik
