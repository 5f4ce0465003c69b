#include <gmock/gmock.h>

#include "decor/decor_fixture.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class HomeJourney : public JourneyTest {
 protected:
  /// The first room, made of the interface's pictures, with the first item priced at the one flower that a
  /// new player has and a coin variant.
  void GiveFirstRoom() {
    nlohmann::json items = nlohmann::json::array();
    items.push_back(TestItem("flowers"));
    items[0]["displayName"] = "Flowers";
    items[0]["icon"] = {360, 500};
    items[0]["variantCosts"] = {{{"type", "None"}}, {{"type", "Coin"}, {"value", 200}}, {{"type", "None"}}};
    for (const char* id : {"sofa", "lamp", "rug", "plant"}) items.push_back(TestItem(id, 2));
    RoomAssetBundleManager::Instance().Adopt("living_room", TestBundle(items));
  }

  Json HomeRecord() { return Do("state")["player"]["homeDesignData"]; }
};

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
