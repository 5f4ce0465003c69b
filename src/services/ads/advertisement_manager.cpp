/*
 * Drives interstitials, rewarded videos and the bottom banner through the mediation service.
 * OnCreate reads the ad unit ids, Start initialises the service, and its ready callback makes the
 * first loads and the banner. A Show call checks the gates and stores the caller's actions; the
 * service's events later run them, request the next ad and restart the timers. Two gates space
 * interstitials out: forceAdsCountdown, lowered each second by a routine, and doneAdsInterval,
 * reopened by a timer. Earned rewards wait in earnedRewards_ for a short delay, or until the
 * application quits.
 */
#include "services/ads/advertisement_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/player/model.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "core/utility/service_utility.h"
#include "engine/assets/settings.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ad_rules.h"
#include "services/analytics/crash_guard.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

constexpr float kFirstLoadDelay = 0.2f;
constexpr float kRewardDelay = 0.2f;
constexpr float kSpacing = 5;
constexpr int kMostRetryDoublings = 6;

AdMediation& Mediation() {
  return *CurrentServices().mediation;
}

void ReportActivation() {
  SocialEvents& social = *CurrentServices().social;
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Initialize([&social] { social.ActivateApp(); });
  }
}

}  // namespace

void AdvertisementManager::OnCreate() {
  PersistentSingleton::OnCreate();
  if (IsDuplicate()) return;

  fullAdsId = Settings::Text("ads.interstitialUnit");
  bannerAdsId = Settings::Text("ads.bannerUnit");
  rewardedAdsId = Settings::Text("ads.rewardedUnit");
  if (!Model::Instance().isLoaded) Model::Instance().Load();
  ReportActivation();
}

void AdvertisementManager::Start() {
  if (IsDuplicate()) return;
  Init();
  cooldown_ = StartRoutine(CountDown());
}

void AdvertisementManager::OnApplicationPause(bool paused) {
  if (!paused) ReportActivation();
}

void AdvertisementManager::OnApplicationQuit() {
  // Rewards still waiting out kRewardDelay would be lost with their routines, so they are granted
  // and saved now.
  GrantEarnedRewards();
}

void AdvertisementManager::ShowInterstitial(const std::string& Position, Action OnClose, Action SuccessEvent,
                                            Action FailEvent) {
  ReportingCrashes("ShowInterstitial", [&] {
    // A closed gate counts as a normal end: OnClose runs so that the caller can go on, but neither
    // SuccessEvent nor FailEvent does.
    if (!AreAdsAllowedFrom(RemoteConfig::config_lv_start_fullad) || forceAdsCountdown > 0 ||
        !doneAdsInterval) {
      return Call(OnClose);
    }
    if (!IsInterstitialAdsReady()) {
      LoadInterstitialAd();
      Call(OnClose);
      return Call(FailEvent);
    }

    Mediation().Show(AdFormat::Interstitial, fullAdsId);
    ReportAdPosition("Interstitial:", Position);
    InterstitialAdCloseEvent = std::move(OnClose);
    InterstitialAdSucceededEvent = std::move(SuccessEvent);
    InterstitialAdFailedEvent = std::move(FailEvent);
  });
}

void AdvertisementManager::ShowRewardedVideo(Action sucessEvent, Action failEvent,
                                             const std::string& Position) {
  ReportingCrashes("ShowRewardedVideo", [&] {
    if (!ServiceUtility::InternetAvailable()) {
      PopupSystem::GetOpenBuilder()
          .SetType(PopupType::PopupNoInternet)
          .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
          .Open<PopupNoInternet>();
      return ShowMessage("No Internet!");
    }

    spdlog::error("show reward video");
    if (!IsRewardedVideoAvailable()) {
      spdlog::error("no reward video");
      Call(failEvent);
      return LoadRewardedAd();
    }

    // Overwrites the action of an earlier video that was left before its reward, so that action
    // cannot be granted by this one.
    InjectSucessfulRewardEvent = std::move(sucessEvent);
    Mediation().Show(AdFormat::Rewarded, rewardedAdsId);
    ReportAdPosition("Reward:", Position);
  });
}

bool AdvertisementManager::IsRewardedVideoAvailable() const {
  return Mediation().IsReady(AdFormat::Rewarded);
}

bool AdvertisementManager::IsInterstitialAdsReady() const {
  return Mediation().IsReady(AdFormat::Interstitial);
}

void AdvertisementManager::ShowBanner(const std::string& Positon) {
  spdlog::error("{}", Positon);
  Mediation().SetBannerVisible(true);
}

void AdvertisementManager::HideBanner() {
  Mediation().SetBannerVisible(false);
}

void AdvertisementManager::SetAdsInterval() {
  doneAdsInterval = false;
  // An older timer would open the gate too early: started at second 0 and again at second 3, it
  // would reopen at 5 instead of 8.
  spacing_.Stop();
  spacing_ = StartRoutine(AfterRealSeconds(kSpacing, [this] { doneAdsInterval = true; }));
}

void AdvertisementManager::ShowMessage(const std::string& msg) {
  CurrentServices().host->ShowToast(msg);
}

void AdvertisementManager::CountReturnHome() {
  ++random_show_openAd_after_wingame;
  isBackHome_WhenGamePlay = true;
}

void AdvertisementManager::Init() {
  Mediation().Initialize(Settings::Text("ads.mediationKey"), Guard([this] { OnSdkInitialized(); }));
  CurrentServices().social->Initialize({});

  Mediation().onEvent = Guard([this](AdFormat format, AdEvent event) {
    if (format == AdFormat::Interstitial) OnInterstitialEvent(event);
    if (format == AdFormat::Rewarded) OnRewardedEvent(event);
  });
  Mediation().onRevenuePaid = Guard(std::bind_front(&AdvertisementManager::OnAdRevenuePaidEvent, this));
}

void AdvertisementManager::OnSdkInitialized() {
  CurrentServices().attribution->Start(Settings::Text("analytics.attributionToken"), "production");
  Invoke(kFirstLoadDelay, [this] { LoadInterstitialAd(); });
  Invoke(kFirstLoadDelay, [this] { LoadRewardedAd(); });
  Mediation().CreateBanner(bannerAdsId, {{"adaptive_banner", "true"}});
}

void AdvertisementManager::LoadInterstitialAd() {
  Mediation().Load(AdFormat::Interstitial, fullAdsId);
}

void AdvertisementManager::LoadRewardedAd() {
  Mediation().Load(AdFormat::Rewarded, rewardedAdsId);
}

void AdvertisementManager::OnInterstitialEvent(AdEvent event) {
  const auto prepareNext = [this] {
    waitFailTime = 0;
    SetAdsInterval();
    LoadInterstitialAd();
  };

  switch (event) {
    case AdEvent::Loaded:
      waitFailTime = 0;
      break;
    case AdEvent::LoadFailed:
      // Failed loads wait 5, 10, 15 and so on up to 35 seconds, and stay at 35 until a load
      // succeeds or an ad closes or fails to show.
      if (waitFailTime < waitFailTimeMax) waitFailTime += addWaitFailTime;
      StartRoutine(AfterRealSeconds(static_cast<float>(waitFailTime), [this] { LoadInterstitialAd(); }));
      break;
    case AdEvent::Displayed:
      LoadInterstitialAd();
      CallOnce(InterstitialAdSucceededEvent);
      break;
    case AdEvent::Closed:
      CallOnce(InterstitialAdCloseEvent);
      prepareNext();
      StartCooldown();
      break;
    case AdEvent::DisplayFailed:
      // Only the five-second spacing starts here, not the cooldown, as no ad was seen. Both the
      // close and the fail action run.
      prepareNext();
      CallOnce(InterstitialAdCloseEvent);
      CallOnce(InterstitialAdFailedEvent);
      break;
    default:
      break;
  }
}

void AdvertisementManager::OnRewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      retryAttemptRewardAds = 0;
      break;
    case AdEvent::LoadFailed:
      ++retryAttemptRewardAds;
      // The counter is raised first, so the waits are 2, 4, 8, 16, 32 and then 64 seconds for each
      // further failure. The cap also keeps the shift within the range of int.
      Invoke(static_cast<float>(1 << std::min(kMostRetryDoublings, retryAttemptRewardAds)),
             [this] { LoadRewardedAd(); });
      break;
    case AdEvent::Clicked:
      spdlog::error("Reward ads clicked");
      break;
    case AdEvent::RewardEarned:
      // Set aside at once, so that another video cannot replace it during the delay.
      earnedRewards_.push_back(std::exchange(InjectSucessfulRewardEvent, {}));
      StartRoutine(AfterRealSeconds(kRewardDelay, [this] { GrantEarnedRewards(); }));
      break;
    case AdEvent::Closed:
      LoadRewardedAd();
      StartCooldown();
      RewardedVideoClosedEvent.Emit();
      break;
    case AdEvent::DisplayFailed:
      LoadRewardedAd();
      RewardedVideoClosedEvent.Emit();
      break;
    default:
      break;
  }
}

void AdvertisementManager::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                const std::optional<AdInfo>& info) {
  AdRevenueReport::OfMediation(adUnitId, info);
}

void AdvertisementManager::GrantEarnedRewards() {
  // The list is emptied before the first grant runs, so a reward added meanwhile goes into a fresh
  // list and not into the one being walked. If two rewards are waiting, the first timer grants
  // both and the second finds nothing.
  for (const Action& grant : std::exchange(earnedRewards_, {})) {
    Call(grant);
    Call(RewardedVideoSucessfulExtraEvent);
    SerializeEventHandler::SaveData();
  }
}

void AdvertisementManager::StartCooldown() {
  forceAdsCountdown = std::max(RemoteConfig::configTimeShowads, 0);
  // Without the stop, two routines would each subtract one per second, and a cooldown of 30
  // seconds would pass in about 15.
  cooldown_.Stop();
  cooldown_ = StartRoutine(CountDown());
}

Routine AdvertisementManager::CountDown() {
  // Waits before it subtracts, so a start value of 3 lasts three seconds. From 0 it ends at -1
  // after one second, which the test for > 0 in ShowInterstitial treats like 0.
  do {
    co_await Seconds(1);
  } while (--forceAdsCountdown > 0);
}

// Both parameters are taken by value because the coroutine outlives the call; its frame keeps the
// copies until the wait is over.
Routine AdvertisementManager::AfterRealSeconds(float seconds, Action action) {
  co_await RealSeconds(seconds);
  action();
}

}  // namespace tavik
