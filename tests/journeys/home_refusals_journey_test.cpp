// What the home answers when the player asks for something that cannot be had: a package bought before, or
// an item with too few flowers.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class HomeRefusals : public JourneyTest {
 protected:
  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& target) { return target.at("path").get<std::string>().ends_with(pathEnd); });
  }

  /// The test store's sheet, which every purchase opens.
  bool StoreAsks() { return CanTap("Dialog/Window/Accept"); }
};

TEST_F(HomeRefusals, APackageBoughtBeforeIsNotSoldAgain) {
  BootToHome();
  PlayerData::current.noAds = true;
  TapOn("Hud/RemoveAds");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupLiteMessage"));
  EXPECT_TRUE(Shows("You have purchased this package before"));
  EXPECT_FALSE(StoreAsks());
  Wait(3);  // the message goes by itself

  // The faster lives, bought in this visit: the button stays for the visit, and says so.
  TapOn("Hud/SpecialPack");
  TapOn("PopupStaminaReduceCooldown/Window/Buy");
  ASSERT_TRUE(StoreAsks());
  TapOn("Dialog/Window/Accept");
  Wait(0.5);
  ASSERT_TRUE(PlayerData::current.tempData.buyStaminaCooldownReduce);
  TapOn("Hud/SpecialPack");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupLiteMessage"));
  EXPECT_TRUE(Shows("You have purchased this package before"));
  EXPECT_FALSE(StoreAsks());
  Wait(3);

  Do("home");  // from the next visit on, the button is gone
  Wait(2);
  EXPECT_FALSE(CanTap("Hud/SpecialPack"));
  EXPECT_TRUE(CanTap("Hud/RemoveAds"));
}

// The flower popup's own buttons play a level or open the level popup; nothing in it accepts. What the home
// hangs on its acceptance is a level when a life is there, else the lives store.
TEST_F(HomeRefusals, TooFewFlowersOpenTheFlowerPopupWhoseAcceptanceWantsALife) {
  BootToHome();
  for (const int lives : {5, 0}) {
    PlayerData::current.flowerCount = 0;
    PlayerData::current.stamina.count = lives;
    TapOn("items/flowers/icon");
    TapOn("ItemBubble");
    Wait(0.6);
    ASSERT_THAT(OpenPopups(), ElementsAre("PopupRequirePlayMatch3")) << lives;
    EXPECT_TRUE(Shows("You need more flowers"));
    EXPECT_EQ(PlayerData::current.flowerCount, 0);  // nothing is paid

    PopupSystem::Instance().popupInfoStack.back().instance->AcceptEvent.Emit(std::any{});
    Wait(0.6);
    EXPECT_THAT(OpenPopups(), ElementsAre(lives > 0 ? "PopupGameStart" : "PopupStaminaStore")) << lives;
    Wait(1.5);  // the lives store's offers pop in before it may close
    TapOn("Window/Close");
    Wait(0.6);
    ASSERT_THAT(OpenPopups(), ElementsAre()) << lives;
  }
}

}  // namespace
}  // namespace tavik
