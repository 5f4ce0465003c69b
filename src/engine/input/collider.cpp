#include "engine/input/collider.h"

#include <algorithm>

#include "engine/base/polygon.h"
#include "engine/render/canvas.h"

namespace tavik {
namespace {

constexpr float kSmallestArea = 1e-12f;

std::vector<Ref<Collider>> enabledColliders;

Sorting SortingOf(const RaycastHit& hit) {
  const auto* drawable = hit.collider->node().GetInChildren<Drawable>();
  return drawable ? drawable->sorting : Sorting();
}

bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
  return a.point.z != b.point.z ? a.point.z < b.point.z : SortingOf(a) > SortingOf(b);
}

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
  std::vector<RaycastHit> hits;
  if (!Rect{Vec2(0), kScreenSize}.Contains(screenPoint)) return hits;

  for (Collider* collider : Collider::All()) {
    const std::optional<Vec2> local = ScreenToLocal(collider->node(), screenPoint);
    if (local && collider->Contains(*local))
      hits.push_back({collider, collider->node().ToWorld({*local, 0})});
  }
  std::ranges::reverse(hits);  // Of two that are alike, the later lies on top.
  std::ranges::stable_sort(hits, IsNearer);
  return hits;
}

Camera* CameraOf(const Node& node) {
  const auto* canvas = node.GetInParents<Canvas>();
  return canvas ? canvas->GetCamera() : Camera::Main();
}

std::optional<Vec2> PointOnPlane(const Mat4& nodeToWorld, Vec2 worldPoint) {
  const glm::mat2 axes(nodeToWorld);
  if (std::abs(glm::determinant(axes)) < kSmallestArea) return std::nullopt;
  return glm::inverse(axes) * (worldPoint - Vec2(nodeToWorld[3]));
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Camera* camera = CameraOf(node);
  if (!camera) return std::nullopt;
  return PointOnPlane(node.WorldMatrix(), camera->ScreenToWorld(screenPoint));
}

}  // namespace tavik
