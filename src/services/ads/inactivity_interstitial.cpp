/*
 * Shows the ad network's interstitial after a spell without input. The timer class adds up fixed
 * steps, goes back to zero on input and, at the limit, asks the ad class to show. The ad class
 * holds one ad at a time and keeps the caller's actions until the ad's events run them; after a
 * close it loads the next ad.
 */
#include "services/ads/inactivity_interstitial.h"

#include <spdlog/spdlog.h>

#include "engine/assets/settings.h"
#include "engine/input/input.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ad_rules.h"
#include "services/analytics/crash_guard.h"

namespace tavik {

void AppInterstitialAdManager_Second_For_Play::LoadAd() {
  DestroyAd();
  spdlog::error("Loading interstitial ad for play.");

  AD_BANNER_ID = Settings::Text("ads.inactivityUnit");
  _interstitialAd = CurrentServices().adNetwork->CreateAd(AdFormat::Interstitial, AD_BANNER_ID);
  _interstitialAd->onEvent =
      Guard(std::bind_front(&AppInterstitialAdManager_Second_For_Play::OnAdEvent, this));
  _interstitialAd->onPaid = std::bind_front(AdRevenueReport::OfNetworkAd, AdFormat::Interstitial,
                                            std::cref(*_interstitialAd), AD_BANNER_ID);
  _interstitialAd->Load({});
}

void AppInterstitialAdManager_Second_For_Play::ShowInterstitial(Action OnClose, Action SuccessEvent,
                                                                Action FailEvent) {
  ReportingCrashes("ShowInterstitial for play", [&] {
    // No ad is due for this player, so only OnClose runs; an ad that is merely not ready runs
    // FailEvent as well and starts a new load.
    if (!AreAdsAllowedFrom(RemoteConfig::QRT_level_Show_Interstitial_15s)) return Call(OnClose);

    if (!_interstitialAd || !_interstitialAd->CanShow()) {
      spdlog::error("Interstitial ad is not ready yet.");
      LoadAd();
      Call(FailEvent);
      return Call(OnClose);
    }

    _interstitialAd->Show();
    onClose_ = std::move(OnClose);
    onSuccess_ = std::move(SuccessEvent);
    onFail_ = std::move(FailEvent);
  });
}

void AppInterstitialAdManager_Second_For_Play::DestroyAd() {
  if (!_interstitialAd) return;
  spdlog::info("Destroying interstitial ad.");
  _interstitialAd.reset();
}

void AppInterstitialAdManager_Second_For_Play::LogResponseInfo() const {
  if (_interstitialAd) spdlog::info("{}", _interstitialAd->ResponseInfo());
}

void AppInterstitialAdManager_Second_For_Play::OnAdEvent(AdEvent event, const std::string& error) {
  switch (event) {
    case AdEvent::Loaded:
      return spdlog::info("Interstitial ad loaded with response : {}", _interstitialAd->ResponseInfo());
    case AdEvent::LoadFailed:
      // Clearing the pointer makes the next ShowInterstitial that passes the gates take the branch
      // that loads again.
      _interstitialAd.reset();
      if (error.empty())
        return spdlog::error("Unexpected error: Interstitial load event fired with null ad and null error.");
      return spdlog::error("Interstitial ad failed to load an ad with error : {}", error);
    case AdEvent::Impression:
      return spdlog::info("Interstitial ad recorded an impression.");
    case AdEvent::Clicked:
      return spdlog::info("Interstitial ad was clicked.");
    case AdEvent::Displayed:
      spdlog::error("Interstitial ad full screen content opened.");
      return CallOnce(onSuccess_);
    case AdEvent::Closed:
      spdlog::info("Interstitial ad full screen content closed.");
      CallOnce(onClose_);
      return LoadAd();
    case AdEvent::DisplayFailed:
      spdlog::error("Interstitial ad failed to open full screen content with error : {}", error);
      CallOnce(onFail_);
      return CallOnce(onClose_);
    default:
      return;
  }
}

void Interstitial_AdManager_For_15s::Start() {
  ResetTimer();
  // Copied once here; a remote value that changes later does not reach the timer.
  inactivityTime = RemoteConfig::countDown_15s_interstitial_ads;
}

// A frame may have no fixed step, so input is looked for in every frame.
void Interstitial_AdManager_For_15s::Update() {
  if (Input::AnyInput()) ResetTimer();
}

void Interstitial_AdManager_For_15s::FixedUpdate() {
  // While the game is covered the timer stands still and keeps its value.
  if (CurrentServices().host->IsGameCovered()) return;

  timer += Time::kFixedStep;
  // The time counts even in None: with a limit of 15, after 20 idle seconds in None the first step
  // in another state asks at once.
  if (timer < inactivityTime || state_15s_Ad == STATE_15s_AD::None) return;

  // Reset before asking, or the next uncovered step would ask again. The callback resets once
  // more, so the next wait begins when the ad ends.
  ResetTimer();
  AppInterstitialAdManager_Second_For_Play::Instance().ShowInterstitial(Guard([this] {
    spdlog::error("The inactivity interstitial is over.");
    ResetTimer();
  }));
}

}  // namespace tavik
