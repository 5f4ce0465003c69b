#pragma once

#include <algorithm>

#include "core/player/player_data.h"

namespace tavik {

/// The levels that have a level file.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 500;

/// The level that the pre-level popup and every replay lead into: the one after the last level won. Once the
/// last level has been won, it is played again.
inline int NextLevel() {
  return std::clamp(PlayerData::current.solitaireData.lastLevelPlay + 1, kFirstLevel, kLastLevel);
}

}  // namespace tavik
