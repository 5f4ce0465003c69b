/*
 * Checks the rules of the level flow as plain functions, with no scene or frames: how a booster
 * slot looks, what a win pays, which theme goal comes next and which level follows. Results depend
 * on the arguments alone, except for NextLevel, which reads the last level won from the static
 * player data.
 */
#include <gtest/gtest.h>

#include "levelflow/level_numbers.h"
#include "levelflow/prelevel/level_target.h"
#include "levelflow/prelevel/pre_level_boosters.h"
#include "levelflow/win/win_reward.h"

namespace tavik {
namespace {

TEST(LevelFlowRules, ABoosterSlotShowsByItsLockCountAndChoice) {
  struct Case {
    bool locked;
    int count;
    bool chosen;
    SlotLook look;
  };
  // A locked slot shows its count only if there is one. An open slot with no units shows a plus,
  // and a choice replaces the count with the mark, but only while there are units: chosen with 0
  // still shows the plus.
  const Case cases[] = {
      {true, 0, false, {.grey = true, .countSlot = false, .lock = true}},
      {true, 2, false, {.grey = true, .countText = true, .countSlot = true, .lock = true}},
      {false, 0, false, {.count = true, .plus = true, .countSlot = true}},
      {false, 3, false, {.count = true, .countText = true, .countSlot = true}},
      {false, 3, true, {.mark = true, .countSlot = true}},
      {false, 0, true, {.plus = true, .countSlot = true}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(SlotLookOf(each.locked, each.count, each.chosen), each.look)
        << each.locked << " " << each.count << " " << each.chosen;
  }
}

TEST(LevelFlowRules, AWinPaysFiftyCoinsAStarAndTheVideoMultipliesThem) {
  // Stars times 50 times the second argument: 3 * 50 * 2 = 300. A video then multiplies that sum,
  // so roll 7 with its factor of 3 makes 900.
  EXPECT_EQ(CoinReward(3, 1), 150);
  EXPECT_EQ(CoinReward(3, 2), 300);
  EXPECT_EQ(CoinReward(0, 2), 0);
  EXPECT_EQ(static_cast<int>(VideoBonusOf(7).multiplier * CoinReward(3, 2)), 900);
  EXPECT_EQ(static_cast<int>(VideoBonusOf(0).multiplier * CoinReward(3, 1)), 375);

  // Indexed by roll, so it needs an entry for every roll below kVideoBonusRolls.
  const float multipliers[] = {2.5f, 2.5f, 2.5f, 4, 4, 3, 3, 3, 3, 3};
  for (int roll = 0; roll < kVideoBonusRolls; ++roll)
    EXPECT_EQ(VideoBonusOf(roll).multiplier, multipliers[roll]);
  // The label names what is added on top of the reward, not the factor: 2.5 times is "Bonus 150%".
  EXPECT_STREQ(VideoBonusOf(2).label, "Bonus 150%");
  EXPECT_STREQ(VideoBonusOf(4).label, "Bonus 300%");
  EXPECT_STREQ(VideoBonusOf(5).label, "Bonus 200%");
}

TEST(LevelFlowRules, TheThemeGoalIsTheFirstNotYetPassed) {
  // A goal still holds on its own level and gives way one level later: 20 gives 20, 21 gives 50.
  // Past 200 no goal is left, which is -1.
  EXPECT_EQ(ThemeGoalFor(1), 20);
  EXPECT_EQ(ThemeGoalFor(20), 20);
  EXPECT_EQ(ThemeGoalFor(21), 50);
  EXPECT_EQ(ThemeGoalFor(200), 200);
  EXPECT_EQ(ThemeGoalFor(201), -1);
}

TEST(LevelFlowRules, TheNextLevelStopsAtTheLast) {
  for (const auto& [won, next] : {std::pair{0, 1}, {11, 12}, {499, 500}, {500, 500}}) {
    PlayerData::current.solitaireData.lastLevelPlay = won;
    EXPECT_EQ(NextLevel(), next);
  }
  // The number is padded with zeros to three digits.
  EXPECT_EQ(LevelFileName(7), "map/Level007");
  EXPECT_EQ(LevelFileName(120), "map/Level120");
}

}  // namespace
}  // namespace tavik
