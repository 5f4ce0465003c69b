#pragma once

#include <memory>

#include "core/utility/singleton.h"
#include "platform/services/ads.h"

namespace tavik {

/// The 300 x 250 banner that shows under popups and panels.
class AppBannerRectangleAdManager : public PersistentSingleton<AppBannerRectangleAdManager> {
 public:
  bool bannerShowed = false;

  /// Loads the banner if the player may see it, and keeps it hidden.
  void LoadAndShowBanner();

  /// The call that finds no banner only loads one.
  void ShowBannerRectangle();
  void HideBannerRectangle();

  void CreateBannerView();
  void DestroyBannerView();
  static AdRequest AdRequestBuild() { return {}; }
  static bool IsCollapsibleBanner(const AdRequest& request) { return request.extras.contains("collapsible"); }

 private:
  void OnAdEvent(AdEvent event, const std::string& error);

  static inline std::string AD_BANNER_ID;
  std::shared_ptr<NetworkAd> bannerView;
};

}  // namespace tavik
