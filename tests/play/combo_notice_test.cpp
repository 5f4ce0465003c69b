/*
 * Leaves a level too few cards for its combo target, then checks that Next on the notice ends it
 * as lost, with the best run in the fail text.
 */
#include <gmock/gmock.h>

#include "core/store/data_manager.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class ComboNotice : public JourneyTest {};

TEST_F(ComboNotice, ContinueOnTheNoticeLosesTheLevelWithTheBestComboReached) {
  BootToHome();
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  Do("level 7");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  Wait(0.5);
  GameManager& game = *GameManager::instance;
  game.targetCombo = 10;
  game.currentCombo = 3;
  // The best run, 4, is what the fail text quotes, not the current 3.
  game.currentTargetCombo = 4;
  // Five table cards on top of the run of 3 make 8 at most, short of 10.
  while (game.tableCardList.size() > 5) {
    // Recycled before the erase, because front() is what reaches the card.
    game.RecycleCard(*game.tableCardList.front());
    game.tableCardList.erase(game.tableCardList.begin());
  }
  game.OnPickComplete();
  Wait(0.6);
  ASSERT_TRUE(Shows("Card left is not enought to make combo 10"));

  TapOn("Next");
  Wait(1.5);
  EXPECT_TRUE(game.isGameOver);
  EXPECT_EQ(game.failText, "Max combo: 4/10");
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupGameLoseForceQuit"));
  EXPECT_TRUE(Shows("Max combo: 4/10"));
}

}  // namespace
}  // namespace tavik
