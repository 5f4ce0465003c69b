/*
 * Runs the scripted tutorials and the one-time tips through the whole app, from the home screen to
 * the last tap. Play loads a level and waits until it takes touches. The tests then tap screen
 * points, computed from card positions or read from the board JSON, and check the waste, the
 * dimming mask and the lights. What a tip remembers is read back from Prefs, while the scripts
 * themselves start afresh on each play.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "play/game_manager.h"
#include "play/tips/tip_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// The tutorials played as a new player plays them: by tapping what the hand points at.
class Tutorial : public JourneyTest {
 protected:
  void Play(int level) {
    BootToHome();
    // Held tools: a locked one that the level has reached would first be announced on a panel to claim.
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    // The game manager may not exist yet while the level loads, so the pointer is tested before
    // canTouch. The wait after it leaves time for the tip to appear.
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
    Wait(1.2);
  }

  Json Board() { return Do("board"); }

  Vec2 PointOf(const Json& at) { return {at[0].get<float>(), at[1].get<float>()}; }

  // Where the card of a cell lies on the screen, whether or not it takes a tap.
  Vec2 CellAt(int layer, int row, int column) {
    for (const Ref<Card>& card : GameManager::instance->tableCardList) {
      if (card->x != layer || card->y != row || card->z != column) continue;
      return ScreenOf(card->node().Position());
    }
    // This failure does not stop the test: the caller goes on with the point 0,0, and the message
    // names the cell that was missing.
    ADD_FAILURE() << "no card at " << layer << "," << row << "," << column;
    return {0, 0};
  }

  // The view is 36 world units high on 1280 pixels, about 35.6 pixels per unit.
  static constexpr float kPixelsPerUnit = 1280.0f / 36.0f;

  static Vec2 ScreenOf(Vec3 world) {
    // The world origin lies at the screen centre, 360,640, and y is flipped because screen rows
    // grow downwards. World 3.6,3.6 becomes 488,512.
    return {360 + world.x * kPixelsPerUnit, 640 - world.y * kPixelsPerUnit};
  }
  static Vec2 HandPile() { return ScreenOf(GameManager::instance->handPos()); }

  bool HasCell(int layer, int row, int column) {
    return std::ranges::any_of(GameManager::instance->tableCardList, [&](const Ref<Card>& card) {
      return card->x == layer && card->y == row && card->z == column;
    });
  }

  void TapAndSettle(Vec2 point) {
    Tap(point);
    Wait(1.2);
  }

  // Asks for the state in the hierarchy, so a mask under a hidden parent does not count as
  // dimming.
  bool Dimmed() { return TipManager::instance->mask->node().IsActiveInHierarchy(); }
  int Lights() { return static_cast<int>(TipManager::instance->tipLightList.size()); }

  // Does nothing unless TAVIK_SHOTS names a folder, so an ordinary run writes no images.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("TAVIK_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Do("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
  }
};

TEST_F(Tutorial, LevelOneTeachesTakingAndDrawing) {
  Play(1);
  GameManager& game = *GameManager::instance;
  ASSERT_TRUE(game.isTiping);
  const struct {
    int layer, row, column;  // -1: the hand pile.
    // The waste value expected after the step. Cards are taken upwards, 5 then 6, the draw brings
    // 9, and the picks go on with 10, 11 and 12.
    int waste;
  } steps[] = {{3, 3, 6, 5}, {3, 3, 4, 6}, {-1, 0, 0, 9}, {3, 3, 2, 10}, {3, 3, 0, 11}, {2, 2, 5, 12}};
  int step = 1;
  for (const auto& each : steps) {
    EXPECT_EQ(game.currentTipStep, step);
    EXPECT_TRUE(Dimmed()) << step;
    EXPECT_GE(Lights(), 1) << step;
    // Scripted moves must leave nothing to undo, or a player could step back behind the script.
    EXPECT_TRUE(game.unDoEventList.empty()) << step;
    Shot("tutorial_1_step_" + std::to_string(step));
    if (step == 1) {
      // Only the lit card takes a tap.
      const int hand = static_cast<int>(Board()["hand"].size());
      // This is the card of step 5, tapped too early. Neither it nor the hand pile may react while
      // step 1 lights another card.
      TapAndSettle(CellAt(3, 3, 0));
      TapAndSettle(HandPile());
      EXPECT_TRUE(HasCell(3, 3, 0));
      EXPECT_EQ(Board()["hand"].size(), static_cast<std::size_t>(hand));
    }
    if (each.layer < 0) {
      TapAndSettle(HandPile());
    } else {
      TapAndSettle(CellAt(each.layer, each.row, each.column));
      EXPECT_FALSE(HasCell(each.layer, each.row, each.column)) << step;
    }
    EXPECT_EQ(Board()["waste"], each.waste) << step;
    ++step;
  }
  Wait(0.5);
  EXPECT_FALSE(game.isTiping);
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(Lights(), 0);
  Shot("tutorial_1_done");
  for (const Ref<Collider>& collider : game.allCardList) {
    // The list can hold empty entries, which are passed over.
    if (collider) {
      EXPECT_TRUE(collider->IsEnabled());
    }
  }
}

TEST_F(Tutorial, LevelSeventeenTeachesTheSaveSlot) {
  Play(17);
  GameManager& game = *GameManager::instance;
  ASSERT_TRUE(game.isTiping);
  Shot("tutorial_17_step_1");
  EXPECT_TRUE(TipManager::instance->isSaveAreaTip);
  const Json first = Board();
  // The point is null when the slot cannot be located, and PointOf would then index into nothing.
  ASSERT_FALSE(first["at"]["save"].is_null());
  TapAndSettle(PointOf(first["at"]["save"]));
  // Values count from 0, so a 7 on its face is stored as 6 and a 2 as 1.
  EXPECT_EQ(Board()["saved"], 6);  // The 7 is parked and a 2 drawn.
  EXPECT_EQ(Board()["waste"], 1);

  Shot("tutorial_17_step_2");
  EXPECT_FALSE(game.canSave);
  TapAndSettle(PointOf(Board()["at"]["save"]));  // The slot refuses.
  EXPECT_EQ(Board()["saved"], 6);
  TapAndSettle(CellAt(3, 3, 12));
  EXPECT_EQ(Board()["waste"], 2);

  Shot("tutorial_17_step_3");
  EXPECT_TRUE(game.canSave);
  TapAndSettle(PointOf(Board()["at"]["save"]));
  // The second use of the slot works the other way: the parked 6 goes back on the waste and the
  // slot is empty. That makes the 7 of the next step a neighbour.
  EXPECT_EQ(Board()["waste"], 6);
  EXPECT_TRUE(Board()["saved"].is_null());

  Shot("tutorial_17_step_4");
  EXPECT_FALSE(game.canSave);
  TapAndSettle(CellAt(2, 2, 11));
  EXPECT_EQ(Board()["waste"], 7);
  EXPECT_FALSE(game.isTiping);
  // The slot is locked and opened step by step by the script, so its end has to leave it open for
  // normal play.
  EXPECT_TRUE(game.canSave);
  Wait(0.5);
  EXPECT_FALSE(Dimmed());
  Shot("tutorial_17_done");
}

TEST_F(Tutorial, LevelThirtyFourPointsAtTheComboTarget) {
  Play(34);
  GameManager& game = *GameManager::instance;
  ASSERT_TRUE(game.isTiping);
  EXPECT_TRUE(TipManager::instance->isComboTip);
  EXPECT_TRUE(TipManager::instance->comboTip->IsActive());
  Shot("tutorial_34_step_1");
  Tap({60, 700});  // Any press closes it, and the cards take taps a moment later.
  // The tip is checked soon after the press, and the colliders only after a further pause, because
  // they come back later than the tip goes.
  Wait(0.1);
  EXPECT_FALSE(TipManager::instance->comboTip->IsActive());
  Wait(0.3);
  for (const Ref<Collider>& collider : game.allCardList) {
    if (collider) {
      EXPECT_TRUE(collider->IsEnabled());
    }
  }
  TapAndSettle(HandPile());
  EXPECT_FALSE(game.isTiping);
  EXPECT_FALSE(Dimmed());
}

TEST_F(Tutorial, AGoneLevelLeavesNoDimmingBehind) {
  Play(1);
  EXPECT_TRUE(Dimmed());
  // Leaves in the middle of the script, with mask and lights still on, which is the case where
  // they could carry over to the next level.
  Do("level 2");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  Wait(1.2);
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(Lights(), 0);
  EXPECT_FALSE(GameManager::instance->isTiping);

  Do("level 1");  // Nothing is stored about a script: a second play runs it again.
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  Wait(1.2);
  EXPECT_TRUE(GameManager::instance->isTiping);
  EXPECT_TRUE(Dimmed());
}

TEST_F(Tutorial, TheSkinTipComesOnceOnLevelFive) {
  Play(5);
  EXPECT_TRUE(TipManager::instance->skinCardTip->IsActive());
  // The tip is recorded as shown when it appears, before any button is tapped, and that record
  // keeps it away on the second play.
  EXPECT_EQ(Prefs::GetInt("SkinTip"), 1);
  Shot("tip_card_skin");
  TapOn("SkinTip/Look");
  Wait(0.5);
  EXPECT_EQ(Prefs::GetInt("UnlockCardSkin1"), 1);
  EXPECT_FALSE(TipManager::instance->skinCardTip->IsActive());
  EXPECT_FALSE(Dimmed());

  Do("level 5");  // Once only.
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  Wait(1.2);
  EXPECT_FALSE(TipManager::instance->skinCardTip->IsActive());
}

TEST_F(Tutorial, TheBlueTipComesOnTheFirstLevelWithBlueCards) {
  Play(27);
  ASSERT_GT(GameManager::instance->blueCardCount, 0);
  EXPECT_TRUE(TipManager::instance->isBlueTip);
  // Stores the number of the level on which the tip came, not a plain flag.
  EXPECT_EQ(Prefs::GetInt("BlueTipStage"), 27);
  Shot("tip_blue_page_1");
  // The first press turns to the second page and the next one closes the tip, so the same point is
  // tapped twice.
  Tap({360, 700});
  Wait(0.2);
  EXPECT_TRUE(TipManager::instance->buleTipGo2->IsActive());
  Shot("tip_blue_page_2");
  Tap({360, 700});
  Wait(0.5);
  EXPECT_FALSE(TipManager::instance->isBlueTip);
  EXPECT_FALSE(Dimmed());
}

}  // namespace
}  // namespace tavik
