#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tavik {

/// Slides a UI element between where it was built and a place beyond the screen's edge.
class UIEdgeSnapPosition {
 public:
  /// For each axis, a non-zero offset times the element's size is the hidden coordinate itself.
  UIEdgeSnapPosition(Node& target, Vec2 offset);

  void SetPositionVisibility(bool flag);
  Tween Show(float duration, float delay, bool doKill);
  Tween Hide(float duration, float delay, bool doKill);

  Vec2 ShowPosition() const { return showPosition_; }
  Vec2 HidePosition() const { return hidePosition_; }

 private:
  Tween SlideTo(Vec2 position, float duration, float delay, bool doKill);

  Ref<Node> target_;
  Vec2 showPosition_;
  Vec2 hidePosition_;
};

}  // namespace tavik
