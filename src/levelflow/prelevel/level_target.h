#pragma once

#include <optional>
#include <string>

namespace tavik {

/// The name of a level's file among the resources: "map/Level007" for level 7.
std::string LevelFileName(int level);

/// The target score of a level, from its enciphered file. Absent, and logged, when the file is missing or
/// cannot be read.
std::optional<int> ReadTargetScore(int level);

}  // namespace tavik
