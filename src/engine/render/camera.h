#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace tavik {

class RenderTexture;

/// An orthographic view, centred on its node. It draws the canvases that name it; the main camera also draws
/// everything that lies under no canvas.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float halfHeight = 5;

  /// Cameras draw in rising order of depth.
  int depth = 0;
  bool isMain = false;

  /// Fills the view before anything is drawn.
  Color background = kClear;

  /// When set, the camera draws into this and not to the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  /// The scene's main camera, or null.
  static Camera* Main();

  /// The cameras that are switched on, in the order in which they draw.
  static std::vector<Camera*> Active();

  /// The part of the world that it sees.
  Rect View() const;

  // Screen points run over `kScreenSize` from the bottom left; viewport points over 0 to 1 on both axes.
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;
  Vec2 ScreenToViewport(Vec2 screenPoint) const { return screenPoint / kScreenSize; }
  Vec2 ViewportToScreen(Vec2 viewportPoint) const { return viewportPoint * kScreenSize; }
  Vec3 ViewportToWorld(Vec2 viewportPoint) const { return ScreenToWorld(ViewportToScreen(viewportPoint)); }
  Vec2 WorldToViewport(Vec3 worldPoint) const { return ScreenToViewport(WorldToScreen(worldPoint)); }
  float ScreenUnitsPerWorldUnit() const { return kScreenSize.y / (2 * halfHeight); }
};

}  // namespace tavik
