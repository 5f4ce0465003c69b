#pragma once

#include <memory>

#include "core/popups/popup_animation.h"

namespace tavik {

class VideoRequest;

/// The gift of a room entered for the first time: unlimited lives for a while and coins, doubled for a video.
class PopupRewardNewRoom : public AnimatedPopup {
 public:
  static constexpr int kUnlimitedSeconds = 1800;
  static constexpr int kCoins = 2000;
  static constexpr int kCoinCountMilliseconds = 1000;
  static constexpr const char* kVideoPlacement = "new_room_gift_reward_x2";
  static constexpr float kTileSpacing = 1.5f;

  Ref<VideoRequest> video;

  // Bound to the popup's two buttons.
  void Claim() { ReceiveBonus(1); }
  void ClaimX2();

  /// Grants the gift times `multiplier` and shows it in the reward popup, which closes this one. Once only.
  void ReceiveBonus(int multiplier);

 private:
  /// Grants the gift and opens the reward popup that shows it; false when that popup cannot open.
  static bool GiveAndShow(int multiplier);

  /// Shared with a video under way, which may end after this popup has gone.
  std::shared_ptr<bool> claimed_ = std::make_shared<bool>(false);
};

}  // namespace tavik
