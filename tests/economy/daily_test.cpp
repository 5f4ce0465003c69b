// The daily bonus: seven days of gifts, once a local calendar day.

#include "economy/daily/daily_bonus_utility.h"
#include "economy/daily/popup_daily_bonus.h"
#include "economy/reward/popup_reward.h"
#include "economy_test.h"
#include "engine/render/mesh.h"

namespace tavik {
namespace {

using enum RewardType;

struct DayCase {
  int day;
  int coins;
  int lifeSeconds;
  std::array<int, 6> tools;
  std::vector<std::string> once;
  std::vector<std::string> twice;
};

class DailyBonus : public EconomyTest {
 protected:
  Names TileTexts() {
    Names texts;
    const Ref<PopupReward> popup = Top<PopupReward>();
    if (!popup) return texts;
    for (const auto* row : {&popup->currencyRewards, &popup->playRewards}) {
      for (const auto& tile : *row) texts.push_back(tile->countText->GetText());
    }
    return texts;
  }

  std::string Clock(double seconds) { return Do("clock " + std::to_string(seconds)).at("now"); }
  static double SinceMidnight() { return DateTime::Now().TimeOfDay().TotalSeconds(); }
  static constexpr double kSecondsADay = 86400;

  /// Opens the popup and taps the current day, or its x2 and watches the video.
  void Claim(bool twice = false) {
    Open("PopupDailyBonus");
    const int day = Player().currentDailyBonusDay;
    const std::string tile = "Day" + std::to_string(day + 1) + "/Current";
    if (twice) {
      TapOn(tile + "/Twice");
      WatchVideo();
    } else {
      TapOn(tile);
    }
  }
};

Rect BoxOf(const Node& node) {
  return TransformedBounds(node.LocalRect(), node.WorldMatrix());
}

TEST_F(DailyBonus, EachDaysVideoButtonLiesClearOfEveryTile) {
  AtHome();
  Open("PopupDailyBonus");
  const Ref<PopupDailyBonus> popup = Top<PopupDailyBonus>();
  ASSERT_TRUE(popup);
  const Node& days = *popup->packTransform;
  for (int day = 1; day <= 7; ++day) {
    const Node* twice = days.Find("Day" + std::to_string(day) + "/Current/Twice");
    ASSERT_TRUE(twice) << day;
    for (int other = 1; other <= 7; ++other) {
      const Node& tile = *days.Find("Day" + std::to_string(other));
      EXPECT_FALSE(BoxOf(*twice).Overlaps(BoxOf(tile))) << "the x2 of day " << day << " over day " << other;
    }
  }
}

TEST_F(DailyBonus, EachDayGrantsItsGiftOnceOrTwiceAfterAVideo) {
  const std::vector<DayCase> cases = {
      {0, 0, 1800, {}, {"30m"}, {"1h"}},
      {1, 500, 0, {}, {"x500"}, {"x1000"}},
      {2, 0, 0, {1}, {"x1"}, {"x2"}},
      {3, 0, 0, {0, 1}, {"x1"}, {"x2"}},
      {4, 0, 0, {0, 0, 0, 0, 1}, {"x1"}, {"x2"}},
      {5, 0, 0, {0, 0, 0, 0, 0, 1}, {"x1"}, {"x2"}},
      {6,
       2000,
       3600,
       {1, 1, 0, 0, 0, 1},
       {"x2000", "1h", "x1", "x1", "x1"},
       {"x4000", "2h", "x2", "x2", "x2"}},
  };
  AtHome();
  for (const int multiplier : {1, 2}) {
    for (const DayCase& each : cases) {
      SCOPED_TRACE(testing::Message() << "day " << each.day + 1 << " times " << multiplier);
      ASSERT_EQ(Player().currentDailyBonusDay, each.day);
      const int coins = Player().cointCount;
      const int lives = Player().stamina.GetInfinityRemainingTime();
      std::array<int, 6> tools{};
      for (int tool = 0; tool < 6; ++tool) tools[tool] = Tool(tool);
      Reports();

      Claim(multiplier == 2);
      EXPECT_EQ(Player().cointCount - coins, each.coins * multiplier);
      EXPECT_NEAR(Player().stamina.GetInfinityRemainingTime() - lives, each.lifeSeconds * multiplier, 5);
      for (int tool = 0; tool < 6; ++tool) EXPECT_EQ(Tool(tool) - tools[tool], each.tools[tool] * multiplier);
      EXPECT_EQ(TileTexts(), multiplier == 1 ? each.once : each.twice);
      EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
      const Names events = EventNames();
      EXPECT_TRUE(std::ranges::count(events, "daily_bonus") == 1) << testing::PrintToString(events);
      EXPECT_EQ(std::ranges::count(events, "feature_selected_retention_day7"),
                each.day == 6 && multiplier == 1 ? 1 : 0);
      Wait(0.6);
      Collect();
      EXPECT_EQ(OpenPopups(), Names{});
      Clock(86400);
    }
  }
}

TEST_F(DailyBonus, ClosingAWaitingGiftClaimsItAndASecondClaimTheSameDayDoesNothing) {
  AtHome();
  Open("PopupDailyBonus");
  EXPECT_TRUE(Shows("Your gift is waiting!"));
  TapOn("PopupDailyBonus/Window/Close");
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  EXPECT_EQ(Player().currentDailyBonusDay, 1);
  Wait(0.6);
  Collect();

  Open("PopupDailyBonus");
  EXPECT_FALSE(Shows("Your gift is waiting!"));
  const int coins = Player().cointCount;
  DoubleTap("Day2/Current");
  EXPECT_EQ(Player().cointCount, coins);
  EXPECT_EQ(Player().currentDailyBonusDay, 1);
  TapOn("PopupDailyBonus/Window/Close");
  EXPECT_EQ(OpenPopups(), Names{});
}

TEST_F(DailyBonus, AVideoLeftEarlyOrAskedForOfflineGivesNothingAndTheButtonWorksAgain) {
  AtHome();
  Open("PopupDailyBonus");
  TapOn("Day1/Current/Twice");
  Wait(1);
  Back();  // leaves the video early
  Wait(1);
  EXPECT_EQ(Player().currentDailyBonusDay, 0);
  EXPECT_EQ(OpenPopups(), Names{"PopupDailyBonus"});

  Do("network off");
  TapOn("Day1/Current/Twice");
  Wait(0.5);
  Back();  // the no-internet notice
  Wait(0.5);
  Do("network on");
  TapOn("Day1/Current/Twice");
  WatchVideo();
  EXPECT_EQ(Player().currentDailyBonusDay, 1);
  EXPECT_NEAR(Player().stamina.GetInfinityRemainingTime(), 3600, 5);
}

// Two weeks of claims by the local calendar: a claim just before midnight and just after it, a weekend, the
// turn of the year, and a clock set back. Each step sets the clock, asks, and claims when it may.
TEST_F(DailyBonus, AFortnightOfClaimsFollowsTheCalendar) {
  AtHome();
  struct Step {
    const char* now;
    bool available;
    int dayAfter;  // the day that the next claim grants, after claiming if it could
  };
  const Step steps[] = {
      {"2025-12-23T23:59:57", true, 1},
      {"2025-12-23T23:59:59", false, 1},
      {"2025-12-24T00:00:01", true, 2},  // a new day, though only seconds have passed
      {"2025-12-25T00:00:01", true, 3},
      {"2025-12-28T09:00:00", true, 4},   // three days away: the next day of the cycle, not day 1
      {"2025-12-28T08:00:00", false, 4},  // the clock set back before the last claim
      {"2025-12-28T11:00:00", false, 4},  // past it again, but on the same date
      {"2025-12-29T01:00:00", true, 5},
      {"2025-12-30T01:00:00", true, 6},
      {"2025-12-30T23:59:00", false, 6},
      {"2025-12-31T00:00:30", true, 0},  // day 7, then the cycle starts again
      {"2026-01-01T00:00:30", true, 1},  // the new year
      {"2026-01-03T12:00:00", true, 2},  // Saturday
      {"2026-01-04T12:00:00", true, 3},  // Sunday
      {"2026-01-05T12:00:00", true, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    const double shift = (*DateTime::Parse(step.now) - DateTime::Now()).TotalSeconds();
    EXPECT_EQ(Clock(shift), step.now);
    EXPECT_EQ(DailyBonusUtility::Available(), step.available);
    Open("PopupDailyBonus");
    TapOn("Day" + std::to_string(Player().currentDailyBonusDay + 1) + "/Current");
    EXPECT_EQ(Player().currentDailyBonusDay, step.dayAfter);
    if (step.available) {
      Wait(0.6);
      Collect();
    } else if (!OpenPopups().empty()) {  // a waiting popup also closes by itself at midnight
      TapOn("PopupDailyBonus/Window/Close");
    }
    EXPECT_EQ(OpenPopups(), Names{});
  }
}

TEST_F(DailyBonus, AWaitingPopupCountsToMidnightAndClosesThere) {
  AtHome();
  Player().lastReceiveDailyBonusTime = DateTime::Now().ToString();
  Clock(13 * 3600 + 59 * 60 + 50);  // 23:59:50
  Open("PopupDailyBonus");
  EXPECT_TRUE(Shows("00:00:0")) << Do("texts");
  Do("pause");
  Do("resume");
  Wait(9.5);
  EXPECT_EQ(OpenPopups(), Names{});
  EXPECT_TRUE(DailyBonusUtility::Available());
}

// A popup that has been through a pause closes itself at midnight, even while its video plays; the video
// still pays when it ends, and the claim stands.
TEST_F(DailyBonus, AVideoThatEndsAfterThePopupClosedAtMidnightStillPays) {
  AtHome();
  Clock(kSecondsADay - 3 - SinceMidnight());  // 23:59:57
  Open("PopupDailyBonus");
  Do("pause");
  Do("resume");
  TapOn("Day1/Current/Twice");
  Wait(2.5);
  EXPECT_EQ(OpenPopups(), Names{});
  WatchVideo();
  EXPECT_EQ(Player().currentDailyBonusDay, 1);
  EXPECT_NEAR(Player().stamina.GetInfinityRemainingTime(), 3600, 10);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
}

}  // namespace
}  // namespace tavik
