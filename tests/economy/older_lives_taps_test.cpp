// The older lives of the card scene, bought by taps: the map's lives counter opens their shop, which
// refills them, sells a day of unlimited lives and counts that day down.

#include <gmock/gmock.h>

#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/panel_gold_shop.h"
#include "economy/older_lives/strength.h"
#include "engine/assets/prefs.h"
#include "support/older_map_test.h"

namespace tavik {
namespace {

using testing::Contains;

constexpr const char* kShop = "PanelLivesShop";

class OlderLivesTaps : public JourneyTest {
 protected:
  void SetUp() override {
    BootToHome();
    OpenEveryMapBox();
    Do("map");
    Wait(3);
  }

  void OpenTheShop() {
    PanelManager::instance->SetCanEnter();
    TapOn("Bar/Lives/Add");
    Wait(1);
  }

  void LeaveEveryPanel() {
    for (int i = 0; i < 4 && !Panels().empty(); ++i) {
      PanelManager::instance->ExitPanel();
      Wait(1);
    }
    PanelManager::instance->SetCanEnter();
  }

  PanelLivesShop& Shop() { return *PanelManager::instance->node().Find(kShop)->Get<PanelLivesShop>(); }
  const Text& UnlimitedTime() {
    return *PanelManager::instance->node().Find("PanelLivesShop/Body/Window/Heart/Unlimited")->Get<Text>();
  }
};

TEST_F(OlderLivesTaps, TheLivesCountersPlusOpensTheLivesShop) {
  Sounds();
  OpenTheShop();
  EXPECT_EQ(Panels(), Names{kShop});
  EXPECT_THAT(Sounds(), Contains("ButtonClick"));
  EXPECT_TRUE(Shop().full->IsActive()) << "full lives, as the counter says";
}

TEST_F(OlderLivesTaps, ARefillIsPaidUnlessThePlayersOwnLivesAreGone) {
  const struct {
    int lives;    // older lives before
    int stamina;  // the player file's lives
    int coins;
    int livesAfter;
    int coinsAfter;
    Names panels;
  } cases[] = {
      {5, 3, 20, 5, 20, {kShop}},              // full: only the click
      {2, 3, 20, 5, 11, {kShop, "BonusGet"}},  // nine coins
      {2, 3, 5, 2, 5, {kShop, "GoldShop"}},    // too few: the coin shop
      {2, 0, 0, 5, 0, {kShop, "BonusGet"}},    // free, once
  };
  for (const auto& [lives, stamina, coins, livesAfter, coinsAfter, panels] : cases) {
    SCOPED_TRACE(std::to_string(lives) + " " + std::to_string(stamina) + " " + std::to_string(coins));
    Prefs::SetInt("Strength", lives);
    PlayerData::current.stamina.count = stamina;
    Do("coins " + std::to_string(coins));
    OpenTheShop();
    EXPECT_EQ(Shop().free->IsActive(), stamina == 0);
    PanelManager::instance->SetCanEnter();
    Sounds();
    TapOn("PanelLivesShop/Body/Window/Refill");
    EXPECT_THAT(Sounds(), Contains("ButtonClick"));
    EXPECT_EQ(DataManager::GetStrengthCount(), livesAfter);
    EXPECT_EQ(DataManager::GetGoldCount(), coinsAfter);
    EXPECT_EQ(Panels(), panels);
    if (panels.back() == "BonusGet") {
      EXPECT_EQ(PanelBonusGet::toolIndex, PanelLivesShop::kRefillPicture);
    }
    if (stamina == 0) {
      EXPECT_EQ(PlayerData::current.stamina.count, 1);
      EXPECT_FALSE(Shop().free->IsActive());
      EXPECT_TRUE(Shop().price->IsActive());
    }
    Wait(2);
    LeaveEveryPanel();
  }
}

TEST_F(OlderLivesTaps, ADayOfUnlimitedLivesIsSoldAndCountedDownOnTheHeart) {
  Prefs::SetInt("Strength", 1);
  Do("coins 40");
  OpenTheShop();
  EXPECT_FALSE(UnlimitedTime().node().IsActive());
  PanelManager::instance->SetCanEnter();
  TapOn("PanelLivesShop/Body/Window/Unlimited");
  EXPECT_EQ(Panels(), (Names{kShop, "GoldShop"}));
  EXPECT_EQ(DataManager::GetGoldCount(), 40);
  TapOn("GoldShop/Body/Window/Close");
  Wait(1);

  Do("coins 60");
  PanelManager::instance->SetCanEnter();
  TapOn("PanelLivesShop/Body/Window/Unlimited");
  EXPECT_EQ(DataManager::GetGoldCount(), 11);
  EXPECT_EQ(DataManager::GetStrengthCount(), 5);
  EXPECT_EQ(Panels(), (Names{kShop, "BonusGet"}));
  EXPECT_EQ(PanelBonusGet::toolIndex, PanelLivesShop::kUnlimitedPicture);
  Wait(2);  // the toast leaves by itself
  ASSERT_EQ(Panels(), Names{kShop});
  EXPECT_TRUE(UnlimitedTime().node().IsActiveInHierarchy());
  EXPECT_EQ(UnlimitedTime().GetText(), "23:59:58");
  EXPECT_TRUE(Strength::instance->icon[1]->IsActive()) << "the counter shows unlimited lives";
  EXPECT_FALSE(Strength::instance->icon[0]->IsActive());

  // A window dated back by the host leaves less of the day; one that is over hides the count.
  DayStamp start = DayStamp::Now();
  start.hour -= 18;
  start.Save("UnLimitLife_");
  Wait(1);
  EXPECT_EQ(UnlimitedTime().GetText(), "05:59:59");
  start.hour -= 6;
  start.Save("UnLimitLife_");
  Wait(1);
  EXPECT_FALSE(UnlimitedTime().node().IsActive());
}

// A panel that stands lower in the stack is entered again above the others: the stack holds the shop
// twice, the upper entry shows, and each entry is left in turn, down to the map.
TEST_F(OlderLivesTaps, TheShopEnteredAgainAboveItsToastLeavesEntryByEntry) {
  Do("coins 200");
  OpenTheShop();
  PanelManager::instance->SetCanEnter();
  TapOn("PanelLivesShop/Body/Window/Unlimited");
  ASSERT_EQ(Panels(), (Names{kShop, "BonusGet"}));

  PanelManager::instance->SetCanEnter();
  PanelManager::instance->EnterPanel(Shop());
  Wait(1);
  ASSERT_EQ(Panels(), (Names{kShop, "BonusGet", kShop}));
  EXPECT_TRUE(Shop().node().IsActive());

  TapOn("PanelLivesShop/Body/Window/Close");
  Wait(0.5);
  EXPECT_EQ(Panels(), (Names{kShop, "BonusGet"}));
  Wait(2);
  EXPECT_EQ(Panels(), Names{kShop}) << "the toast leaves by itself";
  EXPECT_TRUE(Shop().node().IsActive()) << "the shop's first entry shows again";
  TapOn("PanelLivesShop/Body/Window/Close");
  Wait(1);
  EXPECT_TRUE(Panels().empty());
  EXPECT_FALSE(Do("targets").at("targets").empty()) << "the map takes taps again";
}

// When the panel between a panel's two entries leaves while the upper entry still shrinks away, the lower
// entry resumes: the panel stays, whole, and takes taps.
TEST_F(OlderLivesTaps, APanelResumedWhileItsOtherEntryShrinksStaysShown) {
  Do("coins 200");
  OpenTheShop();
  PanelManager::instance->SetCanEnter();
  TapOn("PanelLivesShop/Body/Window/Unlimited");
  PanelManager::instance->SetCanEnter();
  PanelManager::instance->EnterPanel(PanelType::GoldShop);  // any panel between them
  PanelManager::instance->SetCanEnter();
  PanelManager::instance->EnterPanel(Shop());
  Wait(1);
  ASSERT_EQ(Panels().size(), 4u);

  PanelManager::instance->ExitPanel();
  Wait(0.1);
  PanelManager::instance->ExitPanel();
  Wait(0.1);
  PanelManager::instance->ExitPanel();
  Wait(1);
  ASSERT_EQ(Panels(), Names{kShop});
  EXPECT_TRUE(Shop().node().IsActive());
  EXPECT_FLOAT_EQ(Shop().panel->LocalScale().x, 1);
  TapOn("PanelLivesShop/Body/Window/Close");
  Wait(1);
  EXPECT_TRUE(Panels().empty());
}

TEST_F(OlderLivesTaps, SharingAsksTheHostForItsShareSheet) {
  OpenTheShop();
  Reports();
  TapOn("PanelLivesShop/Body/Window/Share");
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":1})"));
  EXPECT_TRUE(Shows("This build cannot share"));
  EXPECT_EQ(Panels(), Names{kShop});
}

}  // namespace
}  // namespace tavik
