#pragma once

#include "engine/ui/graphic.h"

namespace tavik {
class Camera;
}

namespace tavik::Brisolt::UIExtensions {

/// A dark cover over its rectangle with a hole where its target lies, which follows the target. Presses
/// in the hole go through to the target; the rest of the cover takes them. Without a target it shows
/// nothing and takes nothing.
class HighLightMask : public Graphic {
 public:
  HighLightMask() { raycastTarget = true; }

  /// Sees the target, for finding where it lies on this cover.
  Ref<Camera> uiCamera;
  Ref<Node> targetRectTransform;

  bool IsValid() const { return _isValid; }
  /// The hole, in the node's space.
  Rect Hole() const { return Rect::Around(_targetCenter, _targetSize); }

  void Update() override;
  bool Hit(Vec2 localPoint) const override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  bool TargetIsShown() const;

  Vec3 _targetPosition{0};
  Vec2 _targetCenter{0};
  Vec2 _targetSize{0};
  bool _isValid = false;
};

}  // namespace tavik::Brisolt::UIExtensions
