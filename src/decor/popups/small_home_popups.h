#pragma once

#include <vector>

#include "core/popups/popup_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The back key's question on the home: quit the game?
class PopupQuit : public AnimatedPopup {
 public:
  void QuitGame();
};

/// The maker's page on a social network.
class PopupLikeFanpage : public AnimatedPopup {
 public:
  void Show() override { PopIn(); }
  void OpenFanpage();
  /// Whether an app with this package id is installed; a desktop has none of a phone's apps.
  static bool checkPackageAppIsPresent(const std::string& packageId);
};

/// Too few flowers for an item: play the next level at once, or see the pre-level popup.
class PopupRequireChallenge : public AnimatedPopup {
 public:
  void GoGameScene();
  void GetMoreChallenges();
};

/// How many stars the current star chest needs.
class UiPopupStarChest : public AnimatedPopup {
 public:
  Ref<Text> desTxt;
  int currentStarRequire = 0;

  void Show() override;
  void Claim();
};

/// Stars to rate the game; four or five lead to its store page.
class PopupRate : public AnimatedPopup {
 public:
  static constexpr float kThanksDelay = 0.5f;

  std::vector<Ref<Image>> stars;
  const Sprite* starInactive = nullptr;
  const Sprite* starActive = nullptr;
  Ref<Button> rateButton;
  Ref<Button> noButton;
  int indexStar = -1;

  void Show() override;
  void StarClick(int index);
  void RateClick();
  void ResetStar();
  /// Its own close control: the only close that it allows.
  void Close();
  using AnimatedPopup::Close;

 protected:
  void OnShown() override {}
};

}  // namespace tavik
