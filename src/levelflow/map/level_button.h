#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavik {

/// One level on the map: its number in digit sprites, its lock, whether it is hard, and its stars.
class LevelButton : public Component {
 public:
  int index = 0;  ///< The level; 0 for a button that stands for no level.
  Ref<Image> buttonImage;
  Ref<Button> button;

  /// Locked and open, for a normal level and then for a hard one.
  std::array<const Sprite*, 4> buttonSprite{};
  std::vector<Ref<Image>> numImage;
  std::array<const Sprite*, 10> numSprite{};
  std::array<const Sprite*, 10> numSpriteUnLock{};
  float width = 30;
  std::array<Ref<Node>, 3> star;
  bool canClick = false;
  bool isHardLevel = false;

  void OnCreate() override;

  void ShowStatus();
  void EnterLevel();
  void EnterLevelWithoutSound();
};

}  // namespace tavik
