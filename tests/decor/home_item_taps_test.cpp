// Two ways into and out of an item at home that the other journeys do not take: a locked item bought from
// the edit overlay, and an unlocked item's picker left by a tap beside it.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class HomeItemTaps : public JourneyTest {
 protected:
  void TapOn(const std::string& pathEnd) {
    SkipStoryAndTutorials(1.5);
    JourneyTest::TapOn(pathEnd);
    Wait(0.5);
  }

  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& target) { return target.at("path").get<std::string>().ends_with(pathEnd); });
  }

  Json Bought() { return Do("state")["player"]["homeDesignData"]["unlockedRoomData"][0]["boughtItemData"]; }

  /// The first item of the living room, bought with its first look.
  void BuyTheFlowers() {
    PlayerData::current.flowerCount = 1;
    TapOn("items/flowers/icon");
    TapOn("ItemBubble");
    Wait(0.5);
    TapOn("VariantPicker/Apply");
    Wait(0.5);
    ASSERT_EQ(Bought().size(), 1u);
  }
};

TEST_F(HomeItemTaps, ALockedItemsEditButtonOffersItAndTheBubbleBuysIt) {
  BootToHome();
  BuyTheFlowers();
  PlayerData::current.flowerCount = 5;
  TapOn("Bottom/Edit");
  TapOn("EditOverlay/Buttons/curtains");  // next in the order, still locked
  EXPECT_TRUE(Shows("Curtains"));
  EXPECT_EQ(Bought().size(), 1u);  // offered, not bought

  TapOn("ItemBubble");
  Wait(0.5);
  EXPECT_TRUE(CanTap("VariantPicker/Apply"));
  TapOn("VariantPicker/Apply");
  Wait(0.5);
  ASSERT_EQ(Bought().size(), 2u);
  EXPECT_EQ(Bought()[1]["id"], "curtains");
  EXPECT_LT(PlayerData::current.flowerCount, 5);
}

TEST_F(HomeItemTaps, AnUnlockedItemsPickerClosesByATapBesideItAndKeepsItsLook) {
  BootToHome();
  BuyTheFlowers();
  TapOn("items/flowers/sub0");
  ASSERT_TRUE(CanTap("VariantPicker/Exit"));
  Wait(0.5);
  Tap({40, 1000});  // beside the picker
  Wait(0.6);
  EXPECT_FALSE(CanTap("VariantPicker/Apply"));
  EXPECT_TRUE(CanTap("items/flowers/sub0"));
  EXPECT_EQ(Bought()[0]["variantIndex"], 0);
}

}  // namespace
}  // namespace tavik
