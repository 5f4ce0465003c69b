#pragma once

#include <memory>

#include "core/utility/singleton.h"
#include "platform/services/ads.h"

namespace tavik {

/// Loads and shows the second ad service's interstitial.
class AppInterstitialAdManager_Second_For_Play
    : public PersistentSingleton<AppInterstitialAdManager_Second_For_Play> {
 public:
  void LoadAd();

  /// `OnClose` runs once, whether or not an ad is shown.
  void ShowInterstitial(Action OnClose, Action SuccessEvent = {}, Action FailEvent = {});
  void DestroyAd();
  void LogResponseInfo() const;

 private:
  void OnAdEvent(AdEvent event, const std::string& error);

  static inline std::string AD_BANNER_ID;
  std::shared_ptr<NetworkAd> _interstitialAd;
  Action onClose_;
  Action onSuccess_;
  Action onFail_;
};

enum class STATE_15s_AD { None, SceneGamePlay, SceneStartGame, SceneHomeDesign };

/// Asks for that interstitial when the player has been idle for a while.
class Interstitial_AdManager_For_15s : public PersistentSingleton<Interstitial_AdManager_For_15s> {
 public:
  float inactivityTime = 0;
  float timer = 0;

  /// The scenes set it. Nothing is asked for while it is `None`.
  STATE_15s_AD state_15s_Ad = STATE_15s_AD::None;

  void ResetTimer() { timer = 0; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
};

}  // namespace tavik
