/*
 * Builds and reshapes triangle meshes whose indices refer to a shared vertex list. Clip unpacks
 * the mesh into loose triangles, cuts them one by one and refills the mesh from what is left, so
 * vertices that triangles shared are repeated afterwards. TransformedBounds works on a rectangle
 * alone and needs no mesh.
 */
#include "engine/render/mesh.h"

#include <numeric>

namespace tavik {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share),
          glm::mix(a.color, b.color, share)};
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddTriangle(int a, int b, int c) {
  for (int index : {a, b, c}) indices.push_back(index);
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  // Counting from the vertices already there lets quads be appended: a second one uses 4 5 6 and 6
  // 7 4.
  const int first = static_cast<int>(vertices.size());
  for (Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
    vertices.push_back({Vec3(glm::mix(rect.min, rect.max, corner), 0), uv.At(corner), color});
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

std::vector<Vertex> Mesh::TriangleList() const {
  std::vector<Vertex> list;
  list.reserve(indices.size());
  for (std::uint32_t index : indices) list.push_back(vertices[index]);
  return list;
}

void Mesh::SetTriangleList(std::vector<Vertex> list) {
  vertices = std::move(list);
  indices.resize(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
}

void Mesh::Clip(Vec2 point, Vec2 normal) {
  const auto distance = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - point, normal); };
  const std::vector<Vertex> list = TriangleList();
  Clear();

  for (std::size_t triangle = 0; triangle + 2 < list.size(); triangle += 3) {
    const int first = static_cast<int>(vertices.size());
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vertex& from = list[triangle + corner];
      const Vertex& to = list[triangle + (corner + 1) % 3];
      const float here = distance(from);
      const float there = distance(to);
      if (here > 0) vertices.push_back(from);
      // The two distances lie on different sides of zero, so the divisor is never 0. With 3 here
      // and -1 there, the cut lies 3 / 4 of the way along.
      if ((here > 0) != (there > 0)) vertices.push_back(Between(from, to, here / (here - there)));
    }
    // A cut triangle leaves no corners, three or four, in order around a convex shape, so a fan
    // from the first fills it.
    for (int last = first + 2; last < std::ssize(vertices); ++last) AddTriangle(first, last - 1, last);
  }
}

Rect TransformedBounds(const Rect& rect, const Mat4& transform) {
  const Vec2 size = rect.Size();
  // Adding the absolute axes gives the full size: 2 by 1, turned a quarter, becomes 1 by 2.
  return Rect::Around(transform * Vec4(rect.Center(), 0, 1),
                      glm::abs(Vec2(transform[0]) * size.x) + glm::abs(Vec2(transform[1]) * size.y));
}

}  // namespace tavik
