#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace tavik {

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< From the texture's bottom left.
  Color color = kWhite;
};

/// Triangles in a node's own space.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear();
  void AddTriangle(int a, int b, int c);

  /// Corners run top left, top right, bottom right, bottom left; the triangles are 0 1 2 and 2 3 0.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);

  /// Three vertices for each triangle, and the way back.
  std::vector<Vertex> TriangleList() const;
  void SetTriangleList(std::vector<Vertex> list);

  /// Cuts away what lies behind the line through `point` that faces along `normal`.
  void Clip(Vec2 point, Vec2 normal);
};

/// The upright box around a rectangle that has been through a transform.
Rect TransformedBounds(const Rect& rect, const Mat4& transform);

}  // namespace tavik
