/*
 * Tests the rules of play, the solver and the board geometry on tiny hand-made levels. Row lays
 * out cards from their codes, and Table builds a board and a game from such a level and plays
 * moves on it, checking that each is allowed. Values run from 0 to 12 and wrap around; the first
 * hand card of a deal is already drawn when play starts, so the table values are chosen to follow
 * on from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/model/geometry.h"
#include "levels/model/level_check.h"
#include "levels/model/solver.h"

namespace tavik::levels {
namespace {

constexpr Move kDraw{Move::Draw};
constexpr Move kBoss{Move::Boss};
constexpr Move kSave{Move::Save};

// Cards side by side, none of them covered.
LevelFile Row(const std::vector<int>& codes, const Deal& deal, LevelFile level = {}) {
  // Two columns apart is the nearest spacing at which cards do not cover each other.
  for (int i = 0; i < std::ssize(codes); ++i) level.cards.push_back({{0, 0, 2 * i}, codes[i]});
  level.firstDeal = deal;
  return level;
}

// Members are initialised in the order declared, and `game` is built from `deal` and `board`, so
// it must stay last.
struct Table {
  explicit Table(const LevelFile& level) : deal(level.firstDeal), board(level), game(board, deal) {}

  void Play(Move move) {
    ASSERT_TRUE(game.Allows(move)) << "move " << move.type << ", card " << move.card;
    game.Play(move);
  }

  void Take(std::initializer_list<int> cards) {
    for (int card : cards) Play({Move::Table, card});
  }

  Deal deal;
  Board board;
  Game game;
};

TEST(LevelRules, CombosGoldAndBlueScore) {
  Table table(Row({1, 1, 3, 69, 1, 3}, {{11, 5}, {12, 0, 1, 2, 3, 4}}));
  // Running totals: the single gains are 100, 150, 1000, 500, 600 and 3000. The level is won only
  // with the last card, the second gold one.
  const int scores[] = {100, 250, 1250, 1750, 2350, 5350};
  for (int card = 0; card < 6; ++card) {
    EXPECT_EQ(table.game.Judge(), Verdict::Playing);
    table.Take({card});
    EXPECT_EQ(table.game.score(), scores[card]);
  }
  EXPECT_EQ(table.game.Judge(), Verdict::Won);
}

TEST(LevelRules, WhatIsLeftIsCollectedAndEarnsStars) {
  Table table(Row({3, 1, 5}, {{0, 5, 5, 5, 5}, {1, 7, kFixedJoker}}, {.bossCardCount = 3}));
  table.Take({0});
  EXPECT_EQ(table.game.FinalScore(), 1000 + 9500);

  // Scores on both sides of each star's threshold: 1000, 5000 and 8500 for a level value of 3000.
  for (auto [score, stars] : {std::pair{999, 0}, {1000, 1}, {4999, 1}, {5000, 2}, {8499, 2}, {8500, 3}}) {
    EXPECT_EQ(Stars(score, 3000), stars) << score;
  }
}

TEST(LevelRules, MarksHoldTheirCardsUntilFreed) {
  struct Case {
    const char* name;
    std::vector<int> codes;  // The last card is free only when all others are gone.
  };
  const Case cases[] = {{"lock", {11, 17, 19}},
                        {"vine", {41, 47, 41, 43}},
                        {"chain", {1, 1, 1, 1, 57}},
                        {"kelp", {1, 1, 1, 61}}};
  for (const auto& [name, codes] : cases) {
    // The values rise by one from the 0 drawn first, so every card but the last can be taken in
    // turn, and the last fits as soon as it is freed.
    Table table(Row(codes, {{0, 9}, {1, 2, 3, 4, 5}}, {.kelpMax = 3}));
    const int held = codes.size() - 1;
    for (int card = 0; card < held; ++card) {
      // Asked with a joker as the waste, so the card is refused for its mark and not for its
      // value.
      EXPECT_FALSE(Has(table.game.Playable(kJoker), held)) << name;
      table.Take({card});
    }
    EXPECT_EQ(table.game.Playable(), Only(held)) << name;
  }
}

TEST(LevelRules, EveryKindOfDrawMovesUpDownCards) {
  Table table(Row({53, 55, 1, 7}, {{0, 4, 8, 9}, {11, 1, 1, 2}}, {.bossCardCount = 1, .isUseSave = true}));
  const auto values = [&] { return std::pair(table.game.ValueOf(0), table.game.ValueOf(1)); };
  // Dealt as 11 and 1: the automatic first draw has already moved one up and the other down.
  EXPECT_EQ(values(), std::pair(12, 0));

  table.Take({2, 3});  // The bandage comes off and draws; its card and the combo stay.
  table.Play(kBoss);
  // Both wrap around: 12 goes up to 0, and 0 goes down to 12.
  EXPECT_EQ(values(), std::pair(0, 12));
  EXPECT_EQ(table.game.combo(), 1);
  EXPECT_TRUE(Has(table.game.table(), 3));

  table.Play(kSave);
  table.Play(kDraw);
  table.Play(kSave);
  EXPECT_EQ(values(), std::pair(2, 10));
  EXPECT_EQ(table.game.waste(), kJoker);
}

// The first table leaves a blue card behind when its only gold card goes. In the second, the draw
// breaks the combo at 1, and the two cards left cannot make a combo of 3. In the third, the hand
// is empty and 9 does not fit on 5.
TEST(LevelRules, ALevelIsLostByBlueCardsTheComboOrLackOfMoves) {
  Table blue(Row({3, 69}, {{0, 5}, {1, 2}}));
  blue.Take({0});
  EXPECT_EQ(blue.game.Judge(), Verdict::Lost);

  Table combo(Row({3, 1, 1}, {{0, 5, 5}, {1, 7, 8}}, {.targetCombo = 3}));
  combo.Take({0});
  EXPECT_EQ(combo.game.Judge(), Verdict::Playing);
  combo.Play(kDraw);
  EXPECT_EQ(combo.game.Judge(), Verdict::Lost);

  Table stuck(Row({3}, {{0, 5}, {9}}));
  stuck.Play(kDraw);
  EXPECT_EQ(stuck.game.Judge(), Verdict::OutOfMoves);
}

// The checks right after a draw see the up-down cards' values of before it, as their faces still fade.
TEST(LevelRules, TheChecksRightAfterADrawSeeTheOldUpDownValues) {
  // An up-down card that is 6 after the first draw and 7 after the second, and a gold card that fits neither.
  Table turning(Row({53, 3}, {{0, 8}, {5, 11}}));
  turning.Play(kDraw);
  // The card has turned to 7 and fits the 8 drawn, while Judge still goes by its old 6.
  EXPECT_EQ(turning.game.Playable(), Only(0));
  EXPECT_EQ(turning.game.Judge(), Verdict::OutOfMoves);

  Table fitting(Row({53, 3}, {{0, 5}, {5, 11}}));  // its 6 fits the 5 drawn until it has turned to 7
  fitting.Play(kDraw);
  // The empty set, not card 0: the turned 7 no longer fits the 5.
  EXPECT_EQ(fitting.game.Playable(), CardSet{0});
  EXPECT_EQ(fitting.game.Judge(), Verdict::Playing);
}

// The hand's one card plus the bonus card make 2. The last table card is 20 % 13 = 7, which the
// dealt 5 would not fit, so the card drawn must be the added one.
TEST(LevelRules, AComboOfTwentyBringsACardThatFits) {
  Deal deal{{12, 5}};
  for (int card = 0; card < 21; ++card) deal.table.push_back(card % kRanks);
  Table table(Row(std::vector(21, 1), deal));
  for (int card = 0; card < 20; ++card) table.Take({card});
  EXPECT_EQ(table.game.handCount(), 2);
  table.Play(kDraw);
  EXPECT_EQ(table.game.Playable(), Only(20));
}

TEST(LevelSolver, DrawsThroughALeafsCardsWithoutUsingThem) {
  const LevelFile level = Row({65, 3}, {{0, 6}, {1, 7}});
  const auto solution = Solve(Board(level), level.firstDeal, {{Move::Table, 0}});
  ASSERT_TRUE(solution);
  // The gold 7 needs the dealt 6, which comes up only after the leaf's cards have been drawn.
  EXPECT_EQ(std::ranges::count(solution->moves, kDraw), 6);
  // With a 10 in hand only a leaf's card could fit the 7, so no win may be reported.
  EXPECT_FALSE(Solve(Board(level), {{0, 10}, {1, 7}}));
}

TEST(LevelGeometry, TheSpansOfTheCellsPlaceTheBoard) {
  struct Case {
    Cell corner;
    double scale;
    double y;
  };
  // Widening the span from column 6 to 14 shrinks the board, and three rows fewer lower y by 3,
  // from 3.7 to 0.7.
  for (const auto& [corner, scale, y] :
       {Case{{0, 5, 6}, 0.87, 3.7}, {{0, 5, 14}, 0.81, 3.7}, {{0, 2, 4}, 0.818, 0.7}}) {
    const BoardPlacement board = PlaceBoard({.rows = 6, .cards = {{}, {corner}}});
    EXPECT_NEAR(board.scale, scale, 1e-9);
    EXPECT_NEAR(board.y, y, 1e-9);
  }
}

TEST(LevelGeometry, TheDrawingMustAgreeWithTheCoverTest) {
  // The upper card covers the lower one by its cell at column 1 and leaves it free at column 2;
  // its pose must show the same.
  const auto isSound = [](int column, Pose upper) {
    return !LayoutFault({.hasPositions = true, .cards = {{{0, 0, 0}}, {{1, 0, column}, 1, upper}}});
  };
  EXPECT_TRUE(isSound(1, {1.5, 0}));
  EXPECT_TRUE(isSound(2, {3, 0}));
  EXPECT_FALSE(isSound(1, {3, 0})) << "covered, but looks free";
  EXPECT_FALSE(isSound(2, {3, 0, 30})) << "free, but under a turned corner";
  EXPECT_FALSE(isSound(1, {2.6, 0})) << "a sliver";
  EXPECT_FALSE(isSound(2, {0, 12})) << "under the display";
}

}  // namespace
}  // namespace tavik::levels
