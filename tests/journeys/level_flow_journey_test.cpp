#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/scene/world.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

/// A file of the tests' data, found from the folder that the tests run in.
std::filesystem::path TestData(const std::string& name) {
  for (std::filesystem::path base = std::filesystem::current_path();; base = base.parent_path()) {
    if (std::filesystem::exists(base / "tests/data" / name)) return base / "tests/data" / name;
    if (base == base.parent_path()) return name;
  }
}

/// A player around a level, by taps only: home, the pre-level popup, the board, and the popups after it.
class LevelFlowJourney : public JourneyTest {
 protected:
  Json Board() { return Execute("board"); }

  /// Read from the game itself: the whole `board` answer is too dear to build every frame.
  static bool BoardTakesTaps() { return GameManager::instance && GameManager::instance->canTouch; }

  bool BoardReady() { return BoardTakesTaps() && OpenPopups().empty(); }

  void TapAt(const Json& at) {
    if (at.is_null()) return Wait(0.5);
    Tap({at[0].get<float>(), at[1].get<float>()});
    Wait(0.1);
  }

  /// The curtain goes down and up again first.
  void WaitForBoard() {
    Wait(1.5);
    ClaimUnlockedTools();
    ASSERT_TRUE(WaitUntil([this] { return BoardReady(); }, 20));
    Wait(kTutorialStepTime);
  }

  /// A tool that the level has reached is announced first, and claimed with a tap.
  void ClaimUnlockedTools() {
    for (int claims = 0; claims < 3; ++claims) {
      WaitUntil([this] { return !Do("state")["panels"].empty() || BoardReady(); }, 10);
      if (Do("state")["panels"] != Json::array({"ToolUnLock"})) return;
      Wait(1);
      TapOn("ToolUnLock/Body/Window/Claim");
      Wait(1);
    }
  }

  /// Each booster's toast comes and goes before the next booster starts.
  static constexpr double kBoostersPlayOut = 10;

  /// A tutorial moves on a little after each tap.
  static constexpr double kTutorialStepTime = 1.2;

  /// Takes the stored winning line of the level: the cells of table cards, draws, the boss pile and saves.
  void PlayWinningLine(int level) {
    for (const std::string& move : WinningLine(level)) {
      WaitUntil([this] { return BoardTakesTaps(); }, 10);
      const Json board = Board();
      if (move == "draw") {
        TapAt(board["at"]["hand"]);
      } else if (move == "boss" || move == "save") {
        TapAt(board["at"][move]);
      } else {
        TapAt(TableCardAt(board, move));
      }
      Wait(kTutorialStepTime);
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
    std::ifstream file(TestData("winning_lines.txt"));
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

  /// Draws the whole hand, then takes whatever fits, until the level has nothing left to give. Kept short of
  /// runs, it takes a card only between draws, so that no combo grows while the hand lasts.
  void PlayUntilStuck(bool shortOfRuns = false) {
    bool tookLast = false;
    for (int taps = 0; taps < 200 && OpenPopups().empty(); ++taps) {
      WaitUntil([this] { return !OpenPopups().empty() || BoardTakesTaps(); }, 10);
      if (!OpenPopups().empty()) break;
      const Json board = Board();
      const Json* takeable = Takeable(board);
      if (shortOfRuns && takeable && !tookLast) {
        TapAt((*takeable)["at"]);
        tookLast = true;
      } else if (!board["hand"].empty()) {
        TapAt(board["at"]["hand"]);
        tookLast = false;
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

  /// Takes every card that fits but the blue ones, drawing when none does: once the gold cards are all
  /// taken, the blue ones left lose the level.
  void PlayLeavingBlueCards() {
    for (int taps = 0; taps < 200 && OpenPopups().empty(); ++taps) {
      WaitUntil([this] { return !OpenPopups().empty() || BoardTakesTaps(); }, 10);
      if (!OpenPopups().empty()) return;
      const Json board = Board();
      if (board["gameOver"]) return;
      if (const Json* card = Takeable(board, false)) {
        TapAt((*card)["at"]);
      } else if (!board["hand"].empty()) {
        TapAt(board["at"]["hand"]);
      } else if (board["boss"].get<int>() > 0) {
        TapAt(board["at"]["boss"]);
      } else {
        return ADD_FAILURE() << "stuck without a popup: " << board.dump();
      }
      Wait(0.4);
    }
  }

  static const Json* Takeable(const Json& board, bool blueToo = true) {
    if (board["waste"].is_null()) return nullptr;
    const int waste = board["waste"].get<int>();
    for (const Json& card : board["table"]) {
      if (card["covered"] || card["faceDown"] || card["kind"] != "Normal") continue;
      if (card["blue"] && !blueToo) continue;
      const int gap = (card["value"].get<int>() - waste + 13) % 13;
      if (waste == kJoker || gap == 1 || gap == 12) return &card;
    }
    return nullptr;
  }

  /// A full-screen test ad, not the banners.
  void CloseAdIfShown() {
    Wait(0.1);
    const Node* close = World::Get().Find("/Sandbox/Canvas/Sheets/TestAd/Close");
    if (close && close->IsActiveInHierarchy()) TapOn("TestAd/Close");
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

TEST_F(LevelFlowJourney, ALevelLostForItsBlueCardsIsReplayedForALife) {
  BootToHome();
  Do("level 27");
  WaitForBoard();
  PlayLeavingBlueCards();
  WaitForPopup("PopupGameLoseForceQuit");
  EXPECT_TRUE(Shows("Target purple card: 0/2"));

  TapOn("PopupGameLoseForceQuit/Window/Replay");
  WaitForBoard();
  EXPECT_EQ(Board()["level"], 27);
  EXPECT_EQ(Player().stamina.count, 4);
}

TEST_F(LevelFlowJourney, TheMenuReplaysTheLevelAndQuitsItAfterAskingEachForALife) {
  BootToHome();
  Do("level 9");
  WaitForBoard();
  TapOn("ToolBar/Menu");
  WaitForPopup("PopupMenu");
  TapOn("PopupMenu/Window/Replay");
  CloseAdIfShown();
  WaitForBoard();
  EXPECT_EQ(Board()["level"], 9);
  EXPECT_EQ(Player().stamina.count, 4);

  TapOn("ToolBar/Menu");
  WaitForPopup("PopupMenu");
  TapOn("PopupMenu/Window/Quit");
  Wait(1);
  TapOn("QuitLevel/Body/Window/Cancel");
  Wait(1);
  EXPECT_EQ(Player().stamina.count, 4);
  EXPECT_TRUE(Board()["canTouch"]);

  TapOn("ToolBar/Menu");
  WaitForPopup("PopupMenu");
  TapOn("PopupMenu/Window/Quit");
  Wait(1);
  TapOn("QuitLevel/Body/Window/OK");
  CloseAdIfShown();
  EXPECT_TRUE(WaitUntil([this] { return Scene() == "HomeDesignScene"; }, 5));
  EXPECT_EQ(Player().stamina.count, 3);
  EXPECT_EQ(Player().solitaireData.lastLevelPlay, 8);
}

// Quit pressed while the menu still grows in closes the menu all the same. Left open over the confirmation,
// its Quit could be pressed again and enter the confirmation over itself: Cancel then left an entry that
// nothing showed, and the board took no more taps.
TEST_F(LevelFlowJourney, QuitPressedWhileTheMenuGrowsInClosesItAndAsksOnce) {
  BootToHome();
  Do("level 9");
  WaitForBoard();
  Tap(TargetAt("ToolBar/Menu").value());
  Wait(0.1);
  ASSERT_EQ(OpenPopups(), Names{"PopupMenu"});
  Tap(TargetAt("PopupMenu/Window/Quit").value());
  Wait(1);
  EXPECT_TRUE(OpenPopups().empty()) << "the menu has closed";
  if (const auto again = TargetAt("PopupMenu/Window/Quit")) {
    Tap(*again);
    Wait(1);
  }
  EXPECT_EQ(Panels(), Names{"QuitLevel"});

  TapOn("QuitLevel/Body/Window/Cancel");
  Wait(1);
  EXPECT_TRUE(Panels().empty());
  EXPECT_TRUE(Board()["canTouch"]);
}

// So does Replay: with no ad to show first, the level came again with the menu still open over it.
TEST_F(LevelFlowJourney, ReplayPressedWhileTheMenuGrowsInClosesItAndSpendsOneLife) {
  BootToHome();
  Do("ads empty");
  Do("level 9");
  WaitForBoard();
  const int lives = PlayerData::current.stamina.count;
  Tap(TargetAt("ToolBar/Menu").value());
  Wait(0.1);
  ASSERT_EQ(OpenPopups(), Names{"PopupMenu"});
  Tap(TargetAt("PopupMenu/Window/Replay").value());
  WaitForBoard();
  EXPECT_TRUE(OpenPopups().empty()) << "the menu has closed";
  EXPECT_EQ(Board()["level"], 9);
  EXPECT_EQ(PlayerData::current.stamina.count, lives - 1);
}

// Level 65 deals face-down cards and chains. Chosen by taps before it, the three boosters turn every
// card up, show the next hand card and clear the specials, and each is spent.
TEST_F(LevelFlowJourney, TheThreeBoostersChosenByTapsWorkOnTheBoard) {
  BootToHome();
  Player().solitaireData.lastLevelPlay = 64;
  // Every tool is owned already, so that no unlock panel waits for a tap.
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  for (const int booster : {3, 4, 5}) {
    DataManager::ChangeToolCount(booster, 1 - DataManager::GetToolCount(booster), "test");
  }
  TapOn("/Canvas/Hud/Play");
  for (const char* slot : {"Boosters/Slot3", "Boosters/Slot4", "Boosters/Slot5"}) TapOn(slot);
  TapOn("PopupGameStart/Window/Play");
  CloseAdIfShown();
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canSeeNext; }, 20));
  Wait(kBoostersPlayOut);
  EXPECT_TRUE(BoardTakesTaps());

  const Json board = Board();
  EXPECT_EQ(board["level"], 65);
  for (const Json& card : board["table"]) {
    EXPECT_FALSE(card["faceDown"]) << card;
    EXPECT_EQ(card["kind"], "Normal") << card;
  }
  EXPECT_TRUE(GameManager::instance->handCardList.back()->ShowsFace());
  for (const int booster : {3, 4, 5}) EXPECT_EQ(DataManager::GetToolCount(booster), 0) << booster;
}

}  // namespace
}  // namespace tavik
