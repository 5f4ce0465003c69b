#pragma once

#include <vector>

#include "core/ui/extensions/base_image.h"

namespace tavik::Brisolt::UIExtensions {

/// A disc, a ring, or a part of either clockwise from the right, within its rectangle. Its outer radius is
/// the rectangle's width times the pivot's x. With a sprite, only what it draws takes presses.
class CircleImage : public BaseImage {
 public:
  float fillPercent = 1;
  bool fill = true;  ///< A disc; otherwise a ring of `thickness`.
  float thickness = 5;
  int segements = 20;

  /// Of the last mesh, in the node's space.
  std::vector<Vec3> innerVertices;
  std::vector<Vec3> outterVertices;

  /// Keeps the ring within half the width.
  void Update() override;

  bool Hit(Vec2 localPoint) const override;

  /// Whether the point lies on the shape: inside the outer outline and outside the inner one.
  static bool Contains(Vec2 point, const std::vector<Vec3>& outer, const std::vector<Vec3>& inner);

  /// Adds the edges of the closed outline that a ray to the right from the point crosses.
  static int RayCrossing(Vec2 point, const std::vector<Vec3>& vertices, int crossNumber);

 protected:
  void BuildMesh(Mesh& mesh) override;
  bool HasChanged() const override;

 private:
  struct Shape {
    float fillPercent;
    bool fill;
    float thickness;
    int segements;
    bool operator==(const Shape&) const = default;
  };

  Shape Current() const { return {fillPercent, fill, thickness, segements}; }

  Shape built_{};
};

}  // namespace tavik::Brisolt::UIExtensions
