#pragma once

#include <string>
#include <vector>

#include "levels/model/level_file.h"

// Pictures of the levels for their designer, as SVG.
namespace tavik::levels {

struct Thumbnail {
  std::string caption;
  LevelFile level;
};

// Each level's table area as the game first shows it. A dot stands for a special card's mark.
std::string ContactSheet(const std::vector<Thumbnail>& thumbnails, int columns);

// The plain player's win rate on each level, from level 1 on.
std::string DifficultyCurve(const std::vector<double>& winRates);

}  // namespace tavik::levels
