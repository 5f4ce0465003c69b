#pragma once

#include "engine/scene/node.h"

namespace tavik {

enum class Gesture { Press, Drag, Wheel };

/// In screen points.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};    ///< Since the last drag event.
  float wheel = 0;  ///< Notches, positive away from the player.
};

/// Hears of the pointer on the graphics and colliders of its node and below it. Each gesture goes to the
/// nearest node that has an enabled handler for it.
class PointerHandler : public Component {
 public:
  virtual bool Handles(Gesture gesture) const { return gesture == Gesture::Press; }

  /// False while it takes presses without acting on them.
  virtual bool IsResponsive() const { return true; }

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when the press is cancelled, or taken over by a drag on another node.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After a release over the node that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace tavik
