#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/render/draw_order.h"

namespace tavik {

/// What lies on top at a screen point: a graphic that takes presses, else the nearest collider.
struct Pick {
  Node* node = nullptr;
  bool isGraphic = false;
  bool interactable = false;

  /// The node whose handlers get a gesture that starts here, or null.
  Node* Receiver(Gesture gesture) const;
};

/// Something that a tap would reach, and a screen point at which it does.
struct TapTarget {
  Node* node = nullptr;
  Vec2 point{0};
};

/// Finds what the pointer meets in the world as it stands. Do not keep one beyond the frame.
class Picker {
 public:
  Picker();

  Pick At(Vec2 screenPoint) const;

  /// Every collider and every responsive handler of presses that a tap would reach now.
  std::vector<TapTarget> Targets() const;

  /// A screen point at which a tap lands on `node` or below it.
  std::optional<Vec2> PointThatHits(const Node& node) const;

 private:
  std::vector<DrawItem> graphics_;  // Those that take presses, front to back.
};

/// The enabled handlers of a gesture on one node.
std::vector<PointerHandler*> HandlersOn(const Node& node, Gesture gesture);

}  // namespace tavik
