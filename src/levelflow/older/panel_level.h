#pragma once

#include <array>
#include <string>

#include "core/panels/panel_base.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The older pre-level window of the card scene, entered as `Level` or `HardLevel` for the level in
/// `DataManager::stage`: its title, stars, target score and the three pre-level boosters. Play needs one of
/// the older lives, spends the chosen boosters and starts the next level to win.
class PanelLevel : public PanelBase {
 public:
  Ref<Text> levelText;
  std::array<Ref<Node>, 3> star;
  Ref<Text> scoreText;
  Ref<Text> playText;
  std::array<Ref<Image>, 3> toolImage;
  std::array<Ref<Node>, 3> mark;
  std::array<Ref<Node>, 3> count;
  std::array<Ref<Text>, 3> countText;
  std::array<Ref<Node>, 3> countSlot;
  std::array<Ref<Node>, 3> toolAdd;
  std::array<Ref<Node>, 3> lock;

  /// Slot i chooses tool i + 3. Kept across entries and scene loads.
  static inline std::array<bool, 3> isUseLevelTool{};

  std::array<Ref<Image>, 3> toolSlotImage;
  std::array<const Sprite*, 2> toolSlotSprite{};  ///< Locked, unlocked.
  bool canPlay = false;
  std::string nameforTracking = "PanelLevel";

  void OnEnter() override;
  void OnExit() override;
  void OnResume() override;

  void Exit();
  void ShowLevel();
  void ShowStar();
  void ShowScore();
  void ShowTool(int toolIndex);
  void ShowAllTool();
  void UseTool(int toolIndex);
  void Play();
  void UnLockTool();
  Routine ShowUnLockAni(int index);

 private:
  void ShowParticles(bool shown);

  int unlockedTool_ = -1;
};

}  // namespace tavik
