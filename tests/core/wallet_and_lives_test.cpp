/*
 * Checks the player's coins, flowers and design variants, then the lives that come back with time.
 * The lives belong to the player, so spending through either one changes the same count. Time
 * passes by moving the test clock or back-dating the stamp, and reading the remaining time also
 * credits the lives due.
 */
#include <climits>

#include "core/core_signals.h"
#include "core/core_test.h"
#include "core/player/design_item_data.h"
#include "core/player/player_data.h"

namespace tavik {
namespace {

using testing::ElementsAre;

TEST(Wallet, StopsAtZeroAndReportsTheFullAmount) {
  std::vector<std::string> reports;
  CoreSignals::coinTracking.Connect([&](auto type, auto position, auto item, auto value) {
    reports.push_back(type + " " + position + " " + item + " " + value);
  });

  PlayerData player;
  player.AddCoin(30, "win", "free", true);
  player.AddCoin(5, "quiet", "free", false);
  // Only 35 coins are held, so the balance stops at 0 while the report carries the -100 asked for.
  player.AddCoin(-100, "shop", "undo", true);
  EXPECT_EQ(player.cointCount, 0);
  EXPECT_THAT(reports, ElementsAre("in win free 30", "out shop undo -100"));

  player.AddFlower(3);
  player.AddFlower(INT_MIN);
  EXPECT_EQ(player.flowerCount, 0);
  EXPECT_EQ(player.tempData.earnedFlowerCount, 3);
}

TEST(DesignItem, OwnsVariantsModulo32) {
  DesignItemData item;
  item.UnlockVariant(0);
  // 33 % 32 = 1, so variants 0 and 1 are owned and variant 2 is still missing.
  item.UnlockVariant(33);
  EXPECT_FALSE(item.IsAllVariantUnlocked());
  item.UnlockVariant(2);
  EXPECT_TRUE(item.IsAllVariantUnlocked());
}

class Lives : public CoreTest {
 protected:
  PlayerData player;
  Stamina& lives = player.stamina;
};

TEST_F(Lives, ComeBackByWholePeriodsAndCarryTheRestOver) {
  // A life takes 1200 s and five are full. 2500 s gives two lives and carries 100 s over, leaving
  // 1100. A stamp 100 s ahead lengthens the wait to 1300.
  const struct {
    int count, secondsAgo, countAfter, remaining;
  } cases[] = {
      {3, 2500, 5, 1100}, {1, 2500, 3, 1100}, {0, 1199, 0, 1},     {0, 1200, 1, 1200},
      {8, 2500, 8, 0},    {2, -100, 2, 1300}, {2, -1200, 1, 1200},
  };
  platform.clock.utcOffset = std::chrono::hours(7);
  for (const auto& [count, secondsAgo, countAfter, remaining] : cases) {
    SCOPED_TRACE(testing::Message() << count << " lives, " << secondsAgo << " s ago");
    lives = {.count = count, .lastTimeAdded = DateTime::UtcNow().AddSeconds(-secondsAgo).ToString()};
    EXPECT_EQ(lives.GetRemainingTime(), remaining);
    EXPECT_EQ(lives.GetRemainingTime(), lives.IsFull() ? 0 : remaining);
    EXPECT_EQ(lives.count, countAfter);
  }

  lives = {.count = 0, .lastTimeAdded = "not a date"};
  lives.GetRemainingTime();
  EXPECT_EQ(lives.count, 5);
}

TEST_F(Lives, TheClockStartsWithTheFirstLifeSpentFromFull) {
  // This makes six lives. The first spend leaves five, still full, so the clock starts with the
  // second: 1200 - 200 = 1000.
  player.AddStamina(1);
  for (int i = 0; i < 3; ++i) {
    player.AddStamina(-1);
    MoveClock(100);
  }
  EXPECT_EQ(lives.GetRemainingTime(), 1000);

  lives.OnRemainingTimeZero();
  EXPECT_EQ(lives.count, 4);
  EXPECT_EQ(lives.GetRemainingTime(), 1200);
}

TEST_F(Lives, NoneAreSpentDuringTheUnlimitedWindow) {
  lives.AddInfinity(1000);
  MoveClock(400);
  // 600 s are left of the first window, and the new 1800 s are added to them.
  lives.AddInfinity(1800);
  EXPECT_EQ(lives.GetInfinityRemainingTime(), 2400);

  player.AddStamina(-1);
  EXPECT_EQ(lives.count, 5);
  lives.Add(-9, /*ignoreInfinity=*/true);
  EXPECT_TRUE(lives.Available());

  MoveClock(2401);
  EXPECT_FALSE(lives.Available());
  EXPECT_EQ(lives.infinityTime, -1);
}

TEST_F(Lives, TheFiftiethSpentIsReportedOnce) {
  std::vector<int> reportedAt;
  CoreSignals::analyticsEvent.Connect([&](const std::string& name) {
    EXPECT_EQ(name, "event_used_50_stamina");
    reportedAt.push_back(player.tempData.staminaUsed);
  });
  for (int i = 0; i < 60; ++i) player.AddStamina(-1);
  EXPECT_THAT(reportedAt, ElementsAre(50));
}

}  // namespace
}  // namespace tavik
