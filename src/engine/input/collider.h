#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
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

/// The enabled colliders as the world stands, each with its camera, placing and sorting found once, for
/// many rays in one frame. It answers as `Raycast` does. Do not keep one beyond the frame.
class ColliderSnapshot {
 public:
  ColliderSnapshot();

  std::vector<RaycastHit> Hits(Vec2 screenPoint) const;
  /// The first of `Hits`, or null.
  Collider* Nearest(Vec2 screenPoint) const;

 private:
  struct Placed {
    Collider* collider = nullptr;
    Rect view;               // of its camera, in the world
    glm::mat2 fromWorld{1};  // the inverse of its plane's axes
    Vec2 origin{0};          // of its plane, in the world
    Sorting sorting;         // of its node's drawables
  };
  struct Hit {
    const Placed* placed = nullptr;
    Vec3 point{0};
  };

  /// Where the ray through a screen point meets the collider, if it does.
  static std::optional<Hit> HitOn(const Placed& placed, Vec2 screenPoint);
  /// Nearer the eye; at equal depth, drawn later.
  static bool IsNearer(const Hit& a, const Hit& b);

  std::vector<Placed> colliders_;
};

/// The camera of the canvas above a node, else the main camera; null when there is neither.
Camera* CameraOf(const Node& node);

/// Where the line of sight through a point of the world meets a node's plane, in the node's space. A plane
/// that is seen edge-on, or scaled to nothing, is never met.
std::optional<Vec2> PointOnPlane(const Mat4& nodeToWorld, Vec2 worldPoint);

/// What takes a point of the world onto a node's plane, less the plane's origin; none when it is never met.
std::optional<glm::mat2> PlaneFromWorld(const Mat4& nodeToWorld);

/// The same for a screen point, seen through the node's camera.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace tavik
