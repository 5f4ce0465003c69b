#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "play/rules/grid.h"

namespace tavik {

/// One level as its file describes it, already checked against the format.
struct LevelData {
  int handCardCount = 0;
  int bossCardCount = 0;
  bool isUseSave = false;
  int targetScore = 0;
  int targetCombo = 0;
  int kelpMax = 0;
  Grid<int> map;
  int tableCards = 0;                     ///< Occupied cells.
  std::vector<Vec3> tableCardPos;         ///< Empty when the cells place the cards.
  std::vector<Vec3> tableCardAngle;       ///< Empty when no card is turned.
  bool needScale = false;                 ///< A card lies beyond 10 units sideways.
  int targetCard = 0;                     ///< Gold cells.
  int blueCardCount = 0;                  ///< Blue cells, cut so that gold and blue make at most 5.
  std::vector<std::string> fixedEntries;  ///< The "%" parts of `fixedCard`.
};

/// What a level file says, or why it cannot be played.
struct LevelReading {
  std::optional<LevelData> level;
  std::string error;
};

/// "Map/Level007" for level 7.
std::string LevelPath(int level);

/// Checks the deciphered text of a level file. A broken one gives the reason.
LevelReading ParseLevel(std::string_view xml);

/// Reads, deciphers with the key, and checks the file of a level.
LevelReading ReadLevel(int level, std::string_view key);

/// The fixed values of one deal: the hand from the top down, the table in creation order.
struct FixedDeal {
  std::vector<int> hand;
  std::vector<int> table;
};

/// The deal of the n-th entry into a level, counting from 1; empty when it is random.
FixedDeal ChooseFixedDeal(const LevelData& level, int entry);

/// Which entry the coming load of a level is: the raised counter, or 1 for the levels that always deal alike.
int EntryNumber(int level, int raisedCounter);

/// The preferences key that counts the loads of a level.
std::string EntryCounterKey(int level);

/// The count of a level's loads after one more, from what the preferences hold. It stops at the largest.
int RaisedEntryCounter(int stored);

}  // namespace tavik
