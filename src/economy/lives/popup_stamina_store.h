#pragma once

#include "core/popups/popup_base.h"
#include "engine/ui/text.h"

namespace tavik {

struct Stamina;

/// The lives store: five lives for coins, one life for a video, or two hours of unlimited lives for money. It
/// shows the lives and the time to the next one.
class PopupStaminaStore : public PopupBase {
 public:
  static constexpr int kRefillPrice = 5000;
  static constexpr int kRefillLives = 5;
  static constexpr float kFadeTime = 0.1f;
  static constexpr float kPopInTime = 0.3f;
  static constexpr float kRestingScale = 0.95f;
  static constexpr float kShrinkTime = 0.1f;
  static constexpr const char* kFullText = "Full";

  Ref<Text> staminaTimeText;
  Ref<Text> staminaCountText;
  Ref<Text> unlimitedLifePriceText;
  Ref<Node> infinityStore;
  Ref<Node> infinityNative;

  void OnCreate() override;
  void Show() override;
  void Close(bool forceDestroying) override;
  void OnApplicationPause(bool) override { UpdateStamina(); }
  void OnApplicationFocus(bool) override { UpdateStamina(); }

  void UpdateStamina();
  void UpdateStaminaCountText(int count);
  void UpdateStaminaTimeText(const std::string& text);
  void getPrice();
  /// One step of the countdown.
  void StaminaSchedule();

  void Refill();
  void ReceiveLife();
  void BuyInfinityLife();

 private:
  /// Set once the store has given lives and closes itself: a second tap on its way out buys nothing.
  bool granted_ = false;
  Stamina* stamina_ = nullptr;
  int staminaRemainingTime_ = 0;
  std::string timeText_;
};

/// The simpler lives popup: one life for a video, or five lives for coins. It stays open.
class PopupAdsLive : public PopupBase {
 public:
  void OnCreate() override;
  void Show() override;
  void Close(bool forceDestroying) override;
  void WathchAds();
  void BuyFullEnergy();
};

}  // namespace tavik
