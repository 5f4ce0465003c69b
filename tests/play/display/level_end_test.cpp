/*
 * Plays real levels from a stored list of taps and checks the combo display and the final score.
 * Play opens the level, PlayLine splits the list, and PlayTap looks up where each card is on the
 * board at that moment and taps there. A line fits one layout: after a change to the level's cards
 * or to the rules its cells may no longer be playable.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/store/data_manager.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "play/tips/tip_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// Whole levels played by their stored winning lines, to see the combo and the end of a level on the display.
class LevelEnd : public JourneyTest {
 protected:
  void Play(int level) {
    BootToHome();
    // Held tools: a locked one that the level has reached would first be announced on a panel to claim.
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
    Wait(1);
  }

  // Takes "draw" for the hand pile or "layer,row,column" for a table card. The assertion leaves
  // just this method, so PlayLine goes on to the next tap after a failure.
  void PlayTap(const std::string& tap) {
    const Json board = Do("board");
    Json at;
    if (tap == "draw") {
      at = board["at"]["hand"];
    } else {
      // Text that doesn't parse keeps -1, which is meant to match no cell, and so ends in the
      // assertion below.
      int layer = -1, row = -1, column = -1;
      std::sscanf(tap.c_str(), "%d,%d,%d", &layer, &row, &column);
      for (const Json& card : board["table"]) {
        if (card["cell"][0] == layer && card["cell"][1] == row && card["cell"][2] == column) at = card["at"];
      }
    }
    ASSERT_TRUE(at.is_array()) << tap;
    Tap({at[0].get<float>(), at[1].get<float>()});
    // Lets the tap take effect first; asked at once, canTouch could still be true from before it.
    Wait(0.45);
    // The last tap may end the level, after which waiting for canTouch alone could run into the
    // time limit.
    WaitUntil([] { return GameManager::instance->canTouch || GameManager::instance->isGameOver; }, 10);
  }

  void PlayLine(const std::string& taps, int count = 1000) {
    std::istringstream line(taps);
    std::string tap;
    for (int done = 0; done < count && line >> tap; ++done) PlayTap(tap);
  }

  void Shot(const std::string& name) {
    const char* folder = std::getenv("TAVIK_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Do("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
  }
};

TEST_F(LevelEnd, ARunOfPicksShowsTheComboAndTheComboTarget) {
  Play(34);
  Tap({60, 700});  // Closes the combo tip.
  Wait(0.5);
  PlayLine("2,2,0 2,2,2 2,2,4 2,2,6 2,2,8");
  Shot("combo_in_play");
  GameUIManager& display = *GameUIManager::instance;
  EXPECT_TRUE(display.combo->comboGo->IsActive());
  EXPECT_TRUE(display.combo->fireGo[0]->IsActive());
  // Five picks were made, but the text stays at the target of 4 once that is reached.
  EXPECT_EQ(display.cardTarget->targetComboText->GetText(), "4/4");
  EXPECT_TRUE(display.cardTarget->targetMark[0]->IsActive());
}

TEST_F(LevelEnd, TheEndOfALevelCountsTheCardsLeftIntoTheScore) {
  Play(3);
  PlayLine("4,0,0 3,0,0 4,0,10 3,0,10 2,0,0 draw 1,5,4 1,5,6 0,5,5 2,0,10 1,0,10 0,0,10 draw 1,0,0 0,0,0");
  EXPECT_TRUE(Do("board")["gameOver"]);
  Wait(0.8);
  Shot("level_end_collection");
  Wait(1.5);
  Shot("level_end_hand_cards");
  // The cards left are counted in one after another, so the score is read well after the end of
  // play.
  Wait(10);
  EXPECT_EQ(Do("board")["score"], 12900);
  EXPECT_EQ(Do("board")["stars"], 3);
  // The display counts up on its own, so it is compared with the board's score of 12900 as well.
  EXPECT_EQ(GameUIManager::instance->currentScore->scoreNum->GetText(), "12900");
  int lit = 0;
  for (const Ref<Node>& star : GameUIManager::instance->starSlider->star) lit += star->IsActive() ? 1 : 0;
  EXPECT_EQ(lit, 3);
}

}  // namespace
}  // namespace tavik
