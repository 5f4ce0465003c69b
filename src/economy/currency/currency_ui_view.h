#pragma once

#include "core/events/global_event_id.h"
#include "core/player/stamina.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The wallet at the top of the home: coins, flowers and lives, kept current by the global bus.
class CurrencyUIView : public Component {
 public:
  /// Below this many seconds, unlimited lives count down in minutes and seconds.
  static constexpr int kLongestMinuteCountdown = 3599;
  static constexpr float kTickInterval = 1;

  Ref<Text> coinText;
  Ref<Text> FlowerText;
  Ref<Text> staminaText;
  Ref<Text> staminaStatusText;
  Ref<Text> staminaFullText;
  Ref<Image> staminaInfinityImage;

  int coinCount = 0;
  int FlowerCount = 0;

  /// The lives record that the bar reads. The design controller attaches the player's.
  void AttachStamina(Stamina* record) { stamina_ = record; }

  void UpdateCoin(int value);
  void UpdateFlower(int value);
  void UpdateStaminaText(int value);
  void UpdateStamina();
  void UpdateCoinAnim(CountUp change);
  void UpdateFlowerAnim(CountUp change);

  /// Counts the coins by `delta` over `duration` seconds, never below 0.
  void PlayChangeCoinAnim(float duration, int delta);
  /// The same for the flowers: what the flowers flying to an item take away.
  void PlayChangeFlowerAnim(float duration, int delta);

  void OnCoinClicked();
  void OnFlowerClicked();
  void OnStaminaClicked();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool) override { UpdateStamina(); }
  void OnApplicationFocus(bool) override { UpdateStamina(); }

  /// One step of the lives countdown.
  void StaminaSchedule();

 private:
  Routine Ticks();
  Stamina& Lives();

  Stamina* stamina_ = nullptr;
  Stamina ownStamina_;  // shown until the player's record is attached
  int staminaRemainingTime_ = 0;
  int staminaInfinityRemainingTime_ = 0;
};

}  // namespace tavik
