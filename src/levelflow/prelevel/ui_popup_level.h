#pragma once

#include <array>
#include <string>

#include "core/popups/popup_animation.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/pre_level_choice.h"

namespace tavik {

/// The popup before every level: the next level's title, stars and target, three boosters to start with,
/// Play, Play with a video for seven more hand cards, and close.
class UiPopupLevel : public AnimatedPopup {
 public:
  /// The boosters chosen for the next level (slot i is tool i + 3) and the seven extra hand cards. The card
  /// game reads them at the start of every level, replays included; nothing resets them after use.
  static inline std::array<bool, 3>& isUseLevelTool = PreLevelChoice::isUseLevelTool;
  static inline bool& extraCard = PreLevelChoice::extraCard;

  struct Slot {
    Ref<Image> toolImage;
    Ref<Node> mark;
    Ref<Node> count;
    Ref<Text> countText;
    Ref<Node> countSlot;
    Ref<Node> toolAdd;
    Ref<Node> lock;
  };

  Ref<Text> levelText;
  std::array<Ref<Node>, 3> star;
  Ref<Text> scoreText;
  std::array<Slot, 3> slots;
  Ref<Node> playWithAdsBtn;
  Ref<Image> playButton;
  const Sprite* normalLevelSprite = nullptr;
  const Sprite* hardLevelSprite = nullptr;
  Ref<Node> x2Obj;
  std::string nameforTracking = "UIpopupLevel";

  /// Runs again whenever a store that was opened over it closes.
  void Show() override;
  void OnDestroy() override;

  void OnEnter();
  void GetData();
  void UnLockTool();
  void ShowLevel();
  void ShowStar();
  void ShowScore();
  void ShowTool(int toolIndex);
  void ShowAllTool();
  void GetButton();

  // The buttons.
  void UseTool(int toolIndex);
  void Play();
  void PlayWithAds();
  void CloseBtnPress();

  // For developers: unlock the three boosters, or add ten units of one.
  void Testunlock();
  void unlock3() { AddTestUnits(0); }
  void unlock4() { AddTestUnits(1); }
  void unlock5() { AddTestUnits(2); }

 protected:
  /// The gate opens with the fade, before the pop-in ends.
  void OnShown() override {}

 private:
  void PlayMarkIn(Node& mark);
  static void SpendChosenBoosters();
  void AddTestUnits(int slot);

  bool subscribed_ = false;
};

}  // namespace tavik
