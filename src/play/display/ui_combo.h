#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tavik {

/// The combo counter: its panel slides in from a combo of 3, burns from 5, and praises every fifth combo
/// from 10 to 45. The combo bonus itself is the level controller's.
class UI_Combo : public Component {
 public:
  static constexpr int kShownFrom = 3;
  static constexpr int kFireFrom = 5;
  /// The counter has two digits and stops at this value.
  static constexpr int kMostShown = 99;

  Ref<Node> comboGo;
  std::vector<Ref<Node>> fireGo;
  Vec3 showPos{150, 420, 0};
  Vec3 hidePos{600, 420, 0};
  std::array<Ref<Image>, 2> numImage;
  std::array<const Sprite*, 10> numSprite{};
  Ref<Image> congratulateImage;
  Ref<Image> congratulateLightImage;
  /// For the combos 10, 15, 20, 25, 30, 35, 40 and 45.
  std::array<const Sprite*, 8> congratulateSprite{};

  void ShowCombo(int comboValue, bool canBonus);
  void ShowComboValue(int comboValue);
  void ShowCongratulate(int comboValue);
  void ResetData() { ShowCombo(0, false); }

  /// The praise index of a combo value, or -1 when it brings no praise.
  static int PraiseIndex(int comboValue);

 private:
  void SlidePanel(int comboValue);
};

}  // namespace tavik
