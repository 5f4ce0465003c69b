// The lives store: its countdown, five lives for coins, a life for a video.

#include "core/utility/date_time_utility.h"
#include "economy/lives/popup_stamina_store.h"
#include "economy_test.h"
#include "scenes/economy/economy_builders.h"

namespace tavik {
namespace {

class LivesStore : public EconomyTest {
 protected:
  /// Two lives, the next one due in `seconds`.
  void Lives(int count, int secondsToNext) {
    Stamina& lives = Player().stamina;
    lives.count = count;
    const int since = Stamina::StaminaFillDuration - secondsToNext;
    lives.lastTimeAdded = DateTime::UtcNow().AddSeconds(-since).ToString();
  }
};

TEST_F(LivesStore, CountsDownToTheNextLifeOrSaysFull) {
  AtHome();
  Lives(2, 450);
  Do("popup PopupStaminaStore");
  Wait(0.1);
  EXPECT_TRUE(Shows("07:29")) << Do("texts");
  Wait(2);
  EXPECT_TRUE(Shows("07:27"));
  TapOn("PopupStaminaStore/Window/Close");
  Wait(0.5);

  Lives(5, 0);
  Open("PopupStaminaStore");
  EXPECT_TRUE(Shows("Full"));
}

TEST_F(LivesStore, FiveLivesCostFiveThousandCoinsAndNoBalanceGoesBelowZero) {
  AtHome();
  Lives(3, 600);
  Player().cointCount = 4999;
  Open("PopupStaminaStore");
  TapOn("Refill/Buy");
  EXPECT_EQ(OpenPopups(), Names{"PopupGetMoreGems"});  // the coin store, in its place
  EXPECT_EQ(Player().cointCount, 4999);
  EXPECT_EQ(Player().stamina.count, 3);
  TapOn("PopupGetMoreGems/Window/Close");
  Wait(0.5);

  Player().cointCount = 5000;
  Open("PopupStaminaStore");
  Bus();
  DoubleTap("Refill/Buy");
  EXPECT_EQ(Player().cointCount, 0);
  EXPECT_EQ(Player().stamina.count, 8);
  EXPECT_EQ(Bus().seen, (Names{"CoinChange 0", "StaminaChange"}));
  EXPECT_EQ(OpenPopups(), Names{});
  Restart();
  EXPECT_EQ(Player().cointCount, 0);
  EXPECT_EQ(Player().stamina.count, 8);
}

TEST_F(LivesStore, AVideoGivesOneLifeAndALeftVideoNone) {
  AtHome();
  Lives(0, 900);
  Open("PopupStaminaStore");
  TapOn("Video/Watch");
  Wait(1);
  Back();
  Wait(1);
  EXPECT_EQ(Player().stamina.count, 0);
  EXPECT_EQ(OpenPopups(), Names{"PopupStaminaStore"});
  TapOn("Video/Watch");
  WatchVideo();
  EXPECT_EQ(Player().stamina.count, 1);
  EXPECT_EQ(OpenPopups(), Names{});
}

// The simpler popup has no type of its own: a scene that wants it maps one to it, as this test does.
TEST_F(LivesStore, TheSimplerPopupSellsFiveLivesForCoinsAndStaysOpen) {
  AtHome();
  PopupSystem::Instance().popupTable[PopupType::PopupPiggyBank] = BuildAdsLive;
  Lives(1, 900);
  Player().cointCount = 4999;
  Open("PopupPiggyBank");
  TapOn("PopupPiggyBank/Window/Refill");
  EXPECT_EQ(Player().cointCount, 4999);
  EXPECT_EQ(Player().stamina.count, 1);

  Player().cointCount = 6000;
  TapOn("PopupPiggyBank/Window/Refill");
  EXPECT_EQ(Player().cointCount, 1000);
  EXPECT_EQ(Player().stamina.count, 6);
  TapOn("PopupPiggyBank/Window/Refill");  // full now
  EXPECT_EQ(Player().cointCount, 1000);
  EXPECT_EQ(OpenPopups(), Names{"PopupPiggyBank"});

  TapOn("PopupPiggyBank/Window/Watch");
  WatchVideo();
  EXPECT_EQ(Player().stamina.count, 7);
  EXPECT_EQ(OpenPopups(), Names{"PopupPiggyBank"});
}

}  // namespace
}  // namespace tavik
