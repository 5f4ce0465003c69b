#pragma once

// Where things stand on the painted map: the path that winds through each slice, and its buttons.

#include <array>

#include "engine/base/math.h"

namespace tavik::MapLayout {

/// The slices' heights and how many buttons each holds: together one block of 47 levels.
inline constexpr std::array<float, 3> kSliceHeight = {1955, 1930, 1876.5f};
inline constexpr std::array<int, 3> kButtons = {16, 16, 15};
inline constexpr std::array<int, 3> kFirstButton = {0, 16, 32};

/// The painted slices are drawn whole units high.
inline constexpr std::array<float, 3> kArtHeight = {1955, 1930, 1877};

/// Button `i` of slice `s`: x from the middle, y from the slice's bottom.
Vec2 ButtonPlace(int s, int i);

/// The slice and button of the level's place within its block (0 to 46).
struct Place {
  int slice;
  int button;
};
Place PlaceInBlock(int r);

}  // namespace tavik::MapLayout
