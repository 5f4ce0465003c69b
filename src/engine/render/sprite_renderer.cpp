/*
 * Places a sprite around its node and paints it. `UnflippedRect` works out the rectangle from size
 * and pivot, and `Place` mirrors it for the bounds, the outline and the wipe, while `Paint`
 * mirrors the finished vertices instead.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_mesh.h"

namespace tavik {

Rect SpriteRenderer::LocalBounds() const {
  const Rect rect = Place(sprite).rect;
  // A flip leaves `min` beyond `max`, so the corners are sorted again.
  return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Rect SpriteRenderer::WorldBounds() const {
  return TransformedBounds(LocalBounds(), node().WorldMatrix());
}

std::vector<Vec2> SpriteRenderer::LocalOutline() const {
  if (!sprite) return {};
  const Rect rect = Place(sprite).rect;
  std::vector<Vec2> outline;
  // Turned into a fraction of the sprite first, so that the outline follows both stretching and
  // flips.
  for (Vec2 corner : sprite->outline) outline.push_back(rect.At(corner / sprite->size + sprite->pivot));
  return outline;
}

void SpriteRenderer::Paint(Painter& painter) {
  if (material && material->shader == Shader::HorizontalBlend) {
    painter.DrawWipe(Place(material->source), Place(sprite));
    return;
  }
  if (!sprite) return;

  mesh_.Clear();
  if (size) {
    AddNineSlice(mesh_, *sprite, UnflippedRect(*sprite), 1 / pixelsPerUnit);
  } else {
    mesh_.AddQuad(UnflippedRect(*sprite), sprite->uv, kWhite);
  }
  // Flipped only now, because `AddNineSlice` skips cells of negative size.
  for (Vertex& vertex : mesh_.vertices) vertex.position *= Vec3(Flip(), 1);
  painter.Draw(mesh_, sprite->texture);
}

Rect SpriteRenderer::UnflippedRect(const Sprite& shown) const {
  const Vec2 extent = size.value_or(shown.size / pixelsPerUnit);
  Vec2 pivot = shown.pivot;
  if (drawingAnchor) {
    // For a 100 by 40 sprite with its origin at (10, 20), the anchor (60, 30) gives (0.5, 0.25),
    // and with y turned up (0.5, 0.75).
    pivot = (*drawingAnchor - shown.origin) / shown.size;
    pivot.y = 1 - pivot.y;
  }
  return {-extent * pivot, extent * (1.0f - pivot)};
}

PlacedSprite SpriteRenderer::Place(const Sprite* shown) const {
  if (!shown) return {};
  const Rect rect = UnflippedRect(*shown);
  return {shown, {rect.min * Flip(), rect.max * Flip()}};
}

}  // namespace tavik
