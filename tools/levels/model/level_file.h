#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <vector>

namespace tavik::levels {

inline constexpr int kLevelCount = 500;

// How a fixed deal writes a joker.
inline constexpr int kFixedJoker = 1000;

// Cells sort in the order in which the game creates their cards.
struct Cell {
  int layer = 0;
  int row = 0;
  int column = 0;

  auto operator<=>(const Cell&) const = default;
};

// The centre of a card, y upwards, and its turn in degrees, clockwise as the player sees it.
struct Pose {
  double x = 0;
  double y = 0;
  double angle = 0;

  auto operator<=>(const Pose&) const = default;
};

struct TableCard {
  Cell cell;
  int code = 1;
  Pose pose;
};

// The values of a deal: the hand from the top down, the table in creation order.
struct Deal {
  std::vector<int> hand;
  std::vector<int> table;
};

// One level, as its XML source describes it.
struct LevelFile {
  std::string layout;  // The name of the layout family; the game does not read it.
  int handCardCount = 0;
  int bossCardCount = 0;
  bool isUseSave = false;
  int targetScore = 0;
  int targetCombo = 0;
  int kelpMax = 0;
  int layers = 0;
  int rows = 0;
  int columns = 0;
  bool hasPositions = false;     // Without them, the cells place the cards.
  std::vector<TableCard> cards;  // In creation order.
  Deal firstDeal;
};

// "Level007".
std::string LevelName(int number);

// Throws std::runtime_error with the reason when the text breaks the format.
LevelFile ParseLevel(const std::string& xml);
std::string ToXml(const LevelFile& level);

// Read and write LevelNNN.xml in a folder.
LevelFile LoadLevel(const std::filesystem::path& folder, int number);
void SaveLevel(const std::filesystem::path& folder, int number, const LevelFile& level);

}  // namespace tavik::levels
