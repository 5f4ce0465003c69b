#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/store/data_manager.h"
#include "play/game_manager.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

using testing::HasSubstr;

// The stored winning lines hold the final score of the rules written apart from the game.
class WinningLineJourney : public PlayJourney, public testing::WithParamInterface<int> {};

TEST_P(WinningLineJourney, WinsByTapsWithItsScoreAndStars) {
  static const auto lines = ReadWinningLines();
  const WinningLine& line = lines.at(GetParam());
  StartLevel(line.level);
  Reports();

  for (const std::string& tap : line.taps) {
    ASSERT_FALSE(Board().at("gameOver")) << "won before " << tap;
    PlayTap(tap);
  }
  EXPECT_TRUE(Board().at("gameOver"));
  Wait(12);
  const Json board = Board();
  EXPECT_EQ(board.at("score"), line.score);
  EXPECT_EQ(board.at("stars"), line.stars);
  EXPECT_THAT(Reports(), testing::Contains(HasSubstr("{\\\"Pass")));
}

// Levels that bring the special kinds, the boss pile and the save slot; the tutorial levels whose tips
// wait for a press are left to the tests of the tips.
INSTANTIATE_TEST_SUITE_P(Levels, WinningLineJourney,
                         testing::Values(1, 2, 3, 4, 8, 11, 17, 21, 41, 52, 65, 73, 82, 97, 113, 250, 500));

// Drawing the whole hand pile first, then taking what fits, leaves level 2 short of moves. (Level 1 has its
// tutorial, which lets only the lit card take a tap.)
TEST_F(PlayJourney, DrawingFirstRunsOutOfMoves) {
  StartLevel(2);
  Reports();
  while (!Board().at("hand").empty()) PlayTap("draw");
  for (Json taken = FreeCardFitting(Board()); !taken.is_null(); taken = FreeCardFitting(Board())) {
    TapAt(taken.at("at"));
    Settle();
  }
  Wait(1);
  const Json board = Board();
  EXPECT_FALSE(board.at("gameOver")) << "more hand cards may still save it";
  EXPECT_GT(board.at("table").size(), 0);
  EXPECT_THAT(Reports(), testing::Contains(HasSubstr("{\\\"Fail")));
}

TEST_F(PlayJourney, ATapOnTheHandPileDrawsAndUndoPutsItBack) {
  StartLevel(7);
  const Json before = Board();
  PlayTap("draw");
  const Json after = Board();
  ASSERT_EQ(after.at("hand").size() + 1, before.at("hand").size());
  EXPECT_EQ(after.at("waste"), before.at("hand")[0]);

  TapAt(after.at("at").at("undo"));
  Settle();
  const Json undone = Board();
  EXPECT_EQ(undone.at("hand"), before.at("hand"));
  EXPECT_EQ(undone.at("waste"), before.at("waste"));
}

}  // namespace
}  // namespace tavik
