// What the lives popups do when the app comes back, and the simpler popup's close.

#include "core/utility/date_time_utility.h"
#include "economy/economy_test.h"
#include "economy/lives/popup_stamina_store.h"
#include "scenes/economy/economy_builders.h"

namespace tavik {
namespace {

class LivesPopupsReturn : public EconomyTest {};

TEST_F(LivesPopupsReturn, TheStoreCountsTheLivesThatCameBackWhileTheAppWasAway) {
  AtHome();
  Stamina& lives = Player().stamina;
  lives.count = 2;
  // Starts the refill period now, so the clock jump below is measured from a known moment.
  lives.lastTimeAdded = DateTime::UtcNow().ToString();
  Open("PopupStaminaStore");
  const auto store = Top<PopupStaminaStore>();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->staminaCountText->GetText(), "2");

  Do("pause");
  // Two full periods and five spare seconds bring back exactly two lives, 2 + 2 = 4. That stays
  // under the full five, so the cap plays no part.
  Do("clock " + std::to_string(2 * Stamina::StaminaFillDuration + 5));
  Do("resume");
  // No wait comes before this check: the text must be right as soon as the app has resumed.
  EXPECT_EQ(store->staminaCountText->GetText(), "4");
  EXPECT_EQ(lives.count, 4);
}

TEST_F(LivesPopupsReturn, NoVideoToShowGivesNoLifeAndIsReported) {
  AtHome();
  Player().stamina.count = 1;
  Open("PopupStaminaStore");
  Do("ads empty");
  // Drops the reports made so far, so the match below can come only from this tap.
  Reports();
  TapOn("Video/Watch");
  Wait(1);
  EXPECT_EQ(Player().stamina.count, 1);
  EXPECT_EQ(OpenPopups(), Names{"PopupStaminaStore"});
  EXPECT_THAT(Reports(), testing::Contains(testing::AllOf(testing::HasSubstr("stamina_store"),
                                                          testing::HasSubstr("false"))));
}

TEST_F(LivesPopupsReturn, TheSimplerPopupClosesByItsButton) {
  AtHome();
  // The table must be changed before Open, which finds the popup by this type's name.
  PopupSystem::Instance().popupTable[PopupType::PopupPiggyBank] = BuildAdsLive;
  Open("PopupPiggyBank");
  ASSERT_EQ(OpenPopups(), Names{"PopupPiggyBank"});
  TapOn("PopupPiggyBank/Window/Close");
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{});
  // An empty stack alone would not show that the popup's node is gone too, so the root's children
  // are counted as well.
  EXPECT_EQ(PopupSystem::Instance().rootTransform->ChildCount(), 1);
}

}  // namespace
}  // namespace tavik
