/*
 * Keeps one app-open ad loaded and shows it when the gates allow. The callback of the ad network's
 * initialisation makes the first load and also starts the rectangle banner and the inactivity
 * interstitial, which use the same network. A loading ad sits in loadingAd_ and moves to appOpenAd
 * on Loaded; closing it or failing to show it loads the next. The show requests for launch,
 * foreground and home add their own conditions and meet in ShowIfAllowed.
 */
#include "services/ads/app_open_ad_manager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/settings.h"
#include "platform/services/services.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ad_rules.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/inactivity_interstitial.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

constexpr double kHoursAnAdKeeps = 4;

}  // namespace

void AppOpenAdManager::OnCreate() {
  PersistentSingleton::OnCreate();
  if (IsDuplicate()) return;

  AD_UNIT_ID = Settings::Text("ads.appOpenUnit");
  CurrentServices().adNetwork->Initialize(Guard([this] { OnSdkInitialized(); }));
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
  // Until the network is initialised there is no ad to show, so changes of state before that are
  // dropped.
  if (sdkReady_) OnAppStateChanged(!paused);
}

void AppOpenAdManager::ShowAppOpenAd(const std::string& Position) {
  if (RemoteConfig::isShowingDoubleAds) ShowIfAllowed(Position);
}

void AppOpenAdManager::ShowAppOpenAd_OnlyFirtGame(const std::string& Position) {
  if (isFirstOpen) ShowIfAllowed(Position);
}

void AppOpenAdManager::ShowAfterReturnHome() {
  AdvertisementManager& ads = AdvertisementManager::Instance();
  const int returns = ads.random_show_openAd_after_wingame;
  const int every = RemoteConfig::random_show_openAd_after_wingame;
  // With every = 3, returns 1 and 2 leave here and return 3 goes on. The test for 0 avoids a
  // remainder by zero; the count itself must then be 0.
  if (!ads.isBackHome_WhenGamePlay || (every == 0 ? returns : returns % every) != 0) return;

  spdlog::error("Show open ad After win game");
  ShowAppOpenAd("Show_OpenAd_After_WinGame");
  // Starts the count again even if ShowAppOpenAd showed nothing.
  ads.random_show_openAd_after_wingame = 0;
  ads.isBackHome_WhenGamePlay = false;
}

void AppOpenAdManager::LoadAppOpenAd() {
  appOpenAd.reset();
  AdNetwork& network = *CurrentServices().adNetwork;
  network.SetTestDevice(Settings::Text("ads.testDevice"));

  loadingAd_ = network.CreateAd(AdFormat::AppOpen, AD_UNIT_ID);
  loadingAd_->onEvent = Guard(std::bind_front(&AppOpenAdManager::OnAdEvent, this));
  // The reference to the ad stays valid after Loaded, because moving the shared pointer hands over
  // ownership and leaves the ad at its address. The unit id is copied into the handler.
  loadingAd_->onPaid =
      std::bind_front(AdRevenueReport::OfNetworkAd, AdFormat::AppOpen, std::cref(*loadingAd_), AD_UNIT_ID);
  loadingAd_->Load({});
}

bool AppOpenAdManager::IsAdAvailable() const {
  return appOpenAd && isLoaded && (DateTime::UtcNow() - loadTime).TotalHours() < kHoursAnAdKeeps;
}

void AppOpenAdManager::OnAppStateChanged(bool foreground) {
  spdlog::info("App State changed to : {}", foreground ? "Foreground" : "Background");
  if (foreground) ShowAppOpenAd("OnAppStateChanged");
}

void AppOpenAdManager::OnSdkInitialized() {
  LoadAppOpenAd();
  sdkReady_ = true;
  AppBannerRectangleAdManager::Instance().LoadAndShowBanner();
  AppInterstitialAdManager_Second_For_Play::Instance().LoadAd();
}

void AppOpenAdManager::OnAdEvent(AdEvent event, const std::string& error) {
  switch (event) {
    case AdEvent::LoadFailed:
      return spdlog::error("app open ad failed to load an ad with error : {}", error);
    case AdEvent::Loaded:
      appOpenAd = std::move(loadingAd_);
      spdlog::info("App open ad loaded with response : {}", appOpenAd->ResponseInfo());
      loadTime = DateTime::UtcNow();
      isLoaded = true;
      // IsAdAvailable reads the three members set above, so they must come first. isFirstOpen is
      // cleared whether or not the ad was shown, so only the first successful load tries it by
      // itself.
      ShowAppOpenAd_OnlyFirtGame("StartGame");
      isFirstOpen = false;
      return;
    case AdEvent::Impression:
      return spdlog::info("App open ad recorded an impression.");
    case AdEvent::Clicked:
      return spdlog::info("App open ad was clicked.");
    case AdEvent::Displayed:
      return spdlog::info("App open ad full screen content opened.");
    case AdEvent::Closed:
      spdlog::info("App open ad full screen content closed.");
      return LoadAppOpenAd();
    case AdEvent::DisplayFailed:
      spdlog::error("App open ad failed to open full screen content with error : {}", error);
      return LoadAppOpenAd();
    default:
      return;
  }
}

void AppOpenAdManager::ShowIfAllowed(const std::string& position) {
  if (!IsAdAvailable() || !AreAdsAllowedFrom(RemoteConfig::QRT_level_Show_OpenAds)) return;

  if (appOpenAd->CanShow()) {
    spdlog::info("Showing app open ad.{}", position);
    appOpenAd->Show();
    ReportAdPosition("Open:", position);
  } else {
    spdlog::error("App open ad is not ready yet.");
    LoadAppOpenAd();
  }
}

}  // namespace tavik
