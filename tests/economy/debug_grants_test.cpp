// The developers' grants that a scene may bind: the daily bonus's test day and the starter pack without a
// purchase. They grant as the real ones do, and change none of the state that the real ones move.

#include "economy/daily/popup_daily_bonus.h"
#include "economy/economy_test.h"
#include "economy/reward/popup_reward.h"
#include "economy/shop/popup_stater_pack.h"

namespace tavik {
namespace {

class DebugGrants : public EconomyTest {
 protected:
  static int Tool(int tool) { return DataManager::GetToolCount(tool); }
};

TEST_F(DebugGrants, TheDailyBonusTestDayGrantsItsGiftWithoutMovingTheCycle) {
  AtHome();
  Open("PopupDailyBonus");
  const auto daily = Top<PopupDailyBonus>();
  ASSERT_TRUE(daily);
  const int day = Player().currentDailyBonusDay;
  const int coins = Player().cointCount;

  daily->testDay = 6;
  daily->TestReward();
  Wait(0.5);
  EXPECT_TRUE(Top<PopupReward>());
  EXPECT_EQ(Player().cointCount, coins + 2000);
  EXPECT_EQ(Player().stamina.GetInfinityRemainingTime(), 3600);
  EXPECT_EQ(Tool(0), 3);
  EXPECT_EQ(Tool(1), 2);
  EXPECT_EQ(Tool(5), 1);
  EXPECT_THAT(EventNames(), testing::Contains("feature_selected_retention_day7"));
  EXPECT_EQ(Player().currentDailyBonusDay, day);
}

TEST_F(DebugGrants, TheStarterPackTestGrantsThePackWithoutAPurchase) {
  AtHome();
  Open("PopupStarterPack");
  const auto pack = Top<PopupStaterPack>();
  ASSERT_TRUE(pack);
  pack->Test();
  Wait(0.5);
  EXPECT_FALSE(pack);  // the reward popup replaced it
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  EXPECT_EQ(Player().stamina.GetInfinityRemainingTime(), 86400);
  for (const int tool : {0, 1, 3, 4, 5}) EXPECT_EQ(Tool(tool), 5) << tool;
  EXPECT_EQ(Tool(2), 0);
  EXPECT_FALSE(Player().purchasedStartPack);
  EXPECT_THAT(EventNames(), testing::Contains("iap_starter_pack"));
}

}  // namespace
}  // namespace tavik
