#pragma once

#include "core/ui/ui_utility.h"

namespace tavik {

/// Grows the picture of its node, keeping its shape, until it covers the whole canvas.
class BackgroundFitCamera : public Component {
 public:
  Ref<CanvasScaler> canvasScaler;

  /// Call it again after the picture has changed.
  void Execute();
  void Execute(Vec2 screen);

  void Start() override { Execute(); }
};

}  // namespace tavik
