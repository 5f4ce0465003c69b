#pragma once

#include <array>
#include <vector>

#include "levels/model/card_set.h"
#include "levels/model/cell_code.h"
#include "levels/model/level_file.h"

namespace tavik::levels {

// What the rules need to know of a level, whatever the deal.
struct Board {
  explicit Board(const LevelFile& level);

  int bossCardCount;
  bool isUseSave;
  int targetCombo;
  int kelpMax;

  std::vector<CardKind> kinds;
  Precedence coveredBy;
  std::vector<CardSet> covers;

  // All that must be taken before a card: what lies on it, its key, its moss, and so on.
  Precedence waitsFor;

  CardSet all = 0;
  CardSet faceUp = 0;
  CardSet gold = 0;
  CardSet blue = 0;
  CardSet bandaged = 0;
  CardSet needed = 0;  // The gold and blue cards and all that they wait for.
  std::array<CardSet, kKeyColours> keys{};
  std::array<CardSet, kMossIndexes> moss{};
};

}  // namespace tavik::levels
