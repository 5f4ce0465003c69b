#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tavik {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, float pixelsPerUnit = 100)
      : sprite(sprite), pixelsPerUnit(pixelsPerUnit) {}

  const Sprite* sprite;

  /// The sprite's canvas units to one unit of the node's space.
  float pixelsPerUnit;

  bool flipX = false;
  bool flipY = false;

  /// When set, the sprite is stretched to this size in the node's space, as a nine-slice if it is one.
  std::optional<Vec2> size;

  /// When set, this point of the sprite's drawing (y down, as `Sprite::origin`) lies on the node in place of
  /// the pivot. Sprites that were drawn in one room then keep their places when one replaces another.
  std::optional<Vec2> drawingAnchor;

  /// What the sprite covers in the node's space, and the upright box around that in the world.
  Rect LocalBounds() const;
  Rect WorldBounds() const;

  /// The polygon around what is drawn, in the node's space.
  std::vector<Vec2> LocalOutline() const;

  void Paint(Painter& painter) override;
  bool IsOpaque() const override { return sprite && sprite->opaque; }

 private:
  Rect UnflippedRect(const Sprite& shown) const;
  PlacedSprite Place(const Sprite* shown) const;
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

  Mesh mesh_;
};

/// Shows nothing itself. Its shape masks the drawables of its camera that are `spriteMasked`.
class SpriteMask final : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;
};

}  // namespace tavik
