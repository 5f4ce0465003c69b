#pragma once

#include <string>
#include <vector>

#include "baker/cache.h"
#include "baker/image.h"
#include "baker/sprite.h"

namespace baker {

struct SheetOptions {
  double scale = 1;
  std::string background = "#7d9bb0";  // Any SVG colour.
};

// A contact sheet: the sprites in rows, each with its name and size below it.
Image MakeSheet(const std::vector<Sprite>& sprites, const SheetOptions& options, const Cache& cache);

}  // namespace baker
