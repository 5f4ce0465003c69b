#pragma once

#include <functional>

#include "core/player/player_data.h"

namespace tavik {

/// Makes a record that came from a file one that the game can rely on, and keeps everything else:
/// balances and counters are in range, the first room is unlocked, the current room exists and is
/// unlocked, and every item owns the variant that it shows.
void Repair(PlayerData& player, const std::function<bool(int roomId)>& roomExists);

}  // namespace tavik
