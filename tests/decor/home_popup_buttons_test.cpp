// The home popups' buttons that the other tests of the home do not press.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "decor/rooms/popup_reward_new_room.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class HomePopupButtons : public JourneyTest {
 protected:
  // The popup is asked for after three seconds at home, and has half a second to open before the
  // first tap.
  void OpenAtHome(const std::string& popup) {
    BootToHome();
    Do("home");
    Wait(3);
    Do("popup " + popup);
    Wait(0.5);
  }

  // Sees the test video through to its close button, then allows a second for the reward to arrive
  // before the caller checks it.
  void WatchVideo() {
    Wait(3.5);
    TapOn("TestAd/Close");
    Wait(1);
  }
};

TEST_F(HomePopupButtons, TheMusicSwitchStopsAndStartsTheMusic) {
  OpenAtHome("PopupSetting");
  // The setting starts switched on, so the first tap must clear it and the second must bring it
  // back.
  TapOn("Music/Switch");
  EXPECT_FALSE(PlayerData::current.playerSetting.musicSetting);
  TapOn("Music/Switch");
  EXPECT_TRUE(PlayerData::current.playerSetting.musicSetting);
}

TEST_F(HomePopupButtons, TheStarChestsPlayButtonOpensThePreLevelPopup) {
  OpenAtHome("PopupStarChest");
  TapOn("Window/Play");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupGameStart"));
}

TEST_F(HomePopupButtons, TheRatingsCloseButtonClosesItWithoutALink) {
  OpenAtHome("PopupRating");
  TapOn("Window/Close");
  Wait(0.3);
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());
  EXPECT_TRUE(platform.device.openedLinks.empty());
}

TEST_F(HomePopupButtons, TheSocialPopupOpensThePageByItsAddress) {
  OpenAtHome("PopupLikeFanPage");
  TapOn("Window/Open");
  EXPECT_THAT(platform.device.openedLinks, ElementsAre("https://social.example/pages/100200300400500"));
}

TEST_F(HomePopupButtons, TheNewRoomGiftIsDoubledByAVideo) {
  OpenAtHome("PopupNewRoomReward");
  // Read before the claim, so that the check rests on the difference and not on what a new player
  // owns.
  const int coins = PlayerData::current.cointCount;
  TapOn("Window/ClaimX2");
  WatchVideo();
  // The video makes the gift twice its size in total; it does not add a double gift to a single
  // one. The unlimited time runs down meanwhile: the helper alone waits 3.5 + 1 = 4.5 s, which the
  // tolerance of 5 covers.
  EXPECT_EQ(PlayerData::current.cointCount, coins + 2 * PopupRewardNewRoom::kCoins);
  EXPECT_NEAR(PlayerData::current.stamina.GetInfinityRemainingTime(),
              2 * PopupRewardNewRoom::kUnlimitedSeconds,
              5);  // less the seconds of the video
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupReward"));
}

// The gift closes while its video plays: the video still doubles it, once.
TEST_F(HomePopupButtons, TheNewRoomGiftsVideoPaysAfterTheGiftHasClosed) {
  OpenAtHome("PopupNewRoomReward");
  const int coins = PlayerData::current.cointCount;
  TapOn("Window/ClaimX2");
  // Taken away before the video is closed, so the payment cannot depend on the popup still being
  // there. The exact sum rules out both a lost gift and one paid twice.
  WithdrawTopPopup();
  WatchVideo();
  EXPECT_EQ(PlayerData::current.cointCount, coins + 2 * PopupRewardNewRoom::kCoins);
  EXPECT_NEAR(PlayerData::current.stamina.GetInfinityRemainingTime(),
              2 * PopupRewardNewRoom::kUnlimitedSeconds, 5);
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupReward"));
}

}  // namespace
}  // namespace tavik
