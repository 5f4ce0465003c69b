#pragma once

#include <string>
#include <vector>

#include "core/popups/popup_base.h"
#include "economy/daily/ui_daily_bonus_pack.h"
#include "engine/ui/button.h"

namespace tavik {

class VideoRequest;

/// Seven days of gifts: once a local calendar day the player claims the current day's gift, or twice it after
/// a video.
class PopupDailyBonus : public PopupBase {
 public:
  static constexpr const char* nameforTracking = "PopupDailyBonus";
  static constexpr float kLightTurnSpeed = 30;  // degrees a second
  static constexpr float kPopInTime = 0.25f;

  Ref<Node> lightTransform;
  Ref<Node> packTransform;
  Ref<Text> nextRewardTime;
  Ref<Node> rewardAvailable;
  Ref<Button> closeButton;
  Ref<VideoRequest> video;
  int testDay = 6;

  std::vector<Ref<UIDailyBonusPack>> dailyBonusUIPack;
  bool available = false;

  void Show() override;
  void Close(bool forceDestroying) override;
  void Update() override;
  void OnApplicationPause(bool) override { RestartCountdown(); }
  void OnApplicationFocus(bool) override { RestartCountdown(); }

  void ClaimButtonPressed();
  void X2BonusPressed();
  void ReceiveDailyBonus(int multiplier);
  void UpdateDailyBonusUIPack();
  void TestReward();

 private:
  void Claimed(const char* parameter);
  /// The claim's grant and its record, which also stand when the popup has gone during a video.
  static void GrantToday(int multiplier, const std::string& popupName);
  static void RecordClaim(const char* parameter);
  void RestartCountdown();
  Routine Countdown();

  RoutineHandle countdown_;
  Action closeAction_;
};

}  // namespace tavik
