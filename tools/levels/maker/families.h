#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/maker/sketch.h"

namespace tavik::levels {

// A figure that can be drawn in many sizes and reliefs.
struct Family {
  std::string name;
  std::function<void(Sketch&)> draw;
};

// Drawn with fans, arcs and curves.
std::vector<Family> FigureFamilies();

// Laid on the game's grid.
std::vector<Family> MosaicFamilies();

}  // namespace tavik::levels
