/*
 * Recolours a mesh in groups of six vertices, each group with a gradient over its own height. The
 * mesh is taken apart into a plain triangle list and put back afterwards. The two colour
 * conversions also serve other modifiers.
 */
#include "core/ui/extensions/gradient.h"

#include <algorithm>
#include <cmath>

namespace tavik::Brisolt::UIExtensions {
namespace {

constexpr std::size_t kQuadVertices = 6;

}  // namespace

Color ToColor(Color32 color) {
  return Color(color) / 255.0f;
}

Color32 ToColor32(Color color) {
  // Clamped before narrowing, so that 1.2, which is 306, becomes 255 and doesn't wrap round.
  return Color32(glm::clamp(glm::round(color * 255.0f), Color(0), Color(255)));
}

void Gradient::ModifyMesh(Mesh& mesh) {
  std::vector<Vertex> list = mesh.TriangleList();
  for (std::size_t quad = 0; quad + kQuadVertices <= list.size(); quad += kQuadVertices) {
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(quad);
    const auto end = begin + kQuadVertices;
    const auto [low, high] = std::minmax_element(
        begin, end, [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    const float bottom = low->position.y;
    const float height = high->position.y - bottom;

    for (auto vertex = begin; vertex != end; ++vertex) {
      // A quad without height would divide by zero; it takes the bottom colour throughout.
      const float share = height > 0 ? std::clamp((vertex->position.y - bottom) / height, 0.0f, 1.0f) : 0;
      const glm::vec4 mixed = glm::vec4(bottomColor) + share * (glm::vec4(topColor) - glm::vec4(bottomColor));
      // The mix is made on the scale of 0 to 255 and cut to whole steps: half way from 255 to 162
      // is 208.5 and gives 208.
      vertex->color = ToColor(Color32(glm::trunc(mixed)));
    }
  }
  mesh.SetTriangleList(std::move(list));
}

}  // namespace tavik::Brisolt::UIExtensions
