// Each of the ten products, bought by taps through the test store.

#include "economy_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

// Tests open a shop, tap a Buy button and settle the test store's dialog with Pay or Cancel. They
// then compare the player's goods, the bus events and the reported names, and many restart the
// game to see that the goods were saved.
class ShopJourney : public EconomyTest {
 protected:
  void InCardScene() {
    Do("level 1");
    Wait(4);
    Reports();
  }
  /// What a buy changes, to compare before and after.
  struct Goods {
    int coins;
    int lives;
    int unlimited;
    std::array<int, 6> tools;
    int undo;
    // Compares every field, so one check also shows that nothing else changed.
    bool operator==(const Goods&) const = default;
  };
  Goods Now() {
    Goods goods{Player().cointCount,
                Player().stamina.count,
                Player().stamina.infinityTime,
                {},
                DataManager::GetUnDoCount()};
    for (int tool = 0; tool < 6; ++tool) goods.tools[tool] = Tool(tool);
    return goods;
  }
};

TEST_F(ShopJourney, TheCoinStoreSellsEachPackForItsGoodsAndStaysOpen) {
  AtHome();
  Player().cointCount = 100;
  Open("PopupCoinStore");
  EXPECT_TRUE(Shows("$4.99"));
  // Called before the buy so that the events of the purchase are caught. ElementsAre below then
  // wants exactly these events in this order, while the reported names may include others.
  Bus();

  TapOn("Pack2/Buy");
  Pay();
  EXPECT_EQ(Player().cointCount, 7600);
  EXPECT_EQ(Tool(4), 2);
  EXPECT_THAT(Bus().seen, ElementsAre("CoinChange 7600", "ToolChange"));
  EXPECT_THAT(EventNames(), testing::IsSupersetOf({"iap_tracking", "booster_tracking", "coin_tracking",
                                                   "iap_pack_2", "PopupGoldShop:"}));
  EXPECT_EQ(OpenPopups(), Names{"PopupCoinStore"});

  TapOn("Pack1/Buy");
  Pay();
  TapOn("Pack3/Buy");
  Pay();
  // The 7600 already holds the 100 coins from the start and pack 2's 7500; packs 1 and 3 bring it
  // to 27600, the sum expected after the restart.
  EXPECT_EQ(Player().cointCount, 7600 + 5000 + 15000);
  EXPECT_EQ(Tool(3), 1);
  EXPECT_EQ(Tool(5), 3);

  Restart();
  EXPECT_EQ(Player().cointCount, 27600);
  EXPECT_EQ(Tool(3), 1);
  EXPECT_EQ(Tool(4), 2);
  EXPECT_EQ(Tool(5), 3);
}

TEST_F(ShopJourney, ACancelledOrDoubleTappedPurchaseGrantsNothingMore) {
  AtHome();
  Open("PopupCoinStore");
  const Goods before = Now();
  TapOn("Pack3/Buy");
  Cancel();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(OpenPopups(), Names{"PopupCoinStore"});

  DoubleTap("Pack1/Buy");  // the store takes one purchase at a time
  Pay();
  Wait(1);
  EXPECT_FALSE(Shows("Test store"));
  // One pack's 5000 coins and one tool, not two: the second tap must leave no purchase waiting
  // behind the first.
  EXPECT_EQ(Player().cointCount, before.coins + 5000);
  EXPECT_EQ(Tool(3), before.tools[3] + 1);
}

TEST_F(ShopJourney, TheStarterPackGivesADayOfLivesAndFiveOfFiveTools) {
  AtHome();
  // Unlimited time already running must be added to, not replaced: 600 + 86400 = 87000 s.
  Player().stamina.AddInfinity(600);
  Open("PopupStarterPack");
  EXPECT_TRUE(Shows("24h"));
  TapOn("PopupStarterPack/Window/Buy");
  Pay();
  EXPECT_TRUE(Player().purchasedStartPack);
  EXPECT_EQ(Player().stamina.infinityTime, 600 + 86400);
  // The pack skips tool 2, which must stay at 0; the five others give the five "x5" texts counted
  // below.
  for (const int tool : {0, 1, 3, 4, 5}) EXPECT_EQ(Tool(tool), 5) << tool;
  EXPECT_EQ(Tool(2), 0);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  EXPECT_TRUE(Shows("24h"));  // the tile shows the day that the pack grants
  EXPECT_EQ(std::ranges::count(Do("texts").at("texts"), "x5"), 5);
  EXPECT_THAT(EventNames(), testing::IsSupersetOf({"iap_starter_pack", "PopupStaterPack:"}));

  // The goods are in the player's data before the tiles are collected, as the checks above show.
  // The bus is watched from here, so the event seen comes from the collect.
  Bus();
  Collect();
  EXPECT_THAT(Bus().seen, ElementsAre("StaminaChange"));
  EXPECT_EQ(OpenPopups(), Names{});

  Restart();
  EXPECT_TRUE(Player().purchasedStartPack);
  EXPECT_EQ(Tool(5), 5);
}

TEST_F(ShopJourney, TheCooldownOfferBringsLivesBackEveryFiveMinutesForGood) {
  AtHome();
  Open("PopupStaminaReduceCooldown");
  TapOn("PopupStaminaReduceCooldown/Window/Buy");
  Pay();
  EXPECT_EQ(Stamina::StaminaFillDuration, 300);
  EXPECT_TRUE(Player().tempData.buyStaminaCooldownReduce);
  EXPECT_EQ(OpenPopups(), Names{});
  EXPECT_THAT(EventNames(), testing::IsSupersetOf({"reduce_stamina_cd", "PopupReduceEnergyCooldown:"}));

  // The duration is static and survives the restart within one process. Putting 1200 back first
  // means that 300 can only come from the saved purchase, not from the buy above.
  Stamina::StaminaFillDuration = 1200;
  Restart();
  EXPECT_TRUE(Player().tempData.buyStaminaCooldownReduce);
  EXPECT_EQ(Stamina::StaminaFillDuration, 300);
}

TEST_F(ShopJourney, TheLivesStoreSellsUnlimitedLivesAndStaysOpen) {
  AtHome();
  Player().stamina.count = 2;
  Player().stamina.AddInfinity(1800);
  Open("PopupStaminaStore");
  EXPECT_TRUE(Shows("$0.99"));
  Bus();
  TapOn("Unlimited/Buy");
  Pay();
  // The two hours bought are added to the half hour left: 1800 + 7200 = 9000 s, the value looked
  // for again after the restart.
  EXPECT_EQ(Player().stamina.infinityTime, 1800 + 7200);
  EXPECT_THAT(Bus().seen, ElementsAre("StaminaChange"));
  EXPECT_THAT(EventNames(), testing::IsSupersetOf({"iap_stamina_infinyti", "PopupStaminaStore:"}));
  EXPECT_EQ(OpenPopups(), Names{"PopupStaminaStore"});
  Restart();
  EXPECT_EQ(Player().stamina.infinityTime, 9000);
}

TEST_F(ShopJourney, RemoveAdsIsBoughtFromTheHomeButton) {
  AtHome();
  TapOn("Hud/RemoveAds");
  Pay();
  EXPECT_TRUE(Player().noAds);
  Restart();
  EXPECT_TRUE(Player().noAds);
}

TEST_F(ShopJourney, TheCardScenesShopSellsTheBigPacksAndThePiggyBank) {
  AtHome();
  InCardScene();
  Do("panel GoldShop");
  Wait(1.5);
  Bus();
  const Goods before = Now();

  TapOn("Pack4/Buy");
  Pay();
  // A running expectation: each purchase adds only its own goods to it, so a wrong grant shows up
  // at the purchase that made it.
  Goods after = before;
  after.coins += 10000;
  after.tools[0] += 10;
  after.lives += 5;
  EXPECT_EQ(Now(), after);
  EXPECT_THAT(Bus().seen,
              ElementsAre("CoinChange " + std::to_string(after.coins), "ToolChange", "StaminaChange"));
  EXPECT_THAT(EventNames(), testing::IsSupersetOf({"iap_pack_4", "PanelGoldShop:"}));

  // Emptied before each further buy, because the exact list below would otherwise still hold the
  // events of the last one.
  Bus().seen.clear();
  TapOn("Pack5/Buy");
  Pay();
  after.coins += 20000;
  // This pack raises all six tools and the undo by 2 but leaves the lives alone, so no
  // StaminaChange is expected.
  for (int& units : after.tools) units += 2;
  after.undo += 2;
  EXPECT_EQ(Now(), after);
  EXPECT_THAT(Bus().seen,
              ElementsAre("CoinChange " + std::to_string(after.coins), "ToolChange", "UndoChange"));

  Bus().seen.clear();
  TapOn("PiggyBank/Buy");
  Pay();
  after.coins += 10000;
  EXPECT_EQ(Now(), after);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  Collect();
  // The list covers both the buy and the collect, so this single entry also shows that the piggy
  // bank posts no plain CoinChange, unlike the packs. The coins themselves were there before the
  // collect.
  EXPECT_THAT(Bus().seen, ElementsAre("CoinAnimChange " + std::to_string(after.coins)));

  Restart();
  EXPECT_EQ(Now(), after);
}

TEST_F(ShopJourney, TheCardScenesShopShowsTheStoredHostOffersWithAWorkingButton) {
  AtHome();
  // Both values are stored before the shop opens. With them the big gift is on offer and the first
  // purchase is hidden.
  Do("pref IsBigGiftBought 2");
  Do("pref IsFirstGoBought 1");
  InCardScene();
  Do("panel GoldShop");
  Wait(1.5);
  EXPECT_FALSE(Shows("First purchase"));
  EXPECT_TRUE(Shows("Big gift"));
  EXPECT_EQ(std::ranges::count(Do("texts").at("texts"), "x3"), 6);
  // Read once before the tap, to keep earlier lines out of the list that is searched after it.
  Reports();
  TapOn("BigGift/Buy");
  const Names reports = Reports();
  EXPECT_TRUE(std::ranges::any_of(reports, [](const std::string& line) {
    return line.starts_with("host ") && line.find("60") != line.npos;
  })) << testing::PrintToString(reports);
}

TEST_F(ShopJourney, TheInLevelMenuSendsAPlayerWithoutLivesToTheLivesStoreAndBack) {
  AtHome();
  InCardScene();
  // With no lives left, Replay opens the lives store over the menu instead of starting the level.
  // The life from the video closes the store, and the menu is there again.
  Player().stamina.count = 0;
  Open("PopupMenu");
  TapOn("PopupMenu/Window/Replay");
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), (Names{"PopupMenu", "PopupStaminaStore"}));
  Wait(0.5);
  TapOn("Video/Watch");
  WatchVideo();
  EXPECT_EQ(Player().stamina.count, 1);
  EXPECT_EQ(OpenPopups(), Names{"PopupMenu"});
}

}  // namespace
}  // namespace tavik
