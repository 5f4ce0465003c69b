#pragma once

#include "engine/scene/node.h"

namespace tavik {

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
