#pragma once

#include <array>
#include <string>
#include <vector>

#include "baker/files.h"

namespace baker {

// One picture, ready to be drawn. Lengths are in canvas units; docs/art.md describes the fields.
struct Sprite {
  fs::path file;
  std::string name;
  std::string svg;  // Stands alone.
  int width = 0;
  int height = 0;
  std::array<int, 2> origin{};
  std::array<double, 2> pivot{0.5, 0.5};
  std::array<int, 4> border{};
};

// The sprites of the given files, and of all the files below the given folders, in the order of their paths.
std::vector<Sprite> ReadSprites(const std::vector<fs::path>& sources);

}  // namespace baker
