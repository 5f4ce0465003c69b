#pragma once

#include "baker/cache.h"
#include "baker/image.h"
#include "baker/sprite.h"

namespace baker {

// Draws the sprite with rsvg-convert at `scale` pixels a unit, rounding its size up.
Image Render(const Sprite& sprite, double scale, const Cache& cache);

}  // namespace baker
