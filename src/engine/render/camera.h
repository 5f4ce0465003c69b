#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace tavik {

class RenderTexture;

/// An orthographic view, centred on its node. It draws the canvases that name it; the main camera also draws
/// everything that lies under no canvas.
class Camera : public Component {
 public:
  float halfHeight = 5;

  /// Cameras draw in rising order of depth.
  int depth = 0;
  bool isMain = false;

  /// When set, the camera draws into this and not to the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  /// The scene's main camera, or null.
  static Camera* Main();

  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;
  float ScreenUnitsPerWorldUnit() const { return kScreenSize.y / (2 * halfHeight); }
};

}  // namespace tavik
