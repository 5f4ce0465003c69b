#pragma once

#include <optional>
#include <vector>

#include "levels/maker/families.h"

namespace tavik::levels {

// One take of a family, in which it is plain to the eye what lies on what.
struct Layout {
  std::vector<Pose> cards;
  std::vector<int> layers;
  Precedence cover;
  int figureSize = 0;  // The cards that are not ornaments.
};

// The sound takes of a family. They differ in what covers what, not only in measurements.
std::vector<Layout> Takes(const Family& family, Dice& dice);

// Finds the grid cells that make the game's cover test agree with the layout and its board as large
// as fits. The level has plain cards and nothing else yet.
std::optional<LevelFile> Mount(const Layout& layout, Dice& dice);

}  // namespace tavik::levels
