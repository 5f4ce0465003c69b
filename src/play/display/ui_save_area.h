#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tavik {

/// The save-slot panel, which slides in from the right edge during the deal of a level that has the slot.
class UI_SaveArea : public Component {
 public:
  static constexpr float kHiddenX = 500;
  static constexpr float kShownX = 280;
  static constexpr float kSlideTime = 0.5f;

  /// Prepared by `Initialize`; the deal plays it, and completes it when the player taps.
  Tween ani;

  void Initialize();
  void ResetData() { node().SetActive(false); }
};

/// Slides the play screen's top and bottom bars in each time it is enabled.
class UI_PlaySceneAni : public Component {
 public:
  static constexpr float kShowDelay = 0.2f;
  static constexpr float kSlideDistance = 300;
  static constexpr float kSlideTime = 0.8f;
  static constexpr float kSlideDelay = 0.3f;

  Ref<Node> top;
  Ref<Node> bottom;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void SlideIn();

  float topY = 0;
  float bottomY = 0;
};

}  // namespace tavik
