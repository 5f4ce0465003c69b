/*
 * Covers a room's way from its bundle to the screen: keeping bundles by name, building items from
 * a JSON description, reading the table that links the rooms, and fitting the camera. Some tests
 * make small bundles of their own, so that a damaged or odd value stands beside the result it must
 * give. Others read the shipped table and bundles and hold their content to rules on order, number
 * of items and price, so they can fail after a change to the data alone.
 */
#include "decor/decor_fixture.h"
#include "decor/home/camera_setup.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "decor/rooms/room_data_table.h"
#include "engine/assets/resources.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;
using RoomBundles = DecorTest;

TEST_F(RoomBundles, AreLoadedOnceByNameInAnyCaseAndUnloadedWithTheirObjects) {
  RoomAssetBundleManager& bundles = RoomAssetBundleManager::Instance();
  AssetBundle& adopted = bundles.Adopt("Kitchen", TestBundle(Json::array({TestItem("kettle")})));
  EXPECT_EQ(bundles.GetRoomAssetBundle("KITCHEN"), &adopted);

  const Ref<Node> room = InstantiateRoom(adopted, NewNode());
  // Registers the room under the bundle's name, so that unloading with true takes it down as well.
  // `room` does not keep the node alive; it turns false once the node is gone, which is checked
  // after a frame has run.
  bundles.AddObject("kitchen", *room);
  bundles.UnloadRoomAssetBundle("kitchen", true);
  EXPECT_FALSE(bundles.IsLoaded("Kitchen"));
  RunFrames(1);
  EXPECT_FALSE(room);

  bundles.UnloadRoomAssetBundle("kitchen", false);  // logged, and nothing else
  EXPECT_EQ(bundles.GetRoomAssetBundle("nowhere"), nullptr);
  EXPECT_FALSE(bundles.IsLoaded("nowhere"));
}

TEST_F(RoomBundles, ThatAreDamagedMakeNoRoom) {
  // One fault is enough to refuse the room: the last description has a whole item and fails only
  // by its backdrop picture. The answer is null, not a room with parts left out.
  const Json damaged[] = {
      Json{{"items", Json::array()}},                // no "room"
      Json{{"room", {{"items", {{{"id", "x"}}}}}}},  // no price, icon or parts
      Json{{"room", {{"items", Json::array({TestItem("x")})}, {"backdrop", {"no_such_picture"}}}}},
  };
  for (const Json& description : damaged) {
    AssetBundle bundle("ui", description);
    EXPECT_EQ(InstantiateRoom(bundle, NewNode()), nullptr) << description;
  }
}

TEST_F(RoomBundles, GiveItemsTheirRecordsPartsAndIcons) {
  Json item = TestItem("sofa", 2);
  // One cost for each of the three variants, in their order. A type may be written as a name or as
  // a number, and 125 has to be read as Coin.
  item["variantCosts"] = {
      {{"type", "None"}}, {{"type", 125}, {"value", 300}}, {{"type", "Ads"}, {"value", 1}}};
  item["effectType"] = "HorizontalBlendWithParticle";
  Json lamp = TestItem("lamp");
  lamp["unlockDependencies"] = {"sofa"};
  AssetBundle bundle("ui", Json{{"room", {{"items", {item, lamp}}}}});

  Node& room = *InstantiateRoom(bundle, NewNode());
  auto* sofa = room.Find("items/sofa")->Get<DesignItemView>();
  EXPECT_EQ(sofa->primaryData->costToUnlock.value, 2);
  EXPECT_EQ(sofa->primaryData->variantCosts[1].type, CurrencyType::Coin);
  // Bit n stands for variant n. Only the first costs nothing, so only bit 0 is set; the ones for
  // coins and ads start locked.
  EXPECT_EQ(sofa->primaryData->variantUnlockedBits, 0b001);
  EXPECT_EQ(sofa->effectType, DesignItemEffectType::HorizontalBlendWithParticle);
  EXPECT_EQ(sofa->GetVariantCount(), 3);
  EXPECT_NE(GetIcon(*sofa), nullptr);
  EXPECT_TRUE(HasDefaultVariant(*sofa));

  sofa->SetVariant(7);  // stored, and the picture stays
  EXPECT_EQ(sofa->primaryData->variantIndex, 7);
  EXPECT_EQ(sofa->GetSpriteRenderers()[0]->sprite, nullptr);
  // -1 stands for the default look, the one an item has besides its numbered variants.
  sofa->SetVariant(-1);
  EXPECT_EQ(sofa->GetSpriteRenderers()[0]->sprite, Sprites::Get("ui/heart"));

  auto* dependant = room.Find("items/lamp")->Get<DesignItemView>();
  // The sofa is still locked, so the lamp's dependency is not met. The form with a second item
  // answers as if that item were unlocked, without changing its record.
  EXPECT_FALSE(IsDependenciesUnlocked(*dependant));
  EXPECT_TRUE(IsDependenciesUnlocked(*dependant, *sofa));
}

TEST(RoomTable, ReadsItsRowsAndSkipsDamagedOnes) {
  // The middle row's id is a string, not a number, so that row is dropped and the rows around it
  // are kept.
  const Json json = {{"rooms",
                      {{{"id", 1}, {"assetBundleName", "hall"}, {"nextRoomId", 2}},
                       {{"id", "two"}, {"assetBundleName", "x"}},
                       {{"id", 2}, {"assetBundleName", "attic"}}}}};
  RoomDataTable table = RoomDataTable::FromJson(json);
  ASSERT_EQ(table.data.size(), 2u);
  EXPECT_EQ(table.GetRoomDataWithId(1)->nextRoomId, 2);
  EXPECT_EQ(table.GetRoomDataWithId(2)->name, "attic");
  EXPECT_EQ(table.GetRoomDataWithId(3), nullptr);
}

TEST_F(RoomBundles, ShippedAreFiveRoomsInAChain) {
  RoomDataTable table = RoomDataTable::FromJson(Resources::LoadJson(RoomDataTable::kPath));
  ASSERT_EQ(table.data.size(), 5u);
  EXPECT_EQ(table.data.front().id, PlayerHomeDesignData::kFirstRoomId);
  // Each row must name the id of the row after it. The loop stops before the last row, whose next
  // id is checked apart: zero or less ends the chain.
  for (int i = 0; i + 1 < 5; ++i) EXPECT_EQ(table.data[i].nextRoomId, table.data[i + 1].id);
  EXPECT_LE(table.data.back().nextRoomId, 0);
}

// Every room that is in the game: ten items or more, three variants that are drawn and framed, a free one
// for each item, and prices that make the first room about fifteen wins and all five about three hundred.
TEST_F(RoomBundles, ShippedAreWholeAndPricedForTheirPlaceInTheStory) {
  RoomDataTable& table = RoomDataTable::Instance();
  int totalFlowers = 0;
  int roomsInTheGame = 0;
  for (RoomData& room : table.data) {
    // The table may list a room whose bundle has not been added yet. Such a room is skipped, and
    // the total price is judged only when all five are there.
    if (!Resources::Exists("rooms/" + room.assetBundleName + ".json")) continue;
    ++roomsInTheGame;
    AssetBundle* bundle = room.GetAssetBundle();
    ASSERT_NE(bundle, nullptr) << room.assetBundleName;
    Node* made = InstantiateRoom(*bundle, NewNode());
    ASSERT_NE(made, nullptr) << room.assetBundleName;

    const auto& items = made->Find("items")->Children();
    EXPECT_GE(items.size(), 10u) << room.assetBundleName;
    int flowers = 0;
    for (const auto& node : items) {
      const DesignItemView& item = *node->Get<DesignItemView>();
      const DesignItemData& data = *item.primaryData;
      EXPECT_EQ(item.GetVariantCount(), 3) << data.id;
      EXPECT_NE(data.variantUnlockedBits, 0) << data.id << " has no free variant";
      for (int n = 1; n <= 3; ++n) {
        // Thumbnails are numbered from one, unlike the variants' bits: an item "sofa" needs
        // sofa_1_mini to sofa_3_mini.
        EXPECT_TRUE(Sprites::Find(ThumbnailPath(*bundle, data.id + "_" + std::to_string(n) + "_mini")))
            << data.id;
      }
      flowers += data.costToUnlock.value;
    }
    if (room.id == PlayerHomeDesignData::kFirstRoomId) {
      // The order of the children matters here: the first item of the first room has to be the one
      // that costs a single flower.
      const DesignItemData& first = *items.front()->Get<DesignItemView>()->primaryData;
      EXPECT_EQ(first.displayName, "Flowers");
      EXPECT_EQ(first.costToUnlock.value, 1);
      EXPECT_NEAR(flowers, 15, 2);
    }
    totalFlowers += flowers;
  }
  EXPECT_GE(roomsInTheGame, 1);
  if (roomsInTheGame == 5) {
    // All five rooms together may cost from 270 to 330 flowers.
    EXPECT_NEAR(totalFlowers, 300, 30);
  }
}

TEST(CameraFitting, GivesPortraitScreensTheTallestViewAndWideOnesLess) {
  const RoomFitScreen fit;
  EXPECT_FLOAT_EQ(CameraSetup::OrthoSizeFor(fit, 720.0f / 1280), 35);
  EXPECT_FLOAT_EQ(CameraSetup::OrthoSizeFor(fit, 21.0f / 9), 25);
  // Beyond 21:9 the width is held and the height gives way: 25 * (21/9) / 3 is about 19.4, and
  // both sizes times their aspect give the same half width, about 58.3.
  EXPECT_FLOAT_EQ(CameraSetup::OrthoSizeFor(fit, 3), 25 * 21.0f / 9 / 3);
  // A quarter of the screen kept at the bottom: the view grows by a third, and its top stays.
  EXPECT_FLOAT_EQ(CameraSetup::OrthoSizeFor(fit, 720.0f / 1280, 320), 35 * 4.0f / 3);
}

}  // namespace
}  // namespace tavik
