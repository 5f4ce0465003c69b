/*
 * Builds an image's mesh as a plain quad, an undistorted sprite or a nine-slice, then cuts it to
 * the filled part. The properties used are kept in built_, so HasChanged notices a write to a
 * plain field.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_mesh.h"

namespace tavik {
namespace {

/// Keeps a sector that starts at the top. `side` is 1 for clockwise and -1 for anticlockwise.
void CutToSector(Mesh& mesh, Vec2 center, float turns, float side) {
  const float angle = turns * glm::two_pi<float>();
  const Vec2 behindTheHand(-std::cos(angle) * side, std::sin(angle));

  // A sector beyond half a turn is not convex, so two cuts of one mesh cannot make it. For 0.75
  // clockwise, the whole right half is joined with the lower left quarter.
  Mesh secondHalf = mesh;
  mesh.Clip(center, {side, 0});
  if (turns <= 0.5f) {
    mesh.Clip(center, behindTheHand);
    return;
  }

  secondHalf.Clip(center, {-side, 0});
  secondHalf.Clip(center, behindTheHand);
  std::vector<Vertex> both = mesh.TriangleList();
  std::ranges::copy(secondHalf.TriangleList(), std::back_inserter(both));
  mesh.SetTriangleList(std::move(both));
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size);
}

void Image::BuildMesh(Mesh& mesh) {
  built_ = *this;
  const Rect rect = DrawnRect();
  if (!sprite) {
    Graphic::BuildMesh(mesh);
  } else if (preserveAspect) {
    mesh.AddQuad(rect, sprite->uv, kWhite);
  } else {
    AddNineSlice(mesh, *sprite, rect, borderScale);
  }
  if (fill != Fill::Whole && fillAmount < 1) CutToFill(mesh, rect);
}

Rect Image::DrawnRect() const {
  if (!sprite || !preserveAspect) return node().LocalRect();
  const Vec2 room = node().Size() / sprite->size;
  // The tighter side decides: a 100 by 50 sprite in a 200 by 200 node has room 2 and 4, and is
  // drawn 200 by 100.
  const Vec2 size = sprite->size * std::min(room.x, room.y);
  return {-size * node().Pivot(), size * (1.0f - node().Pivot())};
}

void Image::CutToFill(Mesh& mesh, const Rect& rect) const {
  const float side = fillReversed ? -1 : 1;
  if (fillAmount <= 0) {
    mesh.Clear();
  } else if (fill == Fill::Radial) {
    CutToSector(mesh, rect.Center(), fillAmount, side);
  } else {
    const Vec2 edge = rect.At(Vec2(fillReversed ? 1 - fillAmount : fillAmount));
    mesh.Clip(edge, fill == Fill::Horizontal ? Vec2(-side, 0) : Vec2(0, -side));
  }
}

}  // namespace tavik
