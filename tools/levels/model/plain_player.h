#pragma once

#include <optional>

#include "levels/model/game.h"

// The yardstick of difficulty: a player who sees only face-up cards, looks three cards ahead, digs
// towards the targets and keeps the jokers for when they are needed.
namespace tavik::levels {

// The final score, or nothing when the player does not win.
std::optional<int> PlayPlainly(Game game);

struct Difficulty {
  double winRate = 0;
  int modestScore = 0;  // Seven wins in ten score at least this.
};

inline constexpr int kMeasuredDeals = 1000;

// Plays random deals. The same level always gives the same result.
Difficulty Measure(const LevelFile& level, int deals = kMeasuredDeals);

}  // namespace tavik::levels
