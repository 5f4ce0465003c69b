/*
 * Checks the pure rules of the game by calling them directly, with no level loaded: which card
 * fits the waste, what a pick scores, how many stars a score earns, how a board is scaled, what a
 * cell code means, when a combo pays and how a tap is judged. The tests share no state and may run
 * in any order. Where many inputs matter, a table of cases is looped over and the failing input is
 * printed.
 */
#include <gtest/gtest.h>

#include "play/rules/board_layout.h"
#include "play/rules/cell_code.h"
#include "play/rules/combo_bonus.h"
#include "play/rules/match_rule.h"
#include "play/rules/score_rule.h"
#include "play/rules/verdict.h"

namespace tavik {
namespace {

// Values run from 0 to 12 and close into a ring, so 12 and 0 are neighbours while 11 and 0 are
// not, and an equal value does not fit. The value 100 fits from either side, but -100 as waste
// refuses a plain 4.
TEST(MatchRule, NeighboursWrapRoundAndJokersFitEverything) {
  struct Case {
    int value, waste;
    bool fits;
  };
  for (const Case& each : {Case{12, 0, true},
                           {0, 12, true},
                           {5, 6, true},
                           {6, 5, true},
                           {5, 7, false},
                           {5, 5, false},
                           {100, 3, true},
                           {3, 100, true},
                           {100, -100, true},
                           {4, -100, false},
                           {11, 0, false}}) {
    EXPECT_EQ(MatchRule(each.value, each.waste), each.fits) << each.value << " on " << each.waste;
  }
  // The second argument is the direction: 0 steps up, so 12 wraps to 0, and 1 steps down, so 0
  // wraps to 12.
  EXPECT_EQ(NextUpDownValue(12, 0), 0);
  EXPECT_EQ(NextUpDownValue(0, 1), 12);
  EXPECT_EQ(NextUpDownValue(5, 1), 4);
}

TEST(ScoreRule, TheWorkedFiguresHold) {
  // Three picks after a draw, without and with a blue card collected.
  EXPECT_EQ(PickScore(false, 1, 0, 0), 100);
  // A plain pick adds 50 for each further pick in a row: 100, 150, 200. One collected blue card
  // doubles the result, so the third pick gives 400.
  EXPECT_EQ(PickScore(false, 2, 0, 0), 150);
  EXPECT_EQ(PickScore(false, 3, 0, 0), 200);
  EXPECT_EQ(PickScore(false, 1, 1, 0), 200);
  EXPECT_EQ(PickScore(false, 2, 1, 0), 300);
  EXPECT_EQ(PickScore(false, 3, 1, 0), 400);
  // The first, second and third gold card.
  EXPECT_EQ(PickScore(true, 1, 0, 0), 1000);
  // Gold ignores the combo: a fifth pick in a row with one gold already collected gives 1000 +
  // 500, and the blue doubling still applies, turning 2000 into 4000.
  EXPECT_EQ(PickScore(true, 5, 0, 1), 1500);
  EXPECT_EQ(PickScore(true, 2, 0, 2), 2000);
  EXPECT_EQ(PickScore(true, 2, 1, 2), 4000);
  // The wand.
  EXPECT_EQ(WandScore(false, 1), 100);
  EXPECT_EQ(WandScore(true, 1), 2000);
  // What a win collects from 2 table cards (one a joker), 3 boss jokers and 4 hand cards.
  EXPECT_EQ(kTableCardLeftPoints + kTableJokerLeftPoints + 3 * kBossJokerLeftPoints + 4 * kHandCardLeftPoints,
            9500);
}

TEST(StarRule, ThirdsOfTheTargetAndThreeWithoutOne) {
  struct Case {
    int score, stars;
  };
  // With a target of 3000 the stars change at 1000, 5000 and 8500. The limits themselves count,
  // hence pairs such as 4999 and 5000.
  for (const Case& each : {Case{0, 0},
                           {999, 0},
                           {1000, 1},
                           {3000, 1},
                           {4999, 1},
                           {5000, 2},
                           {8499, 2},
                           {8500, 3},
                           {100000, 3}}) {
    EXPECT_EQ(StarsForScore(each.score, 3000), each.stars) << each.score;
  }
  EXPECT_EQ(StarsForScore(0, 0), 3);
}

TEST(BoardLayout, ScaleAndHeightFollowTheSpanOfTheCells) {
  const CellSpan full{0, 5, 0, 6};
  EXPECT_FLOAT_EQ(BoardScale(full, false), 0.87f);
  EXPECT_FLOAT_EQ(BoardY(full, 6, false), 3.7f);
  EXPECT_FLOAT_EQ(BoardScale({0, 2, 0, 14}, false), 0.81f);
  // Only the second number differs from the span above, yet the scale stays 0.81, so here the
  // other pair sets the limit.
  EXPECT_FLOAT_EQ(BoardScale({0, 9, 0, 14}, false), 0.81f);
  EXPECT_FLOAT_EQ(BoardScale({1, 3, 2, 6}, false), 0.818f);
  EXPECT_FLOAT_EQ(BoardY({1, 3, 2, 6}, 5, true), 2.7f);
  EXPECT_EQ(GridPosition(0, 0, 2, 2), Vec2(0, 0));
  EXPECT_EQ(GridPosition(1, 3, 4, 6), Vec2(1.5f, 0));
}

TEST(CellCodes, KindsGoldBlueAndFaceDown) {
  const auto blue = KindOfCell(69);
  // The result may be empty, as for codes 0 and 91 below, so it is tested before it is
  // dereferenced.
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->type, CardType::Normal);
  EXPECT_TRUE(blue->blue);
  EXPECT_FALSE(IsFaceDownCell(69));
  EXPECT_TRUE(IsFaceDownCell(70));

  const auto bandage = KindOfCell(10);
  EXPECT_EQ(bandage->type, CardType::Bandage);
  EXPECT_TRUE(bandage->gold);
  EXPECT_EQ(bandage->mark, CellMark::Bandage);

  EXPECT_EQ(KindOfCell(88)->type, CardType::VineUpDown);
  EXPECT_EQ(KindOfCell(88)->index, 1);
  EXPECT_EQ(KindOfCell(88)->direction, 0);
  EXPECT_EQ(KindOfCell(36)->type, CardType::Key);
  EXPECT_EQ(KindOfCell(36)->index, 4);
  EXPECT_FALSE(KindOfCell(0));
  EXPECT_FALSE(KindOfCell(91));

  int gold = 0;
  // The total pins the whole code table: a code that gains or loses gold changes the 28.
  for (int code = 1; code <= kLastCellCode; ++code) gold += IsGoldCell(code);
  EXPECT_EQ(gold, 28);
  for (int code : {5, 11, 53, 55, 75, 83}) EXPECT_FALSE(IsGoldCell(code)) << code;
}

TEST(ComboBonusRule, OldAndNewPlayers) {
  for (float legacy : {0.0f, 1.28f}) {
    EXPECT_EQ(ComboBonusAt(legacy, 10), ComboBonus::None);
    EXPECT_EQ(ComboBonusAt(legacy, 15), ComboBonus::HandCard);
    EXPECT_EQ(ComboBonusAt(legacy, 20), ComboBonus::Joker);
    EXPECT_EQ(ComboBonusAt(legacy, 25), ComboBonus::HandCard);
    EXPECT_EQ(ComboBonusAt(legacy, 30), ComboBonus::Joker);
    EXPECT_EQ(ComboBonusAt(legacy, 16), ComboBonus::None);
  }
  // Between 1.28 and 1.31 the schedule switches: 20 now pays a hand card instead of a joker, and
  // 15 pays nothing.
  EXPECT_EQ(ComboBonusAt(1.31f, 20), ComboBonus::HandCard);
  EXPECT_EQ(ComboBonusAt(1.31f, 15), ComboBonus::None);
  EXPECT_EQ(ComboBonusAt(1.31f, 40), ComboBonus::None);
}

TEST(EndOfTapVerdict, ChecksInTheirOrder) {
  TapState won{.goldTarget = 2, .goldCollected = 2, .tableCards = 5};
  EXPECT_EQ(JudgeTap(won).verdict, Verdict::Win);

  TapState purple = won;
  purple.blueTarget = 2;
  purple.blueCollected = 1;
  // The gold target is met here too, but one blue card of two is missing, so gold alone does not
  // win.
  EXPECT_EQ(JudgeTap(purple).verdict, Verdict::LostPurple);

  TapState notice{.targetCombo = 10, .combo = 3, .goldTarget = 1, .tableCards = 5};
  EXPECT_EQ(JudgeTap(notice).verdict, Verdict::PlayOn);
  EXPECT_TRUE(JudgeTap(notice).comboNotice);

  TapState stuck{.goldTarget = 1, .tableCards = 3, .pilesEmpty = true};
  EXPECT_EQ(JudgeTap(stuck).verdict, Verdict::OutOfMoves);
  stuck.anyTakeable = true;
  EXPECT_EQ(JudgeTap(stuck).verdict, Verdict::PlayOn);

  TapState comboLost = notice;
  comboLost.pilesEmpty = true;
  // The piles are empty and nothing can be taken, as in the stuck case, yet the unmet combo of 3
  // out of 10 decides the verdict before the lack of moves does.
  EXPECT_EQ(JudgeTap(comboLost).verdict, Verdict::LostCombo);
  EXPECT_TRUE(JudgeTap(comboLost).comboNotice);

  // Without gold, blue or combo targets the first judged tap wins.
  EXPECT_EQ(JudgeTap({.tableCards = 30}).verdict, Verdict::Win);
}

}  // namespace
}  // namespace tavik
