#pragma once

#include <compare>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace tavik {

class Texture;

/// Higher layers lie in front, then higher orders, then whatever is nearer in z.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// Takes the triangles of one drawable, given in its node's space.
class Painter {
 public:
  virtual ~Painter() = default;

  /// A null texture is plain white. The drawable's `color` and material are applied by the painter.
  virtual void Draw(const Mesh& mesh, Texture* texture) = 0;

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

  virtual void Paint(Painter& painter) = 0;
};

}  // namespace tavik
