#pragma once

#include <span>

#include "engine/base/math.h"

namespace tavik {

/// Whether a point lies within a closed polygon: a ray from it crosses an odd number of edges.
inline bool PolygonContains(std::span<const Vec2> corners, Vec2 point) {
  bool inside = false;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vec2 a = corners[index];
    const Vec2 b = corners[(index + 1) % corners.size()];
    if ((a.y <= point.y) == (b.y <= point.y)) continue;
    if (point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

}  // namespace tavik
