/*
 * Builds a flat mesh of unit cells, copies its positions out and writes changed ones back in the
 * same vertex order, so a caller can bend from an untouched copy.
 */
#include "decor/celebration/text_mesh_grid.h"

namespace tavik {

// Both sizes must be above zero, since they divide the texture coordinates.
Mesh TextMeshGrid::Build(int width, int height, Origin origin) {
  Mesh mesh;
  const float left = origin == Origin::Centre ? width / 2.0f : 0.0f;
  for (int row = 0; row <= height; ++row) {
    for (int col = 0; col <= width; ++col) {
      const Vec3 position{col - left, row - height / 2.0f, 0};
      const Vec2 uv{static_cast<float>(col) / width, static_cast<float>(row) / height};
      mesh.vertices.push_back({.position = position, .uv = uv});
    }
  }

  // Column by column, and row by row within a column; two triangles for each cell.
  const int across = width + 1;
  for (int col = 0; col < width; ++col) {
    for (int row = 0; row < height; ++row) {
      // Vertices are stored row by row, so the one above is `across` further on: at width 30, cell
      // (2, 1) has the corners 33, 64, 65 and 34.
      const int a = col + row * across;
      mesh.AddTriangle(a, a + across, a + across + 1);
      mesh.AddTriangle(a, a + across + 1, a + 1);
    }
  }
  return mesh;
}

std::vector<Vec3> TextMeshGrid::Positions(const Mesh& mesh) {
  std::vector<Vec3> positions;
  positions.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position);
  return positions;
}

void TextMeshGrid::Place(Mesh& mesh, const std::vector<Vec3>& positions) {
  // The shorter list ends the loop; vertices beyond it keep their positions.
  for (std::size_t i = 0; i < positions.size() && i < mesh.vertices.size(); ++i) {
    mesh.vertices[i].position = positions[i];
  }
}

}  // namespace tavik
