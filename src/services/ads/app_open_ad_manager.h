#pragma once

#include <memory>
#include <string>

#include "core/utility/singleton.h"
#include "engine/base/date_time.h"
#include "platform/services/ads.h"

namespace tavik {

/// Starts the second ad service, and shows its app-open ad: at launch, on a return to the foreground, and at
/// home after a level.
class AppOpenAdManager : public PersistentSingleton<AppOpenAdManager> {
 public:
  void ShowAppOpenAd(const std::string& Position);
  void ShowAppOpenAd_OnlyFirtGame(const std::string& Position);

  /// The home scene calls this when it starts. It tries the ad on every n-th return from a level.
  void ShowAfterReturnHome();

  void LoadAppOpenAd();

  /// Loaded, and less than four hours old.
  bool IsAdAvailable() const;
  void OnAppStateChanged(bool foreground);

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnSdkInitialized();
  void OnAdEvent(AdEvent event, const std::string& error);
  void ShowIfAllowed(const std::string& position);

  static inline std::string AD_UNIT_ID;
  std::shared_ptr<NetworkAd> appOpenAd;
  std::shared_ptr<NetworkAd> loadingAd_;
  DateTime loadTime = DateTime::UtcNow();
  bool isLoaded = false;
  bool isFirstOpen = true;
  bool sdkReady_ = false;
};

/// The home scene's part in the app-open rule: when it starts, it tries the ad after a level.
class AppOpenAdAtHome : public Component {
 public:
  void Start() override { AppOpenAdManager::Instance().ShowAfterReturnHome(); }
};

}  // namespace tavik
