/*
 * Checks when the star chest on the win popup can be claimed and what a claim changes: the banked
 * stars, the chest's step, the coins and the bar. A test first sets the banked stars, then wins a
 * level through OpenWin, which returns once that level's stars are added. It then claims by a tap
 * or by calling the popup directly, where the tap would not reach the rule under test.
 */
#include "economy/events/star_chest_event.h"
#include "engine/assets/prefs.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/win/ui_popup_level_completed.h"

namespace tavik {
namespace {

// The driver's clock starts on a Tuesday, a day of the star chest.
class WinChestClaim : public LevelFlowTest {
 protected:
  static constexpr const char* kChestButton = "PopupGameWin/Window/StarChest/Icon";

  Ref<UIPopupLevelCompleted> OpenWin(int level, int stars) {
    InLevel(level, 5000, stars);
    Do("popup PopupGameWin");
    Wait(2);  // the bar has banked the level's stars
    return Top<UIPopupLevelCompleted>();
  }
};

TEST_F(WinChestClaim, TheBarClaimsAStepOnlyOnceTheBankedStarsSuffice) {
  StartAt(4);
  // 2 banked and 3 won make 5, one short of the 6 that the first step costs.
  Player().solitaireData.totalStar = 2;
  const auto popup = OpenWin(5, 3);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->numText->GetText(), "5/6");

  TapOn(kChestButton);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameWin"});
  EXPECT_EQ(Player().solitaireData.totalStar, 5);
  EXPECT_EQ(StarChestEvent::CurrentStep(), 0);

  Player().solitaireData.totalStar = 8;
  // Read right before the tap, so that the difference of 100 is the chest's alone.
  const int coins = Player().cointCount;
  TapOn(kChestButton);
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameWin", "PopupReward"}));
  EXPECT_EQ(Player().solitaireData.totalStar, 2);
  EXPECT_EQ(StarChestEvent::CurrentStep(), 1);
  EXPECT_EQ(Player().cointCount, coins + 100);
  // The claim takes 6 of the 8 stars, and the next step asks for 9.
  EXPECT_EQ(popup->numText->GetText(), "2/9");
  EXPECT_FLOAT_EQ(popup->fillImage->fillAmount, 2.0f / 9);
}

TEST_F(WinChestClaim, TheLastStepHidesTheBarAndAClaimedOutChestGrantsNothing) {
  StartAt(4);
  Prefs::SetInt(StarChestEvent::currentStep, 15);
  Player().solitaireData.totalStar = 40;
  // A win without stars leaves the bank at exactly 40, which the last claim spends to zero.
  const auto popup = OpenWin(5, 0);
  ASSERT_TRUE(popup);

  TapOn(kChestButton);
  EXPECT_EQ(StarChestEvent::CurrentStep(), 16);
  EXPECT_EQ(Player().solitaireData.totalStar, 0);
  EXPECT_FALSE(popup->starChestObj->IsActive());

  Player().solitaireData.totalStar = 100;
  // The bar is hidden now, so the claim is called directly, with more stars than the last step
  // took.
  popup->StarChestClaim();
  EXPECT_EQ(StarChestEvent::CurrentStep(), 16);
  EXPECT_EQ(Player().solitaireData.totalStar, 100);
}

TEST_F(WinChestClaim, NoClaimOnceContinueHasGoneAhead) {
  StartAt(4);
  Player().solitaireData.totalStar = 10;
  const auto popup = OpenWin(5, 3);
  ASSERT_TRUE(popup);
  Wait(1);
  TapOn("PopupGameWin/Window/TapToContinue/Continue");
  CloseAdIfShown();
  ASSERT_TRUE(popup->continueClick);

  // 10 and 3 make 13 stars, more than the 6 needed, so a refusal here cannot come from a lack of
  // stars.
  popup->StarChestClaim();
  EXPECT_EQ(StarChestEvent::CurrentStep(), 0);
  EXPECT_EQ(Player().solitaireData.totalStar, 13);
}

}  // namespace
}  // namespace tavik
