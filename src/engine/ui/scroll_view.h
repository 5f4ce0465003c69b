#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace tavik {

/// Moves its `content` about inside its own node's rectangle, the viewport, by drags and the mouse wheel.
/// A flung content glides on and slows down. Lengths are in the viewport's units.
class ScrollView : public PointerHandler {
 public:
  /// Elastic ends may be pulled past and spring back; clamped ones stop the content.
  enum class Ends { Clamped, Elastic };

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  Ends ends = Ends::Clamped;

  /// Roughly how long an elastic end takes to spring back, in seconds.
  float elasticity = 0.1f;

  bool inertia = true;
  /// The share of its speed that a gliding content keeps after a second.
  float decelerationRate = 0.135f;

  /// How far one notch of the wheel moves the content.
  float wheelStep = 60;

  /// Raised with the normalized position whenever the content has moved.
  Signal<Vec2> onValueChanged;

  /// 0 at the left and bottom ends, 1 at the right and top; beyond while an elastic end is pulled.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0); }
  bool IsDragging() const { return dragging_; }

  /// Where the content lies in the viewport.
  Rect ContentBounds() const;

  bool Handles(Gesture gesture) const override {
    return gesture == Gesture::Drag || gesture == Gesture::Wheel;
  }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;

 protected:
  /// Moves the content so that its bottom left corner lies at `corner`, and tells the listeners.
  void PlaceContent(Vec2 corner);

  /// How far the content must move to be back within its ends.
  Vec2 Overshoot(Vec2 corner) const;

  /// Only the axes that scroll.
  Vec2 Masked(Vec2 offset) const { return {horizontal ? offset.x : 0, vertical ? offset.y : 0}; }

  /// The glide and the spring back, for a frame of `seconds`.
  void Settle(float seconds);

 private:
  std::optional<Vec2> PointerInViewport(Vec2 screenPoint) const;
  Vec2 RubberBand(Vec2 corner) const;
  void CancelGlideOnPress();

  Vec2 velocity_{0};
  Vec2 dragStartPointer_{0};
  Vec2 dragStartCorner_{0};
  Vec2 lastCorner_{0};
  bool dragging_ = false;
};

}  // namespace tavik
