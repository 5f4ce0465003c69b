// A theme bought from the collection, with coins or with videos, stays the player's: a tap on it after
// another was chosen chooses it again, and the rating popup's "Not now" leaves without a link.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class OwnedThemes : public JourneyTest {
 protected:
  void OpenAtHome(const std::string& popup, int coins = 0) {
    BootToHome();
    Do("home");
    Wait(3);
    PlayerData::current.cointCount = coins;
    Do("popup " + popup);
    Wait(0.6);
  }

  void TapAndSettle(const std::string& pathEnd) {
    TapOn(pathEnd);
    Wait(0.5);
  }

  static int Chosen() { return PlayerData::current.collectionData.currentThemeSelected; }
};

TEST_F(OwnedThemes, ABoughtThemeIsChosenAgainByATap) {
  OpenAtHome("PopupCollection", 2500);
  TapAndSettle("Theme2/Frame/Lock/Coins/Unlock");
  ASSERT_EQ(Chosen(), 2);
  EXPECT_EQ(PlayerData::current.cointCount, 500);

  for (int video = 1; video <= 3; ++video) {
    TapOn("Theme3/Frame/Lock/Ads/Unlock");
    Wait(4);
    TapAndSettle("TestAd/Close");
  }
  ASSERT_EQ(Chosen(), 3);

  struct Step {
    const char* tap;
    int chosen;
  };
  const Step steps[] = {{"Theme0/Frame", 0},
                        {"Theme2/Frame", 2},
                        {"Theme0/Frame", 0},
                        {"Theme3/Frame", 3},
                        {"Theme2/Frame", 2}};
  for (const Step& step : steps) {
    TapAndSettle(step.tap);
    EXPECT_EQ(Chosen(), step.chosen) << step.tap;
  }
  EXPECT_EQ(PlayerData::current.cointCount, 500);  // choosing again costs nothing
}

TEST_F(OwnedThemes, TheRatingsNotNowClosesItWithoutALinkOrAFlag) {
  OpenAtHome("PopupRating");
  TapAndSettle("Window/Star4");
  TapAndSettle("Window/No");
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());
  EXPECT_TRUE(platform.device.openedLinks.empty());
  EXPECT_FALSE(PlayerData::current.tempData.force_open_rate);
}

}  // namespace
}  // namespace tavik
