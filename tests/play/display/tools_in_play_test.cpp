/*
 * Uses the three tools and the undo in a dealt level, through the same taps as a player. Play
 * stores two of each tool and opens the level; the tests then compare the board's card counts
 * before and after a tap. Positions are read from the board right before they are used, because a
 * draw or a pick changes which cards are free.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/store/data_manager.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "play/tips/tip_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// The tool bar and the undo button in a real level, used by their taps.
class ToolsInPlay : public JourneyTest {
 protected:
  void Play(int level) {
    BootToHome();
    for (int tool = 0; tool < 3; ++tool) {
      // Stored before the level opens, so that the bar starts with the tools usable and counted.
      // One use out of two leaves 1, which the tests check.
      Do("pref ToolLock" + std::to_string(tool) + " 1");
      Do("pref Tool" + std::to_string(tool) + " 2");
    }
    Do("level " + std::to_string(level));
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
    Wait(1);
  }

  static Vec2 PointOf(const Json& at) { return {at[0].get<float>(), at[1].get<float>()}; }

  /// A free table card that fits the waste, or null.
  Json FittingCard() {
    const Json board = Do("board");
    const int waste = board["waste"].is_null() ? -100 : board["waste"].get<int>();
    for (const Json& card : board["table"]) {
      const bool free =
          !card["covered"].get<bool>() && !card["faceDown"].get<bool>() && !card["at"].is_null();
      if (!free || card["kind"] != "Normal") continue;
      const int value = card["value"];
      // The distance round a ring of 13 values. Adding 13 keeps it from going negative: value 0 on
      // 12 gives 1, and 12 on 0 gives 25 % 13 = 12, so both ends of the ring are neighbours.
      const int gap = (value - waste + 13) % 13;
      // A waste value of 100 takes any card; otherwise the card must be one step above or below.
      if (waste == 100 || gap == 1 || gap == 12) return card;
    }
    return nullptr;
  }

  void TapTool(int index) { TapOn("ToolBar/Tool" + std::to_string(index)); }

  void Shot(const std::string& name) {
    const char* folder = std::getenv("TAVIK_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Do("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
  }
};

TEST_F(ToolsInPlay, TheJokerAddsABossJoker) {
  Play(20);
  const int boss = Do("board")["boss"];
  TapTool(0);
  Wait(1);
  Shot("tool_joker");
  EXPECT_EQ(Do("board")["boss"], boss + 1);
  EXPECT_EQ(DataManager::GetToolCount(0), 1);
  EXPECT_EQ(GameUIManager::instance->toolInPlay->toolCount[0]->GetText(), "1");
}

TEST_F(ToolsInPlay, ExtraCardsFillTheHandPile) {
  Play(20);
  const std::size_t hand = Do("board")["hand"].size();
  TapTool(2);
  Wait(0.6);
  Shot("tool_extra_cards");
  // The cards arrive one after another, so the pile is counted after the flight is over.
  Wait(2);
  EXPECT_EQ(Do("board")["hand"].size(), hand + 7);
  EXPECT_EQ(DataManager::GetToolCount(2), 1);
}

TEST_F(ToolsInPlay, TheWandLightsItsTargetsAndStrikesTheChosenOne) {
  Play(20);
  const std::size_t table = Do("board")["table"].size();
  TapTool(1);
  Wait(0.6);
  // The tap alone takes no card; it lights the choices and waits for a second tap.
  EXPECT_FALSE(TipManager::instance->tool2TipLight.empty());
  Shot("tool_wand_waiting");
  Json target;
  const Json board = Do("board");
  for (const Json& card : board["table"]) {
    // Keeps the last uncovered card in the list that has a place on the screen.
    if (!card["covered"].get<bool>() && !card["at"].is_null()) target = card;
  }
  ASSERT_FALSE(target.is_null());
  Tap(PointOf(target["at"]));
  Wait(0.3);
  Shot("tool_wand_stroke");
  Wait(2);
  EXPECT_EQ(Do("board")["table"].size(), table - 1);
  // The lights and the mask must go with the stroke, or the board would still look as if it waited
  // for a choice.
  EXPECT_TRUE(TipManager::instance->tool2TipLight.empty());
  EXPECT_FALSE(TipManager::instance->mask->node().IsActiveInHierarchy());
}

TEST_F(ToolsInPlay, ATakenCardScoresAndTheUndoBringsItBack) {
  Play(20);
  Json card = FittingCard();
  // The deal may leave nothing that fits, so one draw gives it a second chance; if that fails too,
  // the test stops.
  if (card.is_null()) {
    TapOn("HandPile");
    card = FittingCard();
  }
  ASSERT_FALSE(card.is_null());
  const std::size_t table = Do("board")["table"].size();
  const int freeUndos = DataManager::GetUnDoCount();
  Tap(PointOf(card["at"]));
  Wait(0.15);
  Shot("score_effect");
  Wait(1);
  EXPECT_GT(Do("board")["score"].get<int>(), 0);
  EXPECT_EQ(Do("board")["table"].size(), table - 1);
  Shot("before_undo");
  TapOn("PlayScene/Undo");
  Wait(1);
  Shot("after_undo");
  EXPECT_EQ(Do("board")["table"].size(), table);
  // The pick was the sole source of points, so taking it back returns the score to 0.
  EXPECT_EQ(Do("board")["score"], 0);
  EXPECT_EQ(DataManager::GetUnDoCount(), freeUndos - 1);
}

}  // namespace
}  // namespace tavik
