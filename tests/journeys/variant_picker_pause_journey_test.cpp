// The app sent away, brought back or closed while the variant picker is open: the player file keeps what was
// paid and what was applied, and never a look that is only being tried.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "engine/assets/files.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class PickerPause : public JourneyTest {
 protected:
  /// The player file as it lies on the disk.
  Json Saved() {
    const std::optional<std::string> text = Files::Read(PlayerData::kFileName);
    return text ? Json::parse(*text) : Json();
  }

  static Json BoughtIn(const Json& player) {
    return player["homeDesignData"]["unlockedRoomData"][0]["boughtItemData"];
  }

  void PayForTheFlowers() {
    TapOn("items/flowers/icon");
    TapOn("ItemBubble");
    Wait(1);
  }

  bool PickerOpen() {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(targets, [](const Json& target) {
      return target.at("path").get<std::string>().ends_with("VariantPicker/Apply");
    });
  }
};

TEST_F(PickerPause, KeepsThePaymentAndLeavesTheItemLockedUntilApplied) {
  BootToHome();
  PlayerData::current.flowerCount = 5;
  PayForTheFlowers();
  TapOn("VariantPicker/Variant2");  // tried on, not yet applied

  Do("pause");
  Json saved = Saved();
  EXPECT_EQ(saved["flowerCount"], 4);  // the item's price is spent
  EXPECT_TRUE(BoughtIn(saved).empty());

  Do("resume");
  Wait(0.5);
  ASSERT_TRUE(PickerOpen());     // as it was left, the look still tried on
  TapOn("VariantPicker/Apply");  // two more flowers for the third look
  Wait(1);
  saved = Saved();
  EXPECT_EQ(saved["flowerCount"], 2);
  ASSERT_EQ(BoughtIn(saved).size(), 1u);
  EXPECT_EQ(BoughtIn(saved)[0]["variantIndex"], 2);
  EXPECT_EQ(BoughtIn(saved)[0]["variantUnlockedBits"], 0b101);  // the free first look is owned too
}

TEST_F(PickerPause, AQuitBeforeTheApplyCostsThePriceAndTheItemWaitsForIt) {
  BootToHome();
  PlayerData::current.flowerCount = 5;
  PayForTheFlowers();
  TapOn("VariantPicker/Variant0");
  Do("quit");
  const Json saved = Saved();
  EXPECT_EQ(saved["flowerCount"], 4);
  EXPECT_TRUE(BoughtIn(saved).empty());

  BootToHome();  // the next launch
  EXPECT_EQ(Do("state")["player"]["flowerCount"], 4);
  EXPECT_TRUE(BoughtIn(Do("state")["player"]).empty());
  TapOn("items/flowers/icon");  // its lock icon is back, and asks its price again
  EXPECT_TRUE(Shows("Flowers"));
}

TEST_F(PickerPause, ALookTriedOnAnOwnedItemIsNotSavedAsItsChoice) {
  BootToHome();
  PlayerData::current.flowerCount = 5;
  PayForTheFlowers();
  TapOn("VariantPicker/Variant0");
  TapOn("VariantPicker/Apply");
  Wait(1);
  SkipStoryAndTutorials(1.5);  // the flowers have a line of their own

  TapOn("items/flowers/sub0");
  Wait(0.5);
  TapOn("VariantPicker/Variant1");  // 300 coins that the player does not have
  for (const char* leave : {"pause", "quit"}) {
    Do(leave);
    const Json saved = Saved();
    ASSERT_EQ(BoughtIn(saved).size(), 1u) << leave;
    EXPECT_EQ(BoughtIn(saved)[0]["variantIndex"], 0) << leave;
    EXPECT_EQ(BoughtIn(saved)[0]["variantUnlockedBits"], 0b001) << leave;
    if (std::string(leave) == "pause") {
      Do("resume");
      Wait(0.5);
      EXPECT_TRUE(PickerOpen());
    }
  }

  BootToHome();  // the tried look is not the item's after a restart
  EXPECT_EQ(BoughtIn(Do("state")["player"])[0]["variantIndex"], 0);
}

}  // namespace
}  // namespace tavik
