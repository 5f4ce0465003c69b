#pragma once

#include "engine/input/pointer_handler.h"

namespace tavik {

/// Turns the pointer's moves into presses, clicks and drags, and hands them to the pointer handlers.
class PointerDispatcher {
 public:
  /// How far a press may wander, in screen units, before it becomes a drag.
  static constexpr float kDragThreshold = 14;

  /// Returns whether a graphic took the press.
  bool Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(Vec2 point, float notches);

  /// Ends the press without a click.
  void Cancel();

 private:
  void LetGo();

  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> dragged_;
  bool dragging_ = false;
};

}  // namespace tavik
