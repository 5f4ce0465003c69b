#pragma once

#include "engine/scene/component.h"
#include "platform/services/remote_config.h"

namespace tavik {

/// Rules that can be changed without a release. Each field is named after its key, and holds its default
/// until the published values have arrived. A fetch needs no scene, so it outlasts the one that began it.
class RemoteConfig : public Component {
 public:
  static inline int config_lv_start_fullad = 1;  // the first level with interstitials
  static inline float config_blur_theme = 0;
  static inline int config_backtohome = 0;   // when not 0, every fifth win leads home
  static inline int configTimeShowads = 60;  // seconds between ads
  static inline bool isShowingDoubleAds = true;
  static inline float countDown_15s_interstitial_ads = 15;  // whole seconds
  static inline int random_show_openAd_after_wingame = 1;
  static inline int QRT_level_Show_BannerRectangle = 10;
  static inline int QRT_level_Show_Interstitial_15s = 10;
  static inline int QRT_level_Show_OpenAds = 10;
  static inline bool ads_display = true;

  static inline bool isInitialized = false;  // the service has the defaults

  /// Hands the service the defaults, then fetches.
  static void InitializeRemoteServices();
  static void FetchDataAsync();

  /// Logs the outcome, and activates and copies the values if the fetch succeeded.
  static void FetchComplete(RemoteConfigService::FetchTask fetchTask);

  /// Copies the service's active values into the fields.
  static void GetData();

  /// A debug button: logs the keys that the service knows.
  static void ShowKeys();
};

/// Starts `RemoteConfig` once the platform has found its remote services usable.
class RemoteServicesInit : public Component {
 public:
  void Start() override;
};

}  // namespace tavik
