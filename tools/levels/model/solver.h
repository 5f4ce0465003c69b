#pragma once

#include <optional>
#include <vector>

#include "levels/model/game.h"

namespace tavik::levels {

struct Solution {
  std::vector<Move> moves;
  int score = 0;  // With the end-of-level collection.
};

// Looks for a high-scoring win that begins with `opening`, by a beam search that sees every card.
//
// The win plays out alike in every run of the game: it does not use the values of a leaf's cards,
// does not end on a leaf, stays below the first combo bonus of either rule, and brings up no popup.
std::optional<Solution> Solve(const Board& board, const Deal& deal, const std::vector<Move>& opening = {});

}  // namespace tavik::levels
