#pragma once

#include <optional>
#include <string>

#include "levels/model/board.h"
#include "levels/model/winning_line.h"

// What must hold of every level. Each check gives the first fault it finds, in words.
namespace tavik::levels {

using Fault = std::optional<std::string>;

inline constexpr int kMaxHandCards = 30;
inline constexpr int kMaxBossCards = 3;
inline constexpr int kMaxTargetCards = 5;
inline constexpr int kMaxKelp = 5;

// Every card is on screen, and what is drawn agrees with the cover test.
Fault LayoutFault(const LevelFile& level);

// The targets can be had, and every special card has its counterpart.
Fault CardFault(const Board& board);

// Both of the above, the counts, and a whole first deal.
Fault LevelFault(const LevelFile& level);

// The line follows the tutorial and wins with its score and stars.
Fault LineFault(const LevelFile& level, const WinningLine& line);

// No win of the level can score less.
int LowestWinningScore(const Board& board);

}  // namespace tavik::levels
