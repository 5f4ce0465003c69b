// The card scene's older shop and offers, bought by taps: through the store for the coin packs, through the
// host, whose test sheet is paid as a player pays it, for the rest.

#include "core/panels/panel_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/older_offers.h"
#include "economy_test.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"
#include "services/host/system_notify.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

class OlderShopTaps : public EconomyTest {
 protected:
  void OnTheMap() {
    AtHome();
    Do("group Level");
    Wait(1);
    Reports();
  }

  void Enter(const std::string& panel) {
    PanelManager::instance->SetCanEnter();
    Do("panel " + panel);
    Wait(1.5);
  }

  /// The message codes that the game sent the host since the last time.
  std::vector<int> HostCodes() {
    std::vector<int> codes;
    const Json answer = Do("reports");
    for (const Json& each : answer.at("reports")) {
      if (each.at("service") == "host" && each.at("name") == "saveParam")
        codes.push_back(each.at("params").at("code"));
    }
    return codes;
  }

  struct Goods {
    int coins;
    int jokers;
    int wands;
    int lives;
    bool operator==(const Goods&) const = default;
  };
  Goods Now() { return {DataManager::GetGoldCount(), Tool(0), Tool(1), DataManager::GetStrengthCount()}; }
};

// Each offer sends the host its item; the goods come only with the host's answer, once it is paid.
TEST_F(OlderShopTaps, EachHostOfferIsSentAsItsItemAndGrantedOnThePaidAnswer) {
  const struct {
    const char* panel;
    const char* button;
    int bank;      // coins in the piggy bank
    int message;   // sent to the host; 0: nothing
    Goods gained;  // coins, jokers, wands, older lives
    Names panels;  // after the answer
  } offers[] = {
      {"JokerPack",
       "JokerPack/Body/Window/Pack0/Buy",
       0,
       66,
       {8, 1, 0, 0},
       {"JokerPack", "PanelGiftBonusGet"}},
      {"JokerPack",
       "JokerPack/Body/Window/Pack2/Buy",
       0,
       68,
       {15, 8, 0, 0},
       {"JokerPack", "PanelGiftBonusGet"}},
      {"BallCatGift", "BallCatGift/Body/Window/Buy", 0, 65, {0, 2, 2, 5}, {"PanelGiftBonusGet"}},
      {"PiggyBank", "PiggyBank/Body/Window/Buy", 29, 0, {}, {"PiggyBank"}},
      {"PiggyBank", "PiggyBank/Body/Window/Buy", 45, 63, {}, {"PiggyBank", "PiggyBankBonus"}},
      {"SaleOff", "SaleOff/Body/Window/Buy", 0, 56, {12000, 2, 0, 0}, {"SaleOff", "SaleOffBonus"}},
      {"GoldShop",
       "GoldShop/Body/Window/FirstPurchase/Buy",
       0,
       64,
       {15, 1, 0, 5},
       {"GoldShop", "PanelGiftBonusGet"}},
      {"GoldShop",
       "GoldShop/Body/Window/BigGift/Buy",
       0,
       58,
       {2000, 1, 1, 0},
       {"GoldShop", "PanelGiftBonusGet"}},
  };
  for (const auto& [panel, button, bank, message, gained, panels] : offers) {
    SCOPED_TRACE(button);
    OnTheMap();
    Prefs::SetInt("Strength", 0);
    DataManager::SetPiggyBankGoldCount(bank);
    Enter(panel);
    const Goods before = Now();

    Sounds();
    TapOn(button);
    EXPECT_EQ(HostCodes(), message ? std::vector<int>{message} : std::vector<int>{});
    EXPECT_EQ(Now(), before) << "nothing comes before the host answers";
    if (message) {
      EXPECT_THAT(Sounds(), Contains(panel == std::string("GoldShop") ? "Buttonclick" : "ButtonClick"));
      Pay();
      Wait(1);
    }
    const Goods expected{before.coins + gained.coins, before.jokers + gained.jokers,
                         before.wands + gained.wands, before.lives + gained.lives};
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(Panels(), panels);
  }
}

TEST_F(OlderShopTaps, TheFirstPurchaseOfferLeavesTheShopOnceBought) {
  OnTheMap();
  Enter("GoldShop");
  ASSERT_TRUE(Shows("First purchase"));
  TapOn("GoldShop/Body/Window/FirstPurchase/Buy");
  Pay();
  Wait(1);
  EXPECT_EQ(Prefs::GetInt("IsFirstGoBought"), 1);
  TapOn("PanelGiftBonusGet/Body/Window/Close");
  Wait(1);
  EXPECT_EQ(Panels(), Names{"GoldShop"});
  EXPECT_FALSE(Shows("First purchase"));
}

// The gift's row offers the next gift after each one bought, and leaves the shop after the fifth.
TEST_F(OlderShopTaps, TheBigGiftRowOffersTheNextGiftUntilTheFifthIsBought) {
  AtHome();
  Do("pref IsBigGiftBought 3");
  Do("group Level");
  Wait(1);
  Enter("GoldShop");
  const int coins = DataManager::GetGoldCount();
  EXPECT_EQ(std::ranges::count(Do("texts").at("texts"), "x5"), 6);
  Reports();
  TapOn("GoldShop/Body/Window/BigGift/Buy");
  EXPECT_EQ(HostCodes(), std::vector<int>{61});
  Pay();
  Wait(1);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 25000);
  EXPECT_EQ(Prefs::GetInt("IsBigGiftBought"), 4);
  TapOn("PanelGiftBonusGet/Body/Window/Close");
  Wait(1);
  EXPECT_EQ(std::ranges::count(Do("texts").at("texts"), "x8"), 6);

  TapOn("GoldShop/Body/Window/BigGift/Buy");
  EXPECT_EQ(HostCodes(), std::vector<int>{62});
  Pay();
  Wait(1);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 25000 + 65000);
  EXPECT_EQ(Prefs::GetInt("IsBigGiftBought"), 5);
  TapOn("PanelGiftBonusGet/Body/Window/Close");
  Wait(1);
  EXPECT_EQ(Panels(), Names{"GoldShop"});
  EXPECT_FALSE(Shows("Big gift"));
}

TEST_F(OlderShopTaps, TheShopsSmallerCoinPacksGiveTheirCoinsAndBoosters) {
  const struct {
    const char* button;
    int coins;
    int tool;
    int units;
    const char* event;
  } packs[] = {
      {"Pack1/Buy", 5000, 3, 1, "iap_pack_1"},
      {"Pack2/Buy", 7500, 4, 2, "iap_pack_2"},
      {"Pack3/Buy", 15000, 5, 3, "iap_pack_3"},
  };
  OnTheMap();
  Enter("GoldShop");
  for (const auto& [button, coins, tool, units, event] : packs) {
    SCOPED_TRACE(button);
    const int coinsBefore = Player().cointCount;
    const int unitsBefore = Tool(tool);
    Bus().seen.clear();
    TapOn(button);
    Pay();
    EXPECT_EQ(Player().cointCount, coinsBefore + coins);
    EXPECT_EQ(Tool(tool), unitsBefore + units);
    EXPECT_THAT(Bus().seen,
                testing::ElementsAre("CoinChange " + std::to_string(coinsBefore + coins), "ToolChange"));
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({event, "PanelGoldShop:"}));
    EXPECT_EQ(Panels(), Names{"GoldShop"});
  }
}

TEST_F(OlderShopTaps, TheCoinsToastShowsTheCoinsAndLeavesByItself) {
  OnTheMap();
  Sounds();
  World::Get().Find("/SystemNotify")->Get<SystemNotify>()->notifyItemBought("3");
  Wait(0.5);
  EXPECT_EQ(Panels(), Names{"GoldGet"});
  EXPECT_TRUE(Shows("12000"));
  EXPECT_THAT(Sounds(), Contains("BonusGet"));

  Wait(2.5);  // two seconds shown, then half a second to shrink away
  EXPECT_TRUE(Panels().empty());
  const Node& toast = *PanelManager::instance->node().Find("GoldGet");
  EXPECT_FALSE(toast.IsActive());
  EXPECT_EQ(toast.Find("Body")->LocalScale(), Vec3(1));
  EXPECT_THAT(Sounds(), Not(Contains("ButtonClick")));
}

TEST_F(OlderShopTaps, AWatchedGiftVideoOpensTheGiftWhoseCoinFliesToTheCounter) {
  OnTheMap();
  Do("ads fill");
  Wait(0.5);
  PanelManager::instance->SetCanEnter();
  TapOn("Gifts/BallCatGift/VideoGift");  // shown while the host has a video
  Wait(1);
  ASSERT_EQ(Panels(), Names{"Gift"});
  const int coins = DataManager::GetGoldCount();
  TapOn("Gift/Body/Window/Watch");
  EXPECT_EQ(HostCodes(), std::vector<int>{8});
  EXPECT_TRUE(Panels().empty());

  WatchVideo();
  ASSERT_EQ(Panels(), Names{"GiftBonus"});
  Sounds();
  TapOn("GiftBonus/Body/Window/Collect");
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 1);
  Wait(1.5);
  EXPECT_TRUE(Panels().empty());
  EXPECT_EQ(std::ranges::count(Sounds(), "GoldCollcet"), 3);
}

// One video pays one coin, and the gift leaves alone, however quickly its button is pressed again.
TEST_F(OlderShopTaps, AnImpatientDoubleTapOnTheGiftCollectsOnce) {
  OnTheMap();
  Enter("Level");
  World::Get().Find("/SystemNotify")->Get<SystemNotify>()->addGold("");
  Wait(1.5);
  ASSERT_EQ(Panels(), (Names{"Level", "GiftBonus"}));
  const int coins = DataManager::GetGoldCount();
  DoubleTap("GiftBonus/Body/Window/Collect");
  Wait(1.5);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 1);
  EXPECT_EQ(Panels(), Names{"Level"});

  // The next video's gift is collected again.
  World::Get().Find("/SystemNotify")->Get<SystemNotify>()->addGold("");
  Wait(1.5);
  TapOn("GiftBonus/Body/Window/Collect");
  Wait(1.5);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 2);
}

// The panel's own clock, not only the map icon's under it, counts down, also when the panel is shown again.
TEST_F(OlderShopTaps, TheJokerPackCountsItsOfferDown) {
  OnTheMap();
  DayStamp end = DayStamp::Now();
  end.hour += 2;
  end.Save("JokerPackTime");
  Enter("JokerPack");
  const Text& clock = *PanelManager::instance->node().Find("JokerPack")->Get<PanelJokerPack>()->timeText;
  EXPECT_TRUE(Shows("01:59:5"));
  EXPECT_THAT(clock.GetText(), StartsWith("01:59:5"));
  Wait(60);
  EXPECT_TRUE(Shows("01:58:5"));
  EXPECT_THAT(clock.GetText(), StartsWith("01:58:5"));

  TapOn("JokerPack/Body/Window/Close");
  Wait(60);
  Enter("JokerPack");
  EXPECT_THAT(clock.GetText(), StartsWith("01:57:5"));
  Wait(60);
  EXPECT_THAT(clock.GetText(), StartsWith("01:56:5"));
}

}  // namespace
}  // namespace tavik
