#pragma once

#include <filesystem>
#include <vector>

#include "levels/model/game.h"

namespace tavik::levels {

// A way to win a level's first deal, and what the win popup then shows.
struct WinningLine {
  struct Tap {
    Move::Type type = Move::Draw;
    Cell cell;  // For `Move::Table`.
  };

  int level = 0;
  int score = 0;
  int stars = 0;
  std::vector<Tap> taps;  // From after the automatic first draw.
};

// Both throw std::runtime_error on failure.
std::vector<WinningLine> ReadWinningLines(const std::filesystem::path& path);
void WriteWinningLines(const std::filesystem::path& path, const std::vector<WinningLine>& lines);

WinningLine::Tap ToTap(const LevelFile& level, Move move);

// Throws std::runtime_error when the level has no card in the tap's cell.
Move ToMove(const LevelFile& level, const WinningLine::Tap& tap);

// The moves that the level's tutorial demands; none for most levels.
std::vector<Move> TutorialMoves(int number, const LevelFile& level);

}  // namespace tavik::levels
