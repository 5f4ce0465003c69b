#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "levels/maker/families.h"
#include "levels/maker/tuning.h"

namespace tavik::levels {

std::vector<Family> AllFamilies();

// Makes the levels in order and hands each to `done`. The hand-made ones are read
// from `sources`. The same seed gives the same levels.
void Generate(const std::filesystem::path& sources, unsigned seed,
              const std::function<void(const FinishedLevel&)>& done);

}  // namespace tavik::levels
