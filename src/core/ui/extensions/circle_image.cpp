/*
 * Builds a disc or ring from points on circles around the node's origin, and tests presses against
 * those same points. `BuildMesh` stores the outlines as it makes the vertices, and `Hit` reads
 * them later, so presses follow the last mesh built and not settings changed since. The settings
 * are plain public fields; `HasChanged` finds a change by comparing them with the copy taken at
 * the last build.
 */
#include "core/ui/extensions/circle_image.h"

#include <cmath>
#include <numbers>

#include "engine/render/sprite.h"

namespace tavik::Brisolt::UIExtensions {

void CircleImage::Update() {
  thickness = glm::clamp(thickness, 0.0f, node().Size().x / 2);
}

bool CircleImage::HasChanged() const {
  return built_ != Current();
}

void CircleImage::BuildMesh(Mesh& mesh) {
  // Taken before the early return, so that a shape without segments counts as built too.
  built_ = Current();
  mesh.Clear();
  innerVertices.clear();
  outterVertices.clear();
  // Also keeps the angle step below from dividing by zero.
  if (segements <= 0) return;

  const Vec2 size = node().Size();
  // Cut down to whole points: 0.33 of 20 segments is 6.6 and gives 6.
  const int count = static_cast<int>(fillPercent * static_cast<float>(segements));
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segements);
  const float outer = size.x * node().Pivot().x;
  const float inner = outer - thickness;

  const Sprite* shown = overrideSprite();
  const Rect window = shown ? shown->uv : Rect{};
  const auto vertexAt = [&](Vec2 at) {
    // The offset from the origin, as a share of the size, moves the same share from the window's
    // centre: at width 100, x = 50 lands on its right edge.
    const Vec2 uv = window.Center() + at * window.Size() / size;
    mesh.vertices.push_back({Vec3(at, 0), uv, kWhite});
    return Vec3(at, 0);
  };
  const auto onCircle = [step](float radius, int k) {
    return radius * Vec2(std::cos(step * static_cast<float>(k)), std::sin(step * static_cast<float>(k)));
  };
  const bool whole = fillPercent == 1;

  if (fill) {
    // The centre is vertex 0, so the rim starts at 1. It stays out of the stored outlines.
    vertexAt(Vec2(0));
    for (int k = 0; k < count; ++k) outterVertices.push_back(vertexAt(onCircle(outer, k)));
    for (int k = 1; k < count; ++k) mesh.AddTriangle(k, 0, k + 1);
    // With 20 points the loop ends at the triangle 19, 0, 20; this one joins 20 back to 1.
    if (whole) mesh.AddTriangle(count, 0, 1);
    return;
  }

  for (int k = 0; k < count; ++k) {
    innerVertices.push_back(vertexAt(onCircle(inner, k)));
    outterVertices.push_back(vertexAt(onCircle(outer, k)));
  }
  // Inner and outer points alternate: pair k has its inner point at 2k and its outer one at 2k +
  // 1. Each step joins a pair to the next with two triangles.
  for (int j = 0; j < 2 * count - 2; j += 2) {
    mesh.AddTriangle(j + 1, j, j + 3);
    mesh.AddTriangle(j, j + 2, j + 3);
  }
  if (whole) {
    mesh.AddTriangle(2 * count - 1, 2 * count - 2, 1);
    mesh.AddTriangle(2 * count - 2, 0, 1);
  }
}

bool CircleImage::Hit(Vec2 localPoint) const {
  if (!Graphic::Hit(localPoint)) return false;
  if (!overrideSprite()) return true;
  return Contains(localPoint, outterVertices, innerVertices);
}

bool CircleImage::Contains(Vec2 point, const std::vector<Vec3>& outer, const std::vector<Vec3>& inner) {
  int crossings = 0;
  crossings = RayCrossing(point, inner, crossings);
  crossings = RayCrossing(point, outer, crossings);
  // In a ring's hole the ray crosses both outlines once; two is even, so the point is outside. A
  // disc has no inner points and adds nothing there.
  return crossings % 2 == 1;
}

int CircleImage::RayCrossing(Vec2 point, const std::vector<Vec3>& vertices, int crossNumber) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& a = vertices[i];
    const Vec3& b = vertices[(i + 1) % vertices.size()];
    // Each edge owns its lower end but not its upper one, so a corner level with the point isn't
    // counted twice. Level edges never span, which keeps the division below from having a zero
    // divisor.
    const bool spans = (a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y);
    if (spans && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) ++crossNumber;
  }
  return crossNumber;
}

}  // namespace tavik::Brisolt::UIExtensions
