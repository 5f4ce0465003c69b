#include <gmock/gmock.h>

#include "core/player/model.h"
#include "core/player/player_data.h"
#include "decor/decor_fixture.h"
#include "decor/home/decor_blur_image_manager.h"
#include "decor/home/game_decor_controller.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "decor/rooms/room_data_table.h"
#include "engine/assets/files.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// The living room as it ships: its items in their order of sale.
const std::vector<std::string> kLivingRoom = {"flowers", "curtains", "sofa",         "rug",      "lamp",
                                              "plant",   "picture",  "coffee_table", "armchair", "cat_bed"};

class HomeJourney : public JourneyTest {
 protected:
  /// These journeys go their own way, past the story's lines and the tutorials' steps; the lines' end may
  /// bring the celebration, and a tutorial after it.
  void TapOn(const std::string& pathEnd) {
    SkipStoryAndTutorials(1.5);
    JourneyTest::TapOn(pathEnd);
  }

  Json HomeRecord() { return Do("state")["player"]["homeDesignData"]; }
  Json Bought() { return HomeRecord()["unlockedRoomData"][0]["boughtItemData"]; }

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

  /// The lock icon's tap, the bubble's payment and the flight.
  void PayFor(const std::string& id) {
    TapOn("items/" + id + "/icon");
    TapOn("ItemBubble");
    Wait(1);
  }

  /// Buys every item of the room on screen with its free first variant.
  void BuyWholeRoom(const std::vector<std::string>& ids) {
    PlayerData::current.flowerCount = 100;
    for (const std::string& id : ids) {
      PayFor(id);
      TapOn("VariantPicker/Variant0");
      TapOn("VariantPicker/Apply");
      Wait(0.5);
    }
  }
};

TEST_F(HomeJourney, TheFirstFlowerBuysTheFirstItemAndItStaysAfterARestart) {
  BootToHome();
  EXPECT_TRUE(Shows("Play"));

  TapOn("items/flowers/icon");
  EXPECT_TRUE(Shows("Flowers"));
  TapOn("ItemBubble");
  Wait(1);
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);

  TapOn("VariantPicker/Variant1");  // coins that the player does not have
  TapOn("VariantPicker/Apply");
  EXPECT_EQ(Bought().size(), 0u);
  Back();  // the coin store that it opens
  Wait(0.5);

  TapOn("VariantPicker/Variant0");
  TapOn("VariantPicker/Apply");
  Wait(1);
  ASSERT_EQ(Bought().size(), 1u);
  EXPECT_EQ(Bought()[0]["id"], "flowers");
  EXPECT_EQ(Bought()[0]["variantIndex"], 0);

  PlayerData::current.cointCount = 500;  // and a coin variant after the restart
  Model::Instance().Save();
  BootToHome();
  ASSERT_EQ(Bought().size(), 1u);
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);
  TapOn("items/flowers/sub0");
  TapOn("VariantPicker/Variant1");
  TapOn("VariantPicker/Apply");
  Wait(1);
  EXPECT_EQ(Bought()[0]["variantIndex"], 1);
  EXPECT_EQ(Do("state")["player"]["cointCount"], 200);
}

TEST_F(HomeJourney, AVideoVariantIsOwnedOnceTheVideoHasPlayed) {
  BootToHome();
  PlayerData::current.flowerCount = 2;
  PayFor("flowers");
  TapOn("VariantPicker/Apply");
  Wait(1);
  PayFor("curtains");  // whose third look costs a video
  TapOn("VariantPicker/Variant2");
  TapOn("VariantPicker/Apply");
  EXPECT_TRUE(Shows("Test ad"));
  TapOn("TestAd/Close");  // left early: nothing is owned
  Wait(0.5);
  EXPECT_EQ(Bought().size(), 1u);

  TapOn("VariantPicker/Apply");
  Wait(4);
  TapOn("TestAd/Close");
  Wait(1);
  ASSERT_EQ(Bought().size(), 2u);
  EXPECT_EQ(Bought()[1]["variantIndex"], 2);
  EXPECT_EQ(Bought()[1]["variantUnlockedBits"], 0b101);
  EXPECT_THAT(Reports(), testing::Contains(testing::HasSubstr("unlock_decor_item")));
}

TEST_F(HomeJourney, ACoinLookTooDearOpensTheCoinStoreAndThePickerWaitsUnderIt) {
  BootToHome();
  PlayerData::current.cointCount = 100;
  PayFor("flowers");
  TapOn("VariantPicker/Variant1");  // 300 coins
  TapOn("VariantPicker/Apply");
  EXPECT_EQ(OpenPopups(), Names{"PopupCoinStore"});
  EXPECT_EQ(Do("state")["player"]["cointCount"], 100);
  EXPECT_EQ(Bought().size(), 0u);

  TapOn("Window/Close");
  Wait(0.5);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_TRUE(CanTap("VariantPicker/Apply"));  // as it was: the look still on, the HUD and icons away
  EXPECT_TRUE(WalletShown());
  EXPECT_FALSE(PlayShown());
  EXPECT_FALSE(CanTap("items/flowers/icon"));
  EXPECT_EQ(PlayerData::current.homeDesignData.unlockedRoomData[0].boughtItemData.size(), 0u);

  PlayerData::current.cointCount = 500;  // as after a purchase
  TapOn("VariantPicker/Apply");
  Wait(1);
  ASSERT_EQ(Bought().size(), 1u);
  EXPECT_EQ(Bought()[0]["variantIndex"], 1);
  EXPECT_EQ(Do("state")["player"]["cointCount"], 200);
}

TEST_F(HomeJourney, TheScreensStepAsideForEachOther) {
  BootToHome();
  TapOn("items/flowers/icon");
  EXPECT_TRUE(PlayShown());  // the bubble leaves the HUD where it is
  TapOn("ItemBubble");
  Wait(1);
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(WalletShown());
  EXPECT_FALSE(CanTap("items/curtains/icon"));

  Tap({40, 1000});  // beside the picker, which stays open for an item just paid for
  Wait(0.4);
  EXPECT_TRUE(CanTap("VariantPicker/Apply"));
  EXPECT_FALSE(CanTap("VariantPicker/Exit"));  // nor has it a way out but the apply
  TapOn("VariantPicker/Apply");
  Wait(0.5);
  SkipStoryAndTutorials(1.5);  // the flowers have a line of their own
  EXPECT_TRUE(PlayShown());
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 0);

  TapOn("items/flowers/sub0");  // an unlocked item's picker may be left as it came
  Wait(0.5);
  EXPECT_TRUE(CanTap("VariantPicker/Exit"));
  TapOn("VariantPicker/Exit");
  Wait(0.5);
  EXPECT_TRUE(PlayShown());

  TapOn("Bottom/Edit");
  Wait(0.5);
  EXPECT_FALSE(WalletShown());
  TapOn("EditOverlay/Done");
  Wait(0.5);
  EXPECT_TRUE(WalletShown());
}

TEST_F(HomeJourney, TheHudAndTheIconsStepAsideForAPopup) {
  BootToHome();
  Do("popup PopupNoInternet");
  Wait(0.5);
  EXPECT_FALSE(PlayShown());
  EXPECT_FALSE(WalletShown());
  Tap({360, 640});
  Wait(0.6);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_TRUE(PlayShown());
  EXPECT_TRUE(CanTap("items/flowers/icon"));

  Back();  // with no popup, the back key asks to quit
  Wait(0.4);
  EXPECT_EQ(OpenPopups(), Names{"PopupQuitGame"});
}

TEST_F(HomeJourney, TheRoomIsTakenForTheBlurWithoutItsIcons) {
  BootToHome();
  GameDecorController::PrepareBgTexture();
  EXPECT_EQ(Camera::Main()->targetTexture, DecorBlurImageManager::GetSourceTexture());
  EXPECT_FALSE(CanTap("items/flowers/icon"));
  Wait(0.1);
  EXPECT_EQ(Camera::Main()->targetTexture, nullptr);
  EXPECT_NE(DecorBlurImageManager::ApplyBlur(), nullptr);
}

TEST_F(HomeJourney, TheEditOverlayRestylesAnItemAndStaysOpen) {
  BootToHome();
  PayFor("flowers");
  TapOn("VariantPicker/Apply");
  Wait(1);

  TapOn("Bottom/Edit");
  Wait(0.5);
  TapOn("EditOverlay/Buttons/flowers");
  Wait(0.5);
  EXPECT_TRUE(CanTap("VariantPicker/Variant1"));
  EXPECT_FALSE(WalletShown());
  TapOn("VariantPicker/Exit");
  Wait(0.5);
  EXPECT_FALSE(PlayShown());  // still editing
  EXPECT_TRUE(CanTap("EditOverlay/Done"));
}

TEST_F(HomeJourney, AFinishedRoomOpensTheNextWithItsGift) {
  nlohmann::json items = nlohmann::json::array();
  for (const char* id : {"kettle", "stove", "table", "shelf", "clock"}) items.push_back(TestItem(id));
  RoomAssetBundleManager::Instance().Adopt(RoomDataTable::Instance().data[1].assetBundleName,
                                           TestBundle(items));

  BootToHome();
  BuyWholeRoom(kLivingRoom);
  ASSERT_EQ(Bought().size(), 10u);
  ASSERT_EQ(HomeRecord()["unlockedRoomData"].size(), 2u);

  TapOn("Bottom/Rooms");
  Wait(0.5);
  EXPECT_TRUE(Shows("10/10"));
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
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupReward"));
  EXPECT_TRUE(Shows("30m"));
  EXPECT_TRUE(Shows("x2000"));
  Tap({360, 640});
  Wait(1);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(Do("pref reward_new_room2")["value"], 1);
}

TEST_F(HomeJourney, TheRoomPagerOpensOnTheRoomOnScreenWithOneTurnOfItsPage) {
  const auto turns = [this] { return std::ranges::count(Sounds(), std::string("ScrollRoomChage")); };
  BootToHome();
  Sounds();
  TapOn("Bottom/Rooms");
  Wait(0.5);
  EXPECT_EQ(turns(), 1);
  EXPECT_TRUE(Shows("Living room"));

  TapOn("RoomPager/Exit");
  Wait(0.5);
  TapOn("Bottom/Rooms");  // on the same page again: nothing turns
  Wait(0.5);
  EXPECT_EQ(turns(), 0);
}

TEST_F(HomeJourney, AFullRoomUnlocksTheNextWhenItLoads) {
  BootToHome();
  BuyWholeRoom(kLivingRoom);
  std::vector<UnlockedRoomData>& rooms = PlayerData::current.homeDesignData.unlockedRoomData;
  ASSERT_EQ(rooms.size(), 2u);
  rooms.pop_back();  // as a file written before the next room was counted
  Model::Instance().Save();

  BootToHome();
  EXPECT_EQ(HomeRecord()["unlockedRoomData"].size(), 2u);
  EXPECT_EQ(HomeRecord()["currentRoomId"], 1);
}

TEST_F(HomeJourney, ARoomThatCannotBeLoadedKeepsTheSavedProgress) {
  RoomData missing;
  missing.assetBundleName = "nowhere";
  missing.id = 99;
  RoomDataTable::Instance().data.push_back(missing);
  BootToHome();
  PayFor("flowers");
  TapOn("VariantPicker/Apply");
  ASSERT_EQ(Bought().size(), 1u);

  PlayerData::current.homeDesignData.SetUnlockRoom(99);
  Model& model = Model::Instance();
  model.playRoomData.id = 99;  // as the room pager leaves for it
  model.UpdatePlayerHomeDesignData();
  model.Save();
  const Json saved = HomeRecord();

  BootToHome();
  EXPECT_TRUE(Shows("could not be opened"));
  Do("pause");
  Do("resume");
  BootToHome();
  EXPECT_EQ(HomeRecord(), saved);
}

TEST_F(HomeJourney, ARoomThatFailsToLoadWritesNothingIntoTheRoomEnteredNext) {
  // The kitchen's bundle is damaged: its one item has no price, icon or pictures.
  RoomAssetBundleManager::Instance().Adopt(RoomDataTable::Instance().data[1].assetBundleName,
                                           TestBundle(nlohmann::json::array({{{"id", "kettle"}}})));
  BootToHome();
  PayFor("flowers");
  TapOn("VariantPicker/Apply");
  Wait(1);
  PlayerData::current.homeDesignData.SetUnlockRoom(2);
  Do("pref reward_new_room2 1");  // the kitchen's gift is taken

  TapOn("Bottom/Rooms");
  Wait(0.5);
  Drag({600, 560}, {200, 560}, 0.3);
  Wait(0.5);
  TapOn("RoomPager/Enter");
  Wait(2.5);
  ASSERT_TRUE(Shows("could not be opened"));

  TapOn("Bottom/Rooms");  // back to the living room, from the room that failed
  Wait(0.5);
  Drag({200, 560}, {600, 560}, 0.3);
  Wait(0.5);
  EXPECT_TRUE(Shows("1/10"));
  TapOn("RoomPager/Enter");
  Wait(2.5);
  EXPECT_EQ(HomeRecord()["currentRoomId"], 1);
  EXPECT_TRUE(CanTap("items/flowers/sub0"));

  Do("pause");
  const std::optional<std::string> file = Files::Read(PlayerData::kFileName);
  ASSERT_TRUE(file);
  const Json living = Json::parse(*file)["homeDesignData"]["unlockedRoomData"][0];
  EXPECT_EQ(living["roomId"], 1);
  ASSERT_EQ(living["boughtItemData"].size(), 1u);
  EXPECT_EQ(living["boughtItemData"][0]["id"], "flowers");
}

}  // namespace
}  // namespace tavik
