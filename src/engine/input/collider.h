#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace tavik {

class Camera;

/// A flat shape in its node's space that rays from the screen hit while it is enabled.
class Collider : public Component {
 public:
  virtual bool Contains(Vec2 localPoint) const = 0;
  virtual Rect LocalBounds() const = 0;

  /// Those that are enabled, on active nodes.
  static std::vector<Collider*> All();

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = Vec2(1), Vec2 center = Vec2(0)) : size(size), center(center) {}

  Vec2 size;
  Vec2 center;

  bool Contains(Vec2 localPoint) const override { return LocalBounds().Contains(localPoint); }
  Rect LocalBounds() const override { return Rect::Around(center, size); }
};

class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

  std::vector<Vec2> points;

  bool Contains(Vec2 localPoint) const override;
  Rect LocalBounds() const override;
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};  ///< In the world.
};

/// The colliders under a screen point, nearest first; at equal depth, by the sorting of their nodes'
/// drawables. The UI does not stop this ray.
std::vector<RaycastHit> Raycast(Vec2 screenPoint);

/// The camera of the canvas above a node, else the main camera; null when there is neither.
Camera* CameraOf(const Node& node);

/// Where the line of sight through a point of the world meets a node's plane, in the node's space. A plane
/// that is seen edge-on, or scaled to nothing, is never met.
std::optional<Vec2> PointOnPlane(const Mat4& nodeToWorld, Vec2 worldPoint);

/// The same for a screen point, seen through the node's camera.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace tavik
