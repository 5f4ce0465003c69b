// A purchase that the store charged while the game stopped before it gave the goods: the next start gives
// them, once.

#include "core/player/stamina.h"
#include "economy_test.h"
#include "engine/assets/files.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr const char* kUnfinished = "sandbox/unfinished_purchases.txt";

class UnfinishedPurchase : public EconomyTest {
 protected:
  /// The dialog's Buy, with no frame after it: the store keeps the payment, and the game has not taken it.
  void PayAndStop() {
    const std::optional<Vec2> accept = TargetAt("Dialog/Window/Accept");
    ASSERT_TRUE(accept);
    Tap(*accept);
  }

  std::string Unfinished() { return Files::Read(kUnfinished).value_or(""); }
};

TEST_F(UnfinishedPurchase, APackPaidForAsTheGameStoppedComesAtTheNextStartAndOnlyThen) {
  AtHome();
  Open("PopupCoinStore");
  TapOn("Pack2/Buy");
  PayAndStop();
  ASSERT_EQ(Player().cointCount, 0);
  ASSERT_EQ(Unfinished(), "coinpackage2\n");

  Restart();
  EXPECT_EQ(Player().cointCount, 7500);
  EXPECT_EQ(Tool(4), 2);
  EXPECT_FLOAT_EQ(Player().tempData.spentIAP, 4.99f);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  EXPECT_TRUE(Shows("x7500"));
  const Names reports = Reports();
  EXPECT_THAT(reports, Contains(HasSubstr(R"("iap_name":"coinpackage2","result":"succeed")")));
  EXPECT_THAT(reports, Contains(HasSubstr("iap_pack_2")));
  EXPECT_THAT(reports, Contains(HasSubstr("PopupGoldShop:")));
  EXPECT_EQ(Unfinished(), "\n");
  Collect();
  EXPECT_EQ(OpenPopups(), Names{});

  Restart();  // without a word again: the goods were saved, and the store has finished the purchase
  EXPECT_EQ(Player().cointCount, 7500);
  EXPECT_EQ(Tool(4), 2);
  EXPECT_EQ(OpenPopups(), Names{});
}

// Every product of the store, each left unfinished at once: each is given from the one table of goods.
TEST_F(UnfinishedPurchase, EveryProductOfTheStoreIsGivenAtTheNextStart) {
  AtHome();
  const std::string all =
      "coinpackage1\ncoinpackage2\ncoinpackage3\ncoinpackage4\ncoinpackage5\n"
      "infinityheart\npiggybank\nreduceheart\nremoveads\nstarterpack\n";
  ASSERT_TRUE(Files::Write(kUnfinished, all));
  const int lives = Player().stamina.count;
  const int undo = DataManager::GetUnDoCount();
  Restart();

  EXPECT_EQ(Player().cointCount, 5000 + 7500 + 15000 + 10000 + 20000 + 10000);
  const int tools[] = {10 + 2 + 5, 2 + 5, 2, 1 + 2 + 5, 2 + 2 + 5, 3 + 2 + 5};
  for (int tool = 0; tool < 6; ++tool) EXPECT_EQ(Tool(tool), tools[tool]) << "tool " << tool;
  EXPECT_EQ(DataManager::GetUnDoCount(), undo + 2);
  EXPECT_EQ(Player().stamina.count, lives + 5);
  EXPECT_EQ(Player().stamina.infinityTime, 7200 + 86400);
  EXPECT_TRUE(Player().noAds);
  EXPECT_TRUE(Player().purchasedStartPack);
  EXPECT_TRUE(Player().tempData.buyStaminaCooldownReduce);
  EXPECT_EQ(Stamina::StaminaFillDuration, Stamina::kReducedFillDuration);
  EXPECT_THAT(EventNames(),
              IsSupersetOf({"iap_pack_1", "iap_pack_5", "iap_remove_ads", "iap_stamina_infinyti",
                            "reduce_stamina_cd", "iap_starter_pack", "PanelGoldShop:", "PopupStaterPack:"}));
  EXPECT_EQ(Unfinished(), "\n");

  Stamina::StaminaFillDuration = 1200;
  Restart();
  EXPECT_EQ(Player().cointCount, 67500);
  EXPECT_EQ(Tool(0), 17);
}

// A purchase with nothing to show on a tile says so in a toast, under the store's name for it.
TEST_F(UnfinishedPurchase, RemoveAdsLeftUnfinishedIsNamedInAToast) {
  AtHome();
  TapOn("Hud/RemoveAds");
  PayAndStop();
  ASSERT_FALSE(Player().noAds);
  GiveRoom();
  Boot();  // the toast goes by itself, so it is looked for as the home comes
  EXPECT_TRUE(WaitUntil([this] { return Shows("Your purchase has arrived: Remove ads"); }, 10));
  EXPECT_TRUE(Player().noAds);
}

}  // namespace
}  // namespace tavik
