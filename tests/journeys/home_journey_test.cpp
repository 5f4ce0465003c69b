#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "decor/decor_fixture.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class HomeJourney : public JourneyTest {
 protected:
  /// Puts the lock icons apart, so that each can be tapped.
  static void Spread(nlohmann::json& items) {
    for (int i = 0; i < std::ssize(items); ++i) items[i]["icon"] = {140 + 110 * i, 420 + 90 * i};
  }

  /// The first room, made of the interface's pictures, with the first item priced at the one flower that a
  /// new player has and a coin variant.
  void GiveFirstRoom() {
    nlohmann::json items = nlohmann::json::array();
    items.push_back(TestItem("flowers"));
    items[0]["displayName"] = "Flowers";
    items[0]["icon"] = {360, 500};
    items[0]["variantCosts"] = {{{"type", "None"}}, {{"type", "Coin"}, {"value", 200}}, {{"type", "None"}}};
    for (const char* id : {"sofa", "lamp", "rug", "plant"}) items.push_back(TestItem(id, 2));
    Spread(items);
    RoomAssetBundleManager::Instance().Adopt("living_room", TestBundle(items));
  }

  void GiveSecondRoom() {
    nlohmann::json items = nlohmann::json::array();
    for (const char* id : {"kettle", "stove", "table", "shelf", "clock"}) items.push_back(TestItem(id));
    Spread(items);
    RoomAssetBundleManager::Instance().Adopt("kitchen", TestBundle(items));
  }

  Json HomeRecord() { return Do("state")["player"]["homeDesignData"]; }

  // The wallet hides above the top edge, and Play below the bottom one.
  static float HeightOf(const std::string& path) {
    return World::Get().Find("/Canvas/" + path)->AnchoredPosition().y;
  }
  bool WalletShown() { return HeightOf("CurrencyPanel") < 0; }
  bool PlayShown() { return HeightOf("Hud/Play") > 0; }

  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (target.at("path").get<std::string>().ends_with(pathEnd)) return true;
    }
    return false;
  }

  /// Buys every item of the room on screen with its free first variant.
  void BuyWholeRoom(const std::vector<std::string>& ids) {
    PlayerData::current.flowerCount = 100;
    for (const std::string& id : ids) {
      TapOn("items/" + id + "/icon");
      TapOn("ItemBubble");
      Wait(1);
      TapOn("VariantPicker/Apply");
      Wait(0.5);
    }
  }
};

TEST_F(HomeJourney, TheScreensStepAsideForEachOther) {
  GiveFirstRoom();
  BootToHome();
  TapOn("items/flowers/icon");
  EXPECT_TRUE(PlayShown());  // the bubble leaves the HUD where it is
  TapOn("ItemBubble");
  Wait(1);
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(WalletShown());
  EXPECT_FALSE(CanTap("items/sofa/icon"));

  Tap({40, 1000});  // beside the picker, which stays open for an item just paid for
  Wait(0.4);
  EXPECT_TRUE(CanTap("VariantPicker/Apply"));
  TapOn("VariantPicker/Exit");
  Wait(0.5);
  EXPECT_TRUE(PlayShown());
  EXPECT_TRUE(CanTap("items/flowers/icon"));
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);

  TapOn("Bottom/Edit");
  Wait(0.5);
  EXPECT_FALSE(WalletShown());
  TapOn("EditOverlay/Done");
  Wait(0.5);
  EXPECT_TRUE(WalletShown());
}

TEST_F(HomeJourney, AFinishedRoomOpensTheNextWithItsGift) {
  GiveFirstRoom();
  GiveSecondRoom();
  BootToHome();
  BuyWholeRoom({"flowers", "sofa", "lamp", "rug", "plant"});
  ASSERT_EQ(HomeRecord()["unlockedRoomData"].size(), 2u);

  TapOn("Bottom/Rooms");
  Wait(0.5);
  EXPECT_TRUE(Shows("5/5"));
  Drag({600, 560}, {200, 560}, 0.3);
  Wait(0.5);
  EXPECT_TRUE(Shows("Kitchen"));
  const int coins = Do("state")["player"]["cointCount"];
  TapOn("RoomPager/Enter");
  Wait(2.5);
  EXPECT_EQ(HomeRecord()["currentRoomId"], 2);
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupNewRoomReward"));

  TapOn("Window/Claim");
  Wait(1);
  EXPECT_EQ(Do("state")["player"]["cointCount"], coins + 2000);
  EXPECT_EQ(Do("pref reward_new_room2")["value"], 1);
}

TEST_F(HomeJourney, TheFirstFlowerBuysTheFirstItemAndItStaysAfterARestart) {
  GiveFirstRoom();
  BootToHome();
  EXPECT_TRUE(Shows("Play"));

  TapOn("items/flowers/icon");
  EXPECT_TRUE(Shows("Flowers"));
  TapOn("ItemBubble");
  Wait(1);
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);

  TapOn("VariantPicker/Variant1");  // coins that the player does not have
  TapOn("VariantPicker/Apply");
  EXPECT_EQ(HomeRecord()["unlockedRoomData"][0]["boughtItemData"].size(), 0u);

  TapOn("VariantPicker/Variant2");
  TapOn("VariantPicker/Apply");
  Wait(1);
  const Json bought = HomeRecord()["unlockedRoomData"][0]["boughtItemData"];
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]["id"], "flowers");
  EXPECT_EQ(bought[0]["variantIndex"], 2);

  GiveFirstRoom();
  BootToHome();
  const Json again = HomeRecord()["unlockedRoomData"][0]["boughtItemData"];
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]["variantIndex"], 2);
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);
}

TEST_F(HomeJourney, ARoomThatCannotBeLoadedKeepsTheSavedProgress) {
  GiveFirstRoom();
  BootToHome();
  TapOn("items/flowers/icon");
  TapOn("ItemBubble");
  Wait(1);
  TapOn("VariantPicker/Apply");
  const Json saved = HomeRecord();

  BootToHome();  // no room bundle this time
  EXPECT_TRUE(Shows("could not be opened"));
  Do("pause");
  Do("resume");
  BootToHome();
  EXPECT_EQ(HomeRecord(), saved);
}

}  // namespace
}  // namespace tavik
