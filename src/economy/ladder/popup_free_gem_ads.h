#pragma once

#include <vector>

#include "core/popups/popup_base.h"
#include "economy/ladder/ui_free_gem_ad_reward.h"

namespace tavik {

class CollectParticles;
class VideoRequest;

/// The free-coin ladder: seven steps of coins, each for one rewarded video, round and round.
class PopupFreeGemAds : public PopupBase {
 public:
  static constexpr float kLightTurnSpeed = 30;  // degrees a second
  static constexpr float kCoinSoundInterval = 0.15f;
  /// The count's timing when there is no particle stream to follow.
  static constexpr float kCountDelay = 0.5f;
  static constexpr float kCountTime = 1;

  Ref<Node> mainTransform;
  Ref<Node> gemPacks;
  Ref<Text> gemCountText;
  Ref<Node> lightTransform;
  Ref<CollectParticles> collectParticles;
  Ref<VideoRequest> video;

  std::vector<Ref<UIFreeGemAdReward>> freeGemAdRewards;
  bool autoReward = false;
  bool canWatchAds = true;
  bool canPlayAddCoinSFX = false;

  void OnCreate() override;
  void Show() override;
  void Close(bool forceDestroying) override;
  void Update() override;

  void WatchAds();
  void OnRewardSucessful();
  void AutoReward() { autoReward = true; }
  void UpdateRewardPack();

 private:
  void OnVideoFailed();
  /// The grant of the current step and the move to the next, which also stand when the popup has gone.
  static void GrantStep();
  void StreamCoins(Node& from);
  Routine CoinSounds(int limit);

  int shownCoins_ = 0;
};

}  // namespace tavik
