#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/player_data.h"

namespace tavik {

/// Compact JSON with the keys in the order of the fields.
std::string ToJson(const PlayerData& player);
std::string ToJson(const std::vector<UnlockedDesignItemData>& items);

/// Nothing, and a line in the log, when the text is not JSON or a value has the wrong type. Absent keys
/// read as zero, false or empty; unknown keys are ignored; numbers out of range saturate.
std::optional<PlayerData> ParsePlayerData(std::string_view json);

}  // namespace tavik
