#pragma once

#include <compare>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace tavik {

class Texture;
struct Sprite;

/// Higher layers lie in front, then higher orders, then whatever is nearer in z.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// A sprite and where it lies in a node's space.
struct PlacedSprite {
  const Sprite* sprite = nullptr;
  Rect rect;
};

/// Takes the triangles of one drawable, given in its node's space.
class Painter {
 public:
  virtual ~Painter() = default;

  /// A null texture is plain white. The drawable's `color` and material are applied by the painter.
  virtual void Draw(const Mesh& mesh, Texture* texture) = 0;

  /// Wipes from one sprite to another by the material's progress. Either may be null.
  virtual void DrawWipe(const PlacedSprite& from, const PlacedSprite& to) = 0;

  /// Window pixels for each unit of the node's space.
  virtual float PixelsPerUnit() const = 0;
};

/// A component that shows something.
class Drawable : public Component {
 public:
  Color color = kWhite;

  /// Null is the plain shader.
  std::shared_ptr<Material> material;

  /// Not used by a graphic under a canvas, which is drawn in hierarchy order at the canvas's sorting.
  Sorting sorting;

  /// Whether its camera's sprite masks apply to it, in place of the masks above its node.
  bool spriteMasked = false;

  /// Shows only outside its mask, and not only inside.
  bool invertMask = false;

  virtual void Paint(Painter& painter) = 0;

  /// What the painter multiplies its vertices by.
  virtual Color Tint() const { return color; }

  /// Whether its texture lets nothing through where it is drawn, which is quicker to draw.
  virtual bool IsOpaque() const { return false; }

  /// Whether it is drawn in hierarchy order when it lies under a canvas.
  virtual bool FollowsCanvas() const { return false; }
};

}  // namespace tavik
