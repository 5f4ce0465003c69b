#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

/// A player around a level, by taps only: home, the pre-level popup, the board, and the popups after it.
class LevelFlowJourney : public JourneyTest {
 protected:
  Json Board() { return Execute("board"); }

  bool BoardReady() {
    const Json board = Board();
    return board.at("ok") && board.at("canTouch") && !OpenPopups().size();
  }

  void TapAt(const Json& at) {
    if (at.is_null()) return Wait(0.5);
    Tap({at[0].get<float>(), at[1].get<float>()});
    Wait(0.1);
  }

  /// The curtain goes down and up again first.
  void WaitForBoard() {
    Wait(1.5);
    ASSERT_TRUE(WaitUntil([this] { return BoardReady(); }, 20));
  }

  /// Takes the stored winning line of the level: the cells of table cards, draws, the boss pile and saves.
  void PlayWinningLine(int level) {
    for (const std::string& move : WinningLine(level)) {
      WaitUntil([this] { return Board().at("canTouch").get<bool>(); }, 10);
      const Json board = Board();
      if (move == "draw") {
        TapAt(board["at"]["hand"]);
      } else if (move == "boss" || move == "save") {
        TapAt(board["at"][move]);
      } else {
        TapAt(TableCardAt(board, move));
      }
      Wait(0.5);
    }
  }

  static Json TableCardAt(const Json& board, const std::string& cell) {
    std::vector<int> parts;
    std::stringstream stream(cell);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(std::stoi(part));
    for (const Json& card : board["table"]) {
      if (card["cell"] == Json(parts)) return card["at"];
    }
    ADD_FAILURE() << "no card at " << cell;
    return Json::array({0, 0});
  }

  static std::vector<std::string> WinningLine(int level) {
    std::ifstream file(TAVIK_TEST_DATA "/winning_lines.txt");
    for (std::string line; std::getline(file, line);) {
      std::stringstream words(line);
      int number = 0;
      if (line.starts_with('#') || !(words >> number) || number != level) continue;
      std::string score, stars, move;
      words >> score >> stars;
      std::vector<std::string> moves;
      while (words >> move) moves.push_back(move);
      return moves;
    }
    ADD_FAILURE() << "no winning line for level " << level;
    return {};
  }

  /// Draws the whole hand, then takes whatever fits, until the level has nothing left to give.
  void PlayUntilStuck() {
    for (int taps = 0; taps < 200 && OpenPopups().empty(); ++taps) {
      WaitUntil([this] { return !OpenPopups().empty() || Board().at("canTouch").get<bool>(); }, 10);
      if (!OpenPopups().empty()) break;
      const Json board = Board();
      if (!board["hand"].empty()) {
        TapAt(board["at"]["hand"]);
      } else if (board["boss"].get<int>() > 0) {
        TapAt(board["at"]["boss"]);
      } else if (const Json* card = Takeable(board)) {
        TapAt((*card)["at"]);
      } else {
        ADD_FAILURE() << "stuck without a popup: " << board.dump();
        return;
      }
      Wait(0.4);
    }
  }

  /// Anything fits on a joker.
  static constexpr int kJoker = 100;

  static const Json* Takeable(const Json& board) {
    if (board["waste"].is_null()) return nullptr;
    const int waste = board["waste"].get<int>();
    for (const Json& card : board["table"]) {
      if (card["covered"] || card["faceDown"] || card["kind"] != "Normal") continue;
      const int gap = (card["value"].get<int>() - waste + 13) % 13;
      if (waste == kJoker || gap == 1 || gap == 12) return &card;
    }
    return nullptr;
  }

  void CloseAdIfShown() {
    Wait(0.1);
    if (Shows("Test ad")) TapOn("TestAd/Close");
  }

  void WaitForPopup(const std::string& name) {
    EXPECT_TRUE(WaitUntil(
        [&] {
          const Names open = OpenPopups();
          return !open.empty() && open.back() == name;
        },
        20))
        << name << " did not open";
    Wait(0.6);
  }

  std::string Scene() { return Do("state").at("scene"); }
  PlayerData& Player() { return PlayerData::current; }
};

TEST_F(LevelFlowJourney, ANewPlayerWinsTheFirstLevelAndGoesOnToTheSecond) {
  BootToHome();
  TapOn("/Canvas/Hud/Play");
  EXPECT_TRUE(Shows("Level 1"));
  TapOn("PopupGameStart/Window/Play");
  WaitForBoard();
  EXPECT_EQ(Board()["level"], 1);

  PlayWinningLine(1);
  WaitForPopup("PopupGameWin");
  EXPECT_EQ(Player().solitaireData.lastLevelPlay, 1);
  EXPECT_EQ(DataManager::GetStageStars(1), 3);
  Do("shot /tmp/journey_win.png");

  Wait(2.5);
  TapOn("PopupGameWin/Window/TapToContinue/Continue");
  CloseAdIfShown();
  WaitForPopup("PopupGameStart");
  EXPECT_EQ(Player().flowerCount, 2);
  EXPECT_EQ(Player().cointCount, 150);
  EXPECT_TRUE(Shows("Level 2"));

  TapOn("PopupGameStart/Window/Play");
  WaitForBoard();
  EXPECT_EQ(Board()["level"], 2);
  EXPECT_EQ(Player().stamina.count, 5);
}

TEST_F(LevelFlowJourney, OutOfMovesTheLastCardsComeForCoinsAndQuittingCostsALife) {
  BootToHome();
  Player().cointCount = 1000;
  Do("level 6");
  WaitForBoard();
  PlayUntilStuck();
  WaitForPopup("PopupGameLose");
  Do("shot /tmp/journey_lose.png");

  TapOn("Offers/Coins");
  EXPECT_EQ(Player().cointCount, 0);
  EXPECT_TRUE(WaitUntil([this] { return Board()["hand"].size() >= 7; }, 5));

  PlayUntilStuck();
  WaitForPopup("PopupGameLose");
  TapOn("PopupGameLose/Window/Quit");
  CloseAdIfShown();
  EXPECT_TRUE(WaitUntil([this] { return Scene() == "HomeDesignScene"; }, 5));
  EXPECT_EQ(Player().stamina.count, 4);
  EXPECT_EQ(Player().solitaireData.lastLevelPlay, 5);
}

}  // namespace
}  // namespace tavik
