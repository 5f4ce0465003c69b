#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/input/collider.h"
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
  /// A graphic that takes presses, with what finding it under a point needs worked out once.
  struct Pressable {
    DrawItem item;
    Rect view;                           // of its camera, in the world
    std::optional<glm::mat2> fromWorld;  // the inverse of its plane's axes; none when seen edge-on
    Vec2 origin{0};                      // of its plane, in the world
    Rect reach;                          // in the world, a little beyond its rectangle
  };

  static Pressable Placed(DrawItem item);
  /// `At` for the whole pixels that probes try, each worked out once.
  const Pick& AtPixel(Vec2 screenPoint) const;
  /// The node above or at a pick's that takes presses, each worked out once.
  Node* PressReceiver(Node* node) const;
  const ColliderSnapshot& Colliders() const;

  std::vector<Pressable> graphics_;  // Front to back.
  mutable std::optional<ColliderSnapshot> colliders_;
  mutable std::unordered_map<std::uint64_t, Pick> picks_;
  mutable std::unordered_map<const Node*, Node*> receivers_;
};

/// The enabled handlers of a gesture on one node.
std::vector<PointerHandler*> HandlersOn(const Node& node, Gesture gesture);

}  // namespace tavik
