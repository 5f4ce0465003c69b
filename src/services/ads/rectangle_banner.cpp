/*
 * Prepares the rectangle banner hidden and afterwards only switches its visibility.
 * LoadAndShowBanner creates the view, attaches its handlers and loads it; ShowBannerRectangle and
 * HideBannerRectangle call it when no view exists yet. bannerShowed records that the banner is on
 * screen and stops repeated shows. Ad events are only logged.
 */
#include "services/ads/rectangle_banner.h"

#include <spdlog/spdlog.h>

#include "core/player/model.h"
#include "engine/assets/settings.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ad_rules.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/internet_tracking.h"
#include "services/analytics/crash_guard.h"

namespace tavik {

void AppBannerRectangleAdManager::LoadAndShowBanner() {
  // AreAdsAllowedFrom reads the player data, so the model must be loaded before its answer counts.
  if (!Model::Instance().isLoaded || !AreAdsAllowedFrom(RemoteConfig::QRT_level_Show_BannerRectangle)) return;

  ReportingCrashes("LoadAndShowBanner_Rectangle", [this] {
    CreateBannerView();
    bannerView->onEvent = Guard(std::bind_front(&AppBannerRectangleAdManager::OnAdEvent, this));
    bannerView->onPaid = std::bind_front(AdRevenueReport::OfNetworkAd, AdFormat::Rectangle,
                                         std::cref(*bannerView), AD_BANNER_ID);

    AdRequest request = AdRequestBuild();
    request.extras["collapsible"] = "bottom";
    bannerView->Load(request);
    // Despite the function's name, the banner stays hidden until ShowBannerRectangle is called.
    bannerView->Hide();
  });
}

void AppBannerRectangleAdManager::ShowBannerRectangle() {
  // The master switch may arrive after the banner was made.
  if (PlayerData::current.noAds || !RemoteConfig::ads_display || bannerShowed) return;

  ReportingCrashes("ShowBannerRectangle", [this] {
    // This call only loads: the view is left hidden and bannerShowed stays false, so a later call
    // can show it.
    if (!bannerView) return LoadAndShowBanner();

    bannerShowed = true;
    bannerView->Show();
    // The bottom banner gives way only when the probe has reached the internet; otherwise it is
    // left as it is.
    if (InternetTracking::Instance && InternetTracking::Instance->InternetConnected) {
      AdvertisementManager::Instance().HideBanner();
    }
  });
}

void AppBannerRectangleAdManager::HideBannerRectangle() {
  ReportingCrashes("HideBannerRectangle", [this] {
    if (!bannerView) LoadAndShowBanner();
    bannerShowed = false;
    // Checked again because LoadAndShowBanner may return without a view when its gates are closed.
    if (bannerView) bannerView->Hide();
  });
}

void AppBannerRectangleAdManager::CreateBannerView() {
  DestroyBannerView();
  AD_BANNER_ID = Settings::Text("ads.rectangleUnit");
  bannerView = CurrentServices().adNetwork->CreateAd(AdFormat::Rectangle, AD_BANNER_ID);
}

void AppBannerRectangleAdManager::DestroyBannerView() {
  if (!bannerView) return;
  spdlog::info("Destroying banner view.");
  bannerView.reset();
}

void AppBannerRectangleAdManager::OnAdEvent(AdEvent event, const std::string& error) {
  switch (event) {
    case AdEvent::Loaded:
      return spdlog::info("Banner view loaded an ad with response : {}", bannerView->ResponseInfo());
    case AdEvent::LoadFailed:
      return spdlog::error("Banner view failed to load an ad with error : {}", error);
    case AdEvent::Impression:
      return spdlog::info("Banner view recorded an impression.");
    case AdEvent::Clicked:
      return spdlog::info("Banner view was clicked.");
    case AdEvent::Displayed:
      return spdlog::info("Banner view full screen content opened.");
    case AdEvent::Closed:
      return spdlog::info("Banner view full screen content closed.");
    default:
      return;
  }
}

}  // namespace tavik
