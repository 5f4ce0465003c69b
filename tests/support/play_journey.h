#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/store/data_manager.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {

/// A stored win of a level's first deal: its final score, stars and taps.
struct WinningLine {
  int level = 0;
  int score = 0;
  int stars = 0;
  std::vector<std::string> taps;
};

/// A file of the sources, found from the folder that the tests run in.
inline std::filesystem::path SourceFile(const std::filesystem::path& relative) {
  for (std::filesystem::path base = std::filesystem::current_path();; base = base.parent_path()) {
    if (std::filesystem::exists(base / "tests" / relative)) return base / "tests" / relative;
    if (base == base.parent_path()) return relative;
  }
}

inline std::map<int, WinningLine> ReadWinningLines() {
  std::ifstream file(SourceFile("data/winning_lines.txt"));
  std::map<int, WinningLine> lines;
  for (std::string text; std::getline(file, text);) {
    if (text.empty() || text.front() == '#') continue;
    std::istringstream words(text);
    WinningLine line;
    words >> line.level >> line.score >> line.stars;
    for (std::string tap; words >> tap;) line.taps.push_back(tap);
    lines[line.level] = line;
  }
  return lines;
}

/// Plays levels through the driver, by taps on the points that `board` gives.
class PlayJourney : public JourneyTest {
 protected:
  using JourneyTest::JourneyTest;

  Json Board() { return Do("board"); }

  void StartLevel(int level) {
    BootToHome();
    // The tools are owned already, so that no unlock panel waits for a tap.
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30))
        << level;
    Wait(1);  // The first step of a tutorial lights its card 0.6 s after the first draw.
  }

  void TapAt(const Json& at) {
    ASSERT_TRUE(at.is_array()) << "nothing to tap: " << Board();
    Tap({at[0].get<float>(), at[1].get<float>()});
  }

  /// Waits for the draw lock, the turning of up-down cards and the cards that tools and leaves bring.
  void Settle() {
    Wait(0.45);
    WaitUntil([] { return GameManager::instance->canTouch || GameManager::instance->isGameOver; }, 10);
  }

  Json CardAt(const std::string& cell) {
    int layer = -1, row = -1, column = -1;
    std::sscanf(cell.c_str(), "%d,%d,%d", &layer, &row, &column);
    const Json board = Board();
    for (const Json& card : board.at("table")) {
      const Json& at = card.at("cell");
      if (at[0] == layer && at[1] == row && at[2] == column) return card;
    }
    ADD_FAILURE() << "no card at " << cell << " in " << Board().dump().substr(0, 600);
    return {};
  }

  static Json FreeCardFitting(const Json& board) {
    const int waste = board.at("waste");
    for (const Json& card : board.at("table")) {
      const int value = card.at("value");
      const bool fits = std::abs(value - waste) == 1 || std::abs(value - waste) == 12;
      if (fits && !card.at("covered") && card.at("kind") == "Normal") return card;
    }
    return nullptr;
  }

  void PlayTap(const std::string& tap) {
    const Json board = Board();
    if (tap == "draw") {
      TapAt(board.at("at").at("hand"));
    } else if (tap == "boss") {
      TapAt(board.at("at").at("boss"));
    } else if (tap == "save") {
      TapAt(board.at("at").at("save"));
    } else {
      TapAt(CardAt(tap).at("at"));
    }
    Settle();
  }
};

}  // namespace tavik
