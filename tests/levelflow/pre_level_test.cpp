/*
 * Plays through the popup that stands before a level: most tests set how many levels are won, open
 * the popup from the home's Play button, tap in it and compare the open popups, the scene and the
 * player's data. Tool counts, lives, coins and the chosen boosters live in static or shared state,
 * so a test sets the amounts it relies on before it opens the popup. Taps that change the scene or
 * close a popup are followed by a wait where the result takes time to appear.
 */
#include "engine/assets/prefs.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/prelevel/level_target.h"
#include "levelflow/prelevel/popup_tool2.h"
#include "levelflow/prelevel/ui_popup_level.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {
namespace {

using testing::HasSubstr;

class PreLevel : public LevelFlowTest {
 protected:
  // Taps Play only once it can be reached, because a popup lying over it would be in the way. The
  // result is whatever UiPopupLevel is on top, so a test that goes on to use it can assert it
  // first.
  Ref<UiPopupLevel> OpenFromHome() {
    // Gives a greeting popup time to open; a check made at once could miss it and find Play
    // covered later.
    Wait(1);
    // After a level, the home may greet the player with one of its offers first.
    if (!OpenPopups().empty()) TapOn("Window/Close");
    WaitUntil([this] { return Reaches("/Canvas/Hud/Play"); }, 10);
    TapOn("/Canvas/Hud/Play");
    return Top<UiPopupLevel>();
  }

  // Unlocks the tool (status false means unlocked) and sets an exact count. ChangeToolCount takes
  // a difference, so with 3 held and 1 wanted it is given -2.
  static void GiveTool(int tool, int count) {
    DataManager::SetToolStatus(tool, false);
    DataManager::ChangeToolCount(tool, count - DataManager::GetToolCount(tool), "test");
  }
};

TEST_F(PreLevel, ShowsTheNextLevelItsStarsAndItsTarget) {
  // The number is the last level won, so the popup shows the one after it: 11 won opens level 12.
  StartAt(11);
  DataManager::SetStageStars(12, 2);
  const auto popup = OpenFromHome();
  ASSERT_TRUE(popup);

  EXPECT_TRUE(Shows(DataManager::isHardLevel(12) ? "Level 12 - Hard" : "Level 12"));
  const std::optional<int> target = ReadTargetScore(12);
  ASSERT_TRUE(target);
  EXPECT_EQ(popup->scoreText->GetText(), std::to_string(*target));
  // The stars are indexed from 0, so a result of two stars lights index 1 and leaves index 2 dark.
  EXPECT_TRUE(popup->star[1]->IsActive());
  EXPECT_FALSE(popup->star[2]->IsActive());
}

TEST_F(PreLevel, OffersSevenCardsForAVideoFromLevelFive) {
  StartAt(0);
  // With 3 won the popup is for level 4 and has no offer; with 4 won it is for level 5, the first
  // that has one.
  for (const auto& [won, offered] : {std::pair{3, false}, {4, true}}) {
    Player().solitaireData.lastLevelPlay = won;
    EXPECT_EQ(OpenFromHome()->playWithAdsBtn->IsActive(), offered) << won;
    TapOn("PopupGameStart/Window/Close");
  }
}

TEST_F(PreLevel, UnlocksOneBoosterAShowingAndGivesAUnitOfIt) {
  StartAt(49);
  for (const int tool : {3, 4, 5}) {
    OpenFromHome();
    // All three boosters are due at this level, yet a showing opens just the next one: after the
    // first, 3 is open while 4 and 5 are still locked.
    for (const int each : {3, 4, 5}) EXPECT_EQ(DataManager::GetToolStatus(each), each > tool) << tool;
    EXPECT_EQ(DataManager::GetToolCount(tool), 1);
    TapOn("PopupGameStart/Window/Close");
  }
  // A fourth showing has nothing left to unlock, and the gift for tool 3 is not given again.
  OpenFromHome();
  EXPECT_EQ(DataManager::GetToolCount(3), 1);
}

TEST_F(PreLevel, ALockedSlotNamesTheLevelThatOpensIt) {
  StartAt(1);
  OpenFromHome();
  TapOn("Boosters/Slot4");
  EXPECT_TRUE(Shows("Tool unlock after level 28"));
  // The array is indexed by slot, not by tool: tools 3, 4 and 5 are indices 0, 1 and 2.
  EXPECT_FALSE(UiPopupLevel::isUseLevelTool[1]);
}

TEST_F(PreLevel, PlaySpendsTheChosenBoostersAndNoLife) {
  StartAt(20);
  GiveTool(3, 1);
  GiveTool(4, 2);
  OpenFromHome();
  TapOn("Boosters/Slot3");
  TapOn("Boosters/Slot4");
  // A tap toggles the choice, so this one takes booster 4 back and the tap after the report check
  // chooses it again.
  TapOn("Boosters/Slot4");
  EXPECT_TRUE(ReportsHave({"LEVEL: 20", "UseBooster", "HeadGameBooster_KinhLup_ViewAllCard"}));
  TapOn("Boosters/Slot4");
  EXPECT_EQ(UiPopupLevel::isUseLevelTool, (std::array{true, true, false}));

  TapOn("PopupGameStart/Window/Play");
  Wait(1.5);
  EXPECT_EQ(Scene(), "Game");
  // The reports name the last level won, 20, while the stage being played is already 21.
  EXPECT_EQ(DataManager::stage, 21);
  EXPECT_FALSE(GameManager::sessionStart);
  // Each chosen booster costs one unit when play starts: tool 3 goes from 1 to 0 and tool 4 from 2
  // to 1, and ToolUseCount counts both.
  EXPECT_EQ(DataManager::GetToolCount(3), 0);
  EXPECT_EQ(DataManager::GetToolCount(4), 1);
  EXPECT_EQ(Prefs::GetInt("ToolUseCount"), 2);
  EXPECT_EQ(Player().stamina.count, 5);
  EXPECT_TRUE(ReportsHave({"LEVEL: 20", "Start_Level"}));

  Do("popup PopupGameStart");
  Wait(0.5);
  const auto again = Top<UiPopupLevel>();
  // The choice outlives the level only where a unit is left: tool 3 is down to 0 and drops out,
  // tool 4 still has 1 and stays marked.
  EXPECT_EQ(UiPopupLevel::isUseLevelTool, (std::array{false, true, false}));
  EXPECT_TRUE(again->slots[1].mark->IsActive());
}

TEST_F(PreLevel, WithoutALifePlayStaysAndStartsNothing) {
  StartAt(2);
  Player().stamina.count = 0;
  OpenFromHome();
  TapOn("PopupGameStart/Window/Play");
  Wait(1.5);
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupStaminaStore"}));
  EXPECT_EQ(Scene(), "HomeDesignScene");
}

TEST_F(PreLevel, AVideoStartsTheLevelWithSevenMoreCards) {
  StartAt(6);
  // Starts one short of five, so that this single video brings the count to the one that is
  // reported.
  Player().tempData.extra3MovesRewardCount = 4;
  OpenFromHome();
  TapOn("PopupGameStart/Window/PlayWithAd");
  WatchVideo();
  Wait(1.5);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_TRUE(UiPopupLevel::extraCard);
  EXPECT_EQ(Player().tempData.extra3MovesRewardCount, 5);
  EXPECT_TRUE(ReportsHave({"player_watch_5_ads_extra_3moves"}));
}

TEST_F(PreLevel, CloseGoesHomeOnlyFromTheCardScene) {
  StartAt(3);
  OpenFromHome();
  TapOn("PopupGameStart/Window/Close");
  EXPECT_EQ(OpenPopups(), Names{});
  EXPECT_FALSE(AdvertisementManager::Instance().isBackHome_WhenGamePlay);

  // The same Close button now acts inside the card scene, where it leads home and counts as a
  // return, still without costing a life.
  InLevel(3);
  Do("popup PopupGameStart");
  Wait(0.5);
  TapOn("PopupGameStart/Window/Close");
  Wait(1.5);
  EXPECT_EQ(Scene(), "HomeDesignScene");
  EXPECT_TRUE(ReturnsCounted(1));
  EXPECT_EQ(Player().stamina.count, 5);
}

TEST_F(PreLevel, TheToolStoreSellsPacksUpToTheLimit) {
  StartAt(20);
  GiveTool(3, 0);
  Player().cointCount = 10000;
  OpenFromHome();
  TapOn("Boosters/Slot3");
  const auto store = Top<PopupTool2>();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->priceText[2]->GetText(), "8000");

  // The count is raised while the store is already open, so that the pack runs into the limit: the
  // count ends at 99, and the full 8000 of the 10000 coins is taken.
  GiveTool(3, 95);
  TapOn("PopupToolStore/Window/Pack2/Buy");
  EXPECT_EQ(DataManager::GetToolCount(3), 99);
  EXPECT_EQ(Player().cointCount, 2000);
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
  EXPECT_TRUE(Top<UiPopupLevel>()->slots[0].countText->node().IsActive());

  GiveTool(3, 0);
  // 999 coins do not pay for the smallest pack, so nothing is added and the coin store opens above
  // the tool store.
  Player().cointCount = 999;
  TapOn("Boosters/Slot3");
  TapOn("PopupToolStore/Window/Pack0/Buy");
  EXPECT_EQ(DataManager::GetToolCount(3), 0);
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore", "PopupCoinStore"}));
}

}  // namespace
}  // namespace tavik
