#pragma once

#include <optional>

#include "levels/maker/plan.h"
#include "levels/model/winning_line.h"

namespace tavik::levels {

struct FinishedLevel {
  LevelFile file;
  WinningLine line;
};

// Casts the cards of a mounted layout, sizes the piles for the planned win rate, and finds a first
// deal and a target score. Nothing when the layout cannot be brought to the plan.
std::optional<FinishedLevel> Tune(const LevelFile& mounted, const Plan& plan, Dice& dice);

// Solves a hand-made level and sets its target score; all else stays. Throws when it cannot be won.
FinishedLevel FinishHandMade(const LevelFile& level, int number);

// How often the plain player wins the deals that a player can get.
double WinRate(const LevelFile& level, int number);

}  // namespace tavik::levels
