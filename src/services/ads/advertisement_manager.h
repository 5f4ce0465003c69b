#pragma once

#include <string>
#include <vector>

#include "core/utility/singleton.h"
#include "engine/base/signal.h"
#include "platform/services/ads.h"

namespace tavik {

/// The gateway to the ad mediation service: interstitials, rewarded videos and the bottom banner.
///
/// Its callbacks outlive the popup that passed them. A reward callback grants through the player data first,
/// and touches its popup only through a `Ref`.
class AdvertisementManager : public PersistentSingleton<AdvertisementManager> {
 public:
  struct IPInfo {
    std::string ip;
    std::string country;
  };

  /// Called after every earned reward.
  Action RewardedVideoSucessfulExtraEvent;
  /// Raised when a rewarded video closes or fails to show, paid or not. A reward comes a little later.
  Signal<> RewardedVideoClosedEvent;

  /// False for five seconds after an interstitial.
  bool doneAdsInterval = true;

  /// Seconds until an interstitial may be shown again.
  int forceAdsCountdown = 0;

  /// Returns from a level since the app-open ad was last tried at home.
  int random_show_openAd_after_wingame = 0;
  bool isBackHome_WhenGamePlay = false;
  bool alreadyRewardAd = false;

  /// `OnClose` runs once, whether or not an ad is shown.
  void ShowInterstitial(const std::string& Position, Action OnClose, Action SuccessEvent = {},
                        Action FailEvent = {});

  /// `failEvent` runs when there is no video. Offline, or when the video is left early, neither runs.
  void ShowRewardedVideo(Action sucessEvent, Action failEvent, const std::string& Position);

  bool IsRewardedVideoAvailable() const;
  bool IsInterstitialAdsReady() const;

  void ShowBanner(const std::string& Positon);
  void HideBanner();

  /// Starts the five seconds between interstitials.
  void SetAdsInterval();
  void ShowMessage(const std::string& msg);

  /// Every way home from a level calls this, before the home scene loads: the home's app-open ad
  /// (`AppOpenAdManager::ShowAfterReturnHome`) counts these returns.
  void CountReturnHome();

  void OnCreate() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Init();
  void OnSdkInitialized();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void OnInterstitialEvent(AdEvent event);
  void OnRewardedEvent(AdEvent event);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const std::optional<AdInfo>& info);
  void GrantEarnedRewards();
  void StartCooldown();
  Routine CountDown();
  Routine AfterRealSeconds(float seconds, Action action);

  Action InjectSucessfulRewardEvent;
  Action InterstitialAdCloseEvent;
  Action InterstitialAdSucceededEvent;
  Action InterstitialAdFailedEvent;

  int retryAttemptRewardAds = 0;
  int waitFailTime = 0;
  static constexpr int waitFailTimeMax = 35;
  static constexpr int addWaitFailTime = 5;

  static inline std::string fullAdsId;
  static inline std::string bannerAdsId;
  static inline std::string rewardedAdsId;

  std::vector<Action> earnedRewards_;
  RoutineHandle cooldown_;
  RoutineHandle spacing_;
};

}  // namespace tavik
