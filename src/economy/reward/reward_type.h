#pragma once

#include <string>

namespace tavik {

/// The kind of a reward tile. The first four are currencies and stand in the upper row.
enum class RewardType {
  CurrencyCoin = 0,
  CurrencyFlower = 1,
  CurrencyStamina = 2,  // its count is seconds, like the next kind
  CurrencyStaminaInf = 3,
  Tool1 = 4,  // tools 0 to 5
  Tool2 = 5,
  Tool3 = 6,
  Tool4 = 7,
  Tool5 = 8,
  Tool6 = 9,
  ToolUndo = 10,
};

inline constexpr int kRewardTypeCount = 11;

inline bool IsCurrency(RewardType type) {
  return static_cast<int>(type) <= static_cast<int>(RewardType::CurrencyStaminaInf);
}

/// The tile of a tool by its id, 0 to 5.
inline RewardType ToolReward(int tool) {
  return static_cast<RewardType>(static_cast<int>(RewardType::Tool1) + tool);
}

/// "x2000" for most kinds; whole hours ("24h") or else whole minutes ("30m") for the two kinds of lives.
std::string RewardCountText(RewardType type, int count);

}  // namespace tavik
