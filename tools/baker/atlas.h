#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/cache.h"
#include "baker/sprite.h"

namespace baker {

// The content of atlas.json and of each page, by file name.
using AtlasFiles = std::map<std::string, std::string>;

// Draws the sprites and packs them into pages.
AtlasFiles MakeAtlas(const std::vector<Sprite>& sprites, const Cache& cache);

}  // namespace baker
