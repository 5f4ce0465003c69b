#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace tavik {

/// A number drawn with digit pictures, centred on its node, with a glow behind it.
class Num_ShowScore : public Component {
 public:
  /// Digit renderers, left to right.
  std::vector<Ref<SpriteRenderer>> image;
  std::array<const Sprite*, 10> sprite{};
  /// The distance between digit centres.
  float width = 1;
  Ref<SpriteRenderer> lightSprite;

  void ShowScore(int value, bool showLight);
  /// Fades the digits out over `time`, after `delay`.
  void FadeDigits(float delay, float time);
  void HideDigits();

  /// Where digit `index` of `digitCount` lies, in units of `width`.
  static float DigitX(int index, int digitCount);
};

}  // namespace tavik
