#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace tavik {

/// The grid of cells that a bending text is drawn on: (width + 1) x (height + 1) vertices, vertex (col, row)
/// at index col + row x (width + 1), its texture running from 0 to 1 across and up.
struct TextMeshGrid {
  /// Where the grid's left edge lies: in the middle for a banner that opens outwards, at x = 0 for a text
  /// that slides in from the left.
  enum class Origin { Centre, Left };

  static Mesh Build(int width, int height, Origin origin);

  /// The rest positions of a built grid.
  static std::vector<Vec3> Positions(const Mesh& mesh);
  static void Place(Mesh& mesh, const std::vector<Vec3>& positions);
};

}  // namespace tavik
