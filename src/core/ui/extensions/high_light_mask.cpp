/*
 * Covers its rectangle except for a hole that follows a target node. `Update` watches the target
 * and stores where it lies in this node's space; `BuildMesh` and `Hit` both take the hole from
 * those stored values, so picture and presses agree. `_isValid` remembers whether the target was
 * shown at the last update.
 */
#include "core/ui/extensions/high_light_mask.h"

#include "engine/input/collider.h"
#include "engine/render/camera.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

// Compared with a squared distance, so it stands for a move of 0.00001.
constexpr float kStill = 1e-10f;

bool Near(Vec3 a, Vec3 b) {
  return glm::dot(a - b, a - b) <= kStill;
}

bool Near(Vec2 a, Vec2 b) {
  return glm::dot(a - b, a - b) <= kStill;
}

}  // namespace

bool HighLightMask::TargetIsShown() const {
  return uiCamera && targetRectTransform && targetRectTransform->IsActiveInHierarchy();
}

// The mesh is built again only when the target appears, vanishes, moves or changes its size.
void HighLightMask::Update() {
  if (!TargetIsShown()) {
    // `exchange` hands back the old state, so the mesh is marked once as the target vanishes and
    // not on each update after that.
    if (std::exchange(_isValid, false)) SetDirty();
    return;
  }
  if (!std::exchange(_isValid, true)) SetDirty();

  const Node& target = *targetRectTransform;
  const Vec3 position = target.Position();
  const Vec2 size = target.Size();
  if (Near(position, _targetPosition) && Near(size, _targetSize)) return;

  _targetPosition = position;
  // When no local point can be found, the hole lies at the node's origin.
  _targetCenter = ScreenToLocal(node(), uiCamera->WorldToScreen(position)).value_or(Vec2(0));
  _targetSize = size;
  SetDirty();
}

void HighLightMask::BuildMesh(Mesh& mesh) {
  if (!_isValid) return;
  const Rect cover = node().LocalRect();
  const Rect hole = Hole();
  const auto strip = [&mesh](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Indices count from the vertices already present, so each strip stands on its own four.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec2 corner : {a, b, c, d}) mesh.vertices.push_back({Vec3(corner, 0), Vec2(0), kWhite});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
  };
  const float left = cover.min.x;
  const float bottom = cover.min.y;
  const float right = cover.max.x;
  const float top = cover.max.y;

  // The left and right strips take the full height, and those above and below the hole only its
  // width. With a hole inside the cover none overlap, so a translucent colour isn't laid on twice.
  strip({left, bottom}, {left, top}, {hole.min.x, top}, {hole.min.x, bottom});
  strip({hole.min.x, hole.max.y}, {hole.min.x, top}, {hole.max.x, top}, {hole.max.x, hole.max.y});
  strip({hole.max.x, bottom}, {hole.max.x, top}, {right, top}, {right, bottom});
  strip({hole.min.x, bottom}, {hole.min.x, hole.min.y}, {hole.max.x, hole.min.y}, {hole.max.x, bottom});
}

bool HighLightMask::Hit(Vec2 localPoint) const {
  // Asks for the target's present state, not `_isValid`, so a target hidden since the last update
  // already stops the cover from taking presses.
  if (!TargetIsShown()) return false;
  return Graphic::Hit(localPoint) && !Hole().Contains(localPoint);
}

}  // namespace tavik::Brisolt::UIExtensions
