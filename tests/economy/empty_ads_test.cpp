// The video buttons of the home's popups while the ad services have nothing to show: nothing is granted, the
// popup stays, and the failure is reported as each button's own.

#include <gmock/gmock.h>

#include "economy_test.h"
#include "scenes/economy/economy_builders.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::HasSubstr;

class EmptyAds : public EconomyTest {
 protected:
  /// Opens the popup at home with an empty ad service, and taps its video button.
  void TapVideoWithNoAd(const std::string& popup, const std::string& button) {
    Open(popup);
    Reports();  // forget the boot's
    Do("ads empty");
    TapOn(button);
    Wait(1);
  }

  /// The analytics events since the last time, each as "name params".
  Names Events() {
    Names events;
    const Json reports = Do("reports");
    for (const Json& each : reports.at("reports")) {
      if (each.at("service") != "analytics") continue;
      events.push_back(each.at("name").get<std::string>() + " " + each.at("params").dump());
    }
    return events;
  }
};

TEST_F(EmptyAds, TheLifeVideoSaysSoAndGivesNoLife) {
  AtHome();
  PopupSystem::Instance().popupTable[PopupType::PopupPiggyBank] = BuildAdsLive;
  Player().stamina.count = 2;
  TapVideoWithNoAd("PopupPiggyBank", "PopupPiggyBank/Window/Watch");
  EXPECT_EQ(Player().stamina.count, 2);
  EXPECT_TRUE(Shows("Ads network error, please try again!"));
  EXPECT_THAT(OpenPopups(), Contains("PopupPiggyBank"));
}

TEST_F(EmptyAds, TheDailyDoubleLeavesTheDayUnclaimed) {
  AtHome();
  TapVideoWithNoAd("PopupDailyBonus", "Day1/Current/Twice");
  EXPECT_EQ(Player().currentDailyBonusDay, 0);
  EXPECT_THAT(Events(), Contains(HasSubstr(R"(daily_bonus {"watch_ads":"false"})")));
  EXPECT_EQ(OpenPopups(), Names{"PopupDailyBonus"});

  Do("ads fill");  // the button asks again
  TapOn("Day1/Current/Twice");
  WatchVideo();
  EXPECT_EQ(Player().currentDailyBonusDay, 1);
}

TEST_F(EmptyAds, TheNewRoomDoubleGrantsNothing) {
  AtHome();
  const int coins = Player().cointCount;
  TapVideoWithNoAd("PopupNewRoomReward", "Window/ClaimX2");
  EXPECT_EQ(Player().cointCount, coins);
  EXPECT_THAT(Events(), Contains(HasSubstr(R"(new_room_gift_reward_x2 {"showvalue":"failue"})")));
  EXPECT_EQ(OpenPopups(), Names{"PopupNewRoomReward"});
}

TEST_F(EmptyAds, TheThemeVideoAddsNoProgress) {
  AtHome();
  TapVideoWithNoAd("PopupCollection", "Theme3/Frame/Lock/Ads/Unlock");
  EXPECT_EQ(Player().collectionData.themeCollectionData[3].currentProgress, 0);
  EXPECT_THAT(Events(), Contains(HasSubstr(R"(reward_ads_unlock_theme {"status":"failue"})")));
  EXPECT_TRUE(Shows("Watch 3 ad"));
}

}  // namespace
}  // namespace tavik
