/*
 * Gives each glyph a gradient of three colours by splitting its quad at half height. Vertices
 * carry the colours and are blended between, so the centre colour needs vertices of its own. Each
 * group of six becomes twelve in a new list, which then replaces the mesh's triangles.
 */
#include "core/ui/extensions/text_vertical_gradient_color.h"

#include "core/ui/extensions/gradient.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

constexpr std::size_t kQuadVertices = 6;

/// Half way between two vertices, as the middle of a glyph's side.
Vertex Middle(const Vertex& a, const Vertex& b) {
  // Position, texture coordinate and colour are all averaged, so the glyph's picture isn't shifted
  // by the split.
  return {(a.position + b.position) / 2.0f, (a.uv + b.uv) / 2.0f, (a.color + b.color) / 2.0f};
}

/// Eight bits a channel, multiplied as (a × b) >> 8.
Color Multiply(Color gradient, Color own) {
  // Widened before multiplying, as 255 × 255 is 65025 and doesn't fit eight bits. Shifted by 8
  // that gives 254, so white times white comes out one step darker.
  const glm::uvec4 product = glm::uvec4(ToColor32(gradient)) * glm::uvec4(ToColor32(own));
  return ToColor(Color32(product >> 8u));
}

}  // namespace

void TextVerticalGradientColor::ModifyMesh(Mesh& mesh) {
  const std::vector<Vertex> stream = mesh.TriangleList();
  std::vector<Vertex> rebuilt;
  rebuilt.reserve(stream.size() * 2);

  const auto paint = [this](Vertex vertex, Color gradient) {
    vertex.color = MultiplyTextColor ? Multiply(gradient, vertex.color) : gradient;
    return vertex;
  };

  for (std::size_t quad = 0; quad + kQuadVertices <= stream.size(); quad += kQuadVertices) {
    // The stream runs TL, TR, BR, BR, BL, TL.
    const Vertex& topLeft = stream[quad];
    const Vertex& topRight = stream[quad + 1];
    const Vertex& bottomRight = stream[quad + 2];
    // Index 3 only repeats the bottom right corner.
    const Vertex& bottomLeft = stream[quad + 4];

    const Vertex tl = paint(topLeft, colorTop);
    const Vertex tr = paint(topRight, colorTop);
    const Vertex br = paint(bottomRight, colorBottom);
    const Vertex bl = paint(bottomLeft, colorBottom);
    // Built from the unpainted corners, so that the top and bottom colours don't enter the centre.
    const Vertex leftMiddle = paint(Middle(topLeft, bottomLeft), colorCenter);
    const Vertex rightMiddle = paint(Middle(topRight, bottomRight), colorCenter);

    // The first six make the upper half, the last six the lower one. Both use the same middle
    // vertices, so no gap opens between them.
    for (const Vertex& vertex : {tl, tr, rightMiddle, rightMiddle, leftMiddle, tl, leftMiddle, rightMiddle,
                                 br, br, bl, leftMiddle}) {
      rebuilt.push_back(vertex);
    }
  }
  mesh.SetTriangleList(std::move(rebuilt));
}

}  // namespace tavik::Brisolt::UIExtensions
