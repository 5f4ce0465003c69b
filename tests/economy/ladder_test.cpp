// The free-coin ladder: seven steps of coins, one video each, round and round.

#include "economy/ladder/popup_free_gem_ads.h"
#include "economy_test.h"

namespace tavik {
namespace {

class Ladder : public EconomyTest {
 protected:
  // Steps one popup through a whole video: the tap, the wait until the ad pays, its close, then
  // two more seconds. Balances read sooner could catch the counter midway.
  void Watch() {
    TapOn("PopupFreeGemAds/Window/Watch");
    WatchVideo();
    Wait(2);  // the count runs on after the video
  }
};

TEST_F(Ladder, EachVideoGrantsTheStepAndTheEighthStartsAgain) {
  struct StepCase {
    int coins;
    int lives;
  };
  // The fourth and seventh steps add lives to their coins. The eighth entry repeats the first,
  // which proves the wrap.
  const StepCase steps[] = {{100, 0}, {200, 0}, {300, 0}, {100, 2}, {400, 0}, {500, 0}, {1000, 3}, {100, 0}};
  AtHome();
  Open("PopupFreeGemAds");
  EXPECT_THAT(Do("texts").at("texts"),
              testing::IsSupersetOf({"x100", "x200", "x300", "x400", "x500", "x1000"}));
  int step = 0;
  int lastStepEvents = 0;
  for (const StepCase& each : steps) {
    SCOPED_TRACE(testing::Message() << "video " << step + 1);
    const int coins = Player().cointCount;
    const int lives = Player().stamina.count;
    Watch();
    EXPECT_EQ(Player().cointCount - coins, each.coins);
    EXPECT_EQ(Player().stamina.count - lives, each.lives);  // above 5 too
    // After video 7 the counter is 7 % 7 = 0, and after video 8 it is 1, the value the restart
    // below must find saved.
    EXPECT_EQ(Player().freeFlowerAdCounter, (step + 1) % 7);
    EXPECT_TRUE(Shows(std::to_string(Player().cointCount)));  // the popup's own counter
    // EventNames hands over only what came since its last call, so each pass adds its own count. A
    // sum of 1 over eight videos means the event came once.
    lastStepEvents +=
        static_cast<int>(std::ranges::count(EventNames(), "feature_selected_predict_ad_gem_end"));
    ++step;
  }
  EXPECT_EQ(lastStepEvents, 1);

  Restart();
  EXPECT_EQ(Player().freeFlowerAdCounter, 1);
}

TEST_F(Ladder, AVideoLeftEarlyOrAskedForOfflineGivesNothingAndTheButtonWorksAgain) {
  AtHome();
  Open("PopupFreeGemAds");
  TapOn("PopupFreeGemAds/Window/Watch");
  Wait(1);
  Back();  // leaves the video before it pays
  Wait(1);
  EXPECT_EQ(Player().cointCount, 0);
  EXPECT_EQ(Player().freeFlowerAdCounter, 0);
  EXPECT_TRUE(Top<PopupFreeGemAds>()->canWatchAds);

  Do("network off");
  TapOn("PopupFreeGemAds/Window/Watch");
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), (Names{"PopupFreeGemAds", "PopupNoInternet"}));
  Back();
  Wait(0.5);
  Do("network on");
  // Top casts the uppermost popup, so the offline notice must be closed first or this would
  // dereference null.
  EXPECT_TRUE(Top<PopupFreeGemAds>()->canWatchAds);

  // Neither failed try moved the ladder on, so this video still pays the first step's 100.
  Watch();
  EXPECT_EQ(Player().cointCount, 100);
}

TEST_F(Ladder, ADoubleTapAsksForOneVideoAndGrantsOnce) {
  AtHome();
  Open("PopupFreeGemAds");
  DoubleTap("PopupFreeGemAds/Window/Watch");
  WatchVideo();
  Wait(2);
  // A second grant would have paid step two as well: 300 coins and a counter of 2.
  EXPECT_EQ(Player().cointCount, 100);
  EXPECT_EQ(Player().freeFlowerAdCounter, 1);
}

}  // namespace
}  // namespace tavik
