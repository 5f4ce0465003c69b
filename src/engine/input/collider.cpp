/*
 * Casts rays from screen points onto flat colliders, and works out where a line of sight meets a
 * node's plane. Colliders join a shared list when enabled and leave it when disabled. A snapshot
 * walks that list once and stores each collider's camera view and inverted plane, so that a ray
 * costs little more than a small matrix product and a shape test per collider. Hits are ranked by
 * world z, then by sorting, then by place in the list. Stored placings are not refreshed, so nodes
 * must not move between building a snapshot and asking it.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/polygon.h"
#include "engine/render/canvas.h"

namespace tavik {
namespace {

// The least area that a node's unit square may cover, seen along z, for its plane to be inverted.
// A scale of 0.001 both ways gives 1e-6 and passes; a plane turned edge-on gives about 0 and does
// not.
constexpr float kSmallestArea = 1e-12f;

// In order of enabling, which settles hits that are alike in depth and sorting. Entries can turn
// null, so readers test them.
std::vector<Ref<Collider>> enabledColliders;

/// What the colliders under one node share: the camera that shows them and where the node lies in the
/// world. Most colliders are cards under one parent, which a snapshot then looks up once.
struct Surroundings {
  Camera* camera = nullptr;
  Mat4 world{1};
};

// Keyed by parent, with null standing for the roots. Entries are not refreshed, so a cache must
// not outlive one pass over nodes that stand still.
class SurroundingsCache {
 public:
  /// Those of the node's parent, or of the root's.
  const Surroundings& Above(const Node& node) {
    const Node* parent = node.Parent();
    const auto found = known_.find(parent);
    if (found != known_.end()) return found->second;
    const Surroundings surroundings =
        parent ? Surroundings{CameraOf(*parent), parent->WorldMatrix()} : Surroundings{Camera::Main()};
    return known_.emplace(parent, surroundings).first->second;
  }

 private:
  std::unordered_map<const Node*, Surroundings> known_;
};

}  // namespace

std::vector<Collider*> Collider::All() {
  std::vector<Collider*> all;
  for (const Ref<Collider>& collider : enabledColliders) {
    if (collider) all.push_back(collider.Get());
  }
  return all;
}

void Collider::OnEnable() {
  enabledColliders.emplace_back(this);
}

void Collider::OnDisable() {
  std::erase_if(enabledColliders,
                [this](const Ref<Collider>& other) { return !other || other.Get() == this; });
}

bool PolygonCollider::Contains(Vec2 localPoint) const {
  return PolygonContains(points, localPoint);
}

Rect PolygonCollider::LocalBounds() const {
  if (points.empty()) return {};
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

std::vector<RaycastHit> Raycast(Vec2 screenPoint) {
  return ColliderSnapshot().Hits(screenPoint);
}

ColliderSnapshot::ColliderSnapshot() {
  SurroundingsCache surroundings;
  for (Collider* collider : Collider::All()) {
    const Node& node = collider->node();
    const Surroundings& above = surroundings.Above(node);
    // The cache answers for the parent, so a canvas on the collider's own node has to be looked
    // for here, and it wins.
    const Canvas* canvas = node.Get<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : above.camera;
    if (!camera) continue;
    const Mat4 toWorld = node.Parent() ? above.world * node.LocalMatrix() : node.LocalMatrix();
    const std::optional<glm::mat2> fromWorld = PlaneFromWorld(toWorld);
    if (!fromWorld) continue;
    const auto* drawable = node.GetInChildren<Drawable>();
    colliders_.push_back({.collider = collider,
                          .view = camera->View(),
                          .fromWorld = *fromWorld,
                          .origin = Vec2(toWorld[3]),
                          .sorting = drawable ? drawable->sorting : Sorting()});
  }
}

std::optional<ColliderSnapshot::Hit> ColliderSnapshot::HitOn(const Placed& placed, Vec2 screenPoint) {
  const Vec2 world = placed.view.At(screenPoint / kScreenSize);
  // Undoes the placing: with the origin at x = 3 and a scale of 2, world x = 5 becomes (5 - 3) / 2
  // = 1.
  const Vec2 local = placed.fromWorld * (world - placed.origin);
  if (!placed.collider->Contains(local)) return std::nullopt;
  return Hit{&placed, placed.collider->node().ToWorld({local, 0})};
}

bool ColliderSnapshot::IsNearer(const Hit& a, const Hit& b) {
  // Smaller z is nearer. Of two hits alike in depth and sorting, neither is nearer, and the tie
  // rules of Hits and Nearest rely on that.
  if (a.point.z != b.point.z) return a.point.z < b.point.z;
  return a.placed->sorting > b.placed->sorting;
}

std::vector<RaycastHit> ColliderSnapshot::Hits(Vec2 screenPoint) const {
  std::vector<Hit> hits;
  if (!Rect{Vec2(0), kScreenSize}.Contains(screenPoint)) return {};
  for (const Placed& placed : colliders_) {
    if (const auto hit = HitOn(placed, screenPoint)) hits.push_back(*hit);
  }
  std::ranges::reverse(hits);  // Of two that are alike, the later lies on top.
  std::ranges::stable_sort(hits, IsNearer);

  std::vector<RaycastHit> answer;
  answer.reserve(hits.size());
  for (const Hit& hit : hits) answer.push_back({hit.placed->collider, hit.point});
  return answer;
}

Collider* ColliderSnapshot::Nearest(Vec2 screenPoint) const {
  if (!Rect{Vec2(0), kScreenSize}.Contains(screenPoint)) return nullptr;
  // The last of those that none is nearer than, as the reversed stable sort of Hits puts it first.
  std::optional<Hit> nearest;
  for (const Placed& placed : colliders_) {
    const auto hit = HitOn(placed, screenPoint);
    // A tie replaces the earlier hit: with A and B alike, IsNearer(A, B) is false, so B, which was
    // enabled later, is kept.
    if (hit && (!nearest || !IsNearer(*nearest, *hit))) nearest = hit;
  }
  return nearest ? nearest->placed->collider : nullptr;
}

Camera* CameraOf(const Node& node) {
  const auto* canvas = node.GetInParents<Canvas>();
  return canvas ? canvas->GetCamera() : Camera::Main();
}

std::optional<Vec2> PointOnPlane(const Mat4& nodeToWorld, Vec2 worldPoint) {
  const std::optional<glm::mat2> fromWorld = PlaneFromWorld(nodeToWorld);
  if (!fromWorld) return std::nullopt;
  return *fromWorld * (worldPoint - Vec2(nodeToWorld[3]));
}

std::optional<glm::mat2> PlaneFromWorld(const Mat4& nodeToWorld) {
  const glm::mat2 axes(nodeToWorld);
  if (std::abs(glm::determinant(axes)) < kSmallestArea) return std::nullopt;
  return glm::inverse(axes);
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Camera* camera = CameraOf(node);
  if (!camera) return std::nullopt;
  return PointOnPlane(node.WorldMatrix(), camera->ScreenToWorld(screenPoint));
}

}  // namespace tavik
