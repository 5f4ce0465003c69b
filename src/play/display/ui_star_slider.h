#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace tavik {

/// The star bar. It works out the level's stars from the score and writes them to the level controller.
class UI_StarSlider : public Component {
 public:
  /// In the order of the thresholds.
  std::array<Ref<Node>, 3> star;
  std::array<Ref<Node>, 3> light;
  Ref<Image> slider;
  Ref<Node> sliderLight;
  Ref<Node> startPos;
  Ref<Node> endPos;

  /// The bar's share at which each star lights.
  static constexpr std::array kStarThresholds = {0.1f, 0.5f, 0.85f};

  /// The score as a share of the full bar, which ends at 10/3 of the target score. A target of 0 fills
  /// the bar.
  static float Ratio(float score, int targetScore);
  static int StarCount(float ratio);

  void Initialize();
  void ShowSlider(float currentSocre);
  void ShowStar(float fillAmount);
  void ResetData() { Initialize(); }

 private:
  void OnFillStep();
  void LightStar(int index);

  Tween fillTween;
};

}  // namespace tavik
