/*
 * Builds a nine-slice from two lists of four grid lines, one of places and one of texture
 * coordinates, whose cells are paired into quads.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>

namespace tavik {

void AddNineSlice(Mesh& mesh, const Sprite& sprite, const Rect& rect, float borderScale) {
  const Vec2 low(sprite.border[0], sprite.border[3]);
  const Vec2 high(sprite.border[2], sprite.border[1]);
  // The tighter axis sets the scale for both. Borders of 20 and 20 in a width of 30 give at most
  // 0.75.
  for (int axis : {0, 1}) {
    const float borders = low[axis] + high[axis];
    if (borders > 0) borderScale = std::min(borderScale, rect.Size()[axis] / borders);
  }

  const Vec2 places[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
  // These lines do not depend on `borderScale`: a shrunken border still shows its whole part of
  // the texture.
  const Vec2 uvs[] = {sprite.uv.min, sprite.uv.At(low / sprite.size), sprite.uv.At(1.0f - high / sprite.size),
                      sprite.uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      const Rect place = cell(places);
      // A border of zero, or borders that fill the rectangle, leave cells without area.
      if (place.Size().x > 0 && place.Size().y > 0) mesh.AddQuad(place, cell(uvs), kWhite);
    }
  }
}

}  // namespace tavik
