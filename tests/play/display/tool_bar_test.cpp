/*
 * Checks the tool bar, the undo button, the collection button and the start banner by tapping them
 * on a stage without cards. Tests set tool counts, free undos and coins in the stored data before
 * StartLevel, which lets the display read them; later changes need an event to be seen. Because
 * nothing is dealt, undo records are pushed by hand and the wand finds no card to take. Several
 * checks compare stored counts and reports before and after a tap, to show that a refused tap
 * costs nothing.
 */
#include <gmock/gmock.h>

#include "core/events/event_dispatcher.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "play/display/display_stage.h"
#include "play/display/start_tip.h"
#include "play/display/tool_panels.h"

namespace tavik {
namespace {

class ToolBar : public DisplayStage {
 protected:
  // The store takes a difference, not a total: going from 5 to 3 passes -2. The event then tells
  // the bar, which SetTool relies on when it is called after StartLevel.
  void SetTool(int index, bool locked, int count) {
    DataManager::SetToolStatus(index, locked);
    DataManager::ChangeToolCount(index, count - DataManager::GetToolCount(index), "test");
    GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);
  }

  void TapTool(int index) {
    Tap(ScreenPointOf("ToolBar/Tool" + std::to_string(index)));
    Wait(0.3);
  }

  // One undo step is spread over five parallel lists, so all of them must grow together. The event
  // itself does nothing, which is enough for counting steps and charges.
  void PushUndoRecord() {
    game->unDoEventList.push_back([] {});
    game->unDoCurrentValue.push_back(0);
    game->unDoCurrentCombo.push_back(0);
    game->unDoTargetCombo.push_back(0);
    game->unDoCurrentLeaf.push_back(0);
  }

  // Passes the difference as well: from 1000 coins to 600 is -400.
  void SetCoins(int coins) {
    DataManager::ChangeGoldCount(coins - DataManager::GetGoldCount(), "test", "", false);
  }

  void TapUndo() {
    Tap(ScreenPointOf("PlayScene/Undo"));
    Wait(0.3);
  }

  UI_ToolInPlay& tools() { return *display->toolInPlay; }
};

TEST_F(ToolBar, ShowsEachToolLockedCountedOrForSale) {
  SetTool(0, false, 3);
  SetTool(1, false, 0);
  SetTool(2, true, 0);
  StartLevel(14, 3000);
  Shot("tool_bar");
  EXPECT_FALSE(tools().toolSlot[0]->node().IsActive());
  EXPECT_TRUE(tools().toolCount[0]->node().IsActive());
  EXPECT_EQ(tools().toolCount[0]->GetText(), "3");
  EXPECT_FALSE(tools().toolAdd[0]->IsActive());

  EXPECT_TRUE(tools().toolAdd[1]->IsActive());
  EXPECT_FALSE(tools().toolCount[1]->node().IsActive());
  EXPECT_TRUE(tools().toolCountSlot[1]->IsActive());

  EXPECT_TRUE(tools().toolSlot[2]->node().IsActive());
  // A locked tool is drawn at half brightness, with neither a count nor a plus sign.
  EXPECT_EQ(tools().toolSlot[2]->color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(tools().toolCountSlot[2]->IsActive());
  EXPECT_FALSE(tools().toolAdd[2]->IsActive());

  SetTool(2, true, 2);  // A locked tool that the player holds shows its count.
  EXPECT_TRUE(tools().toolCountSlot[2]->IsActive());
  EXPECT_EQ(tools().toolCount[2]->GetText(), "2");
}

TEST_F(ToolBar, AnEmptyToolOpensItsShopAndALockedOneDoesNothing) {
  SetTool(1, false, 0);
  SetTool(2, true, 0);
  StartLevel(14, 3000);
  // Empties the reports, so the check at the end sees just those of the two taps.
  Reports();
  // The index is static and may hold a value from earlier; -1 marks that no shop has been opened.
  PanelToolShop2::toolIndex = -1;
  // The locked tool goes first, because the shop opened by the other tap would change the index
  // and lie over the bar.
  TapTool(2);
  EXPECT_EQ(PanelToolShop2::toolIndex, -1);
  TapTool(1);
  EXPECT_EQ(PanelToolShop2::toolIndex, 1);
  EXPECT_EQ(DataManager::GetToolCount(1), 0);
  EXPECT_THAT(Reports(), testing::Not(testing::Contains(testing::HasSubstr("booster_click"))));
}

// With no card to take, a tap on the wand spends nothing, reports nothing and keeps the undo record.
TEST_F(ToolBar, AWandWithNothingToTakeIsNeitherSpentNorCounted) {
  SetTool(1, false, 2);
  StartLevel(14, 3000);
  // Gives the tap a record that it could wrongly clear.
  PushUndoRecord();
  const int uses = Prefs::GetInt("ToolUseCount");
  Reports();
  TapTool(1);
  EXPECT_EQ(DataManager::GetToolCount(1), 2);
  EXPECT_EQ(Prefs::GetInt("ToolUseCount"), uses);
  EXPECT_EQ(game->unDoEventList.size(), 1u);
  EXPECT_FALSE(game->isUseTool2);
  EXPECT_THAT(Reports(), testing::Not(testing::Contains(testing::HasSubstr("booster"))));
}

TEST_F(ToolBar, OffersTheFirstToolWhoseLevelHasCome) {
  for (int index = 0; index < 3; ++index) DataManager::SetToolStatus(index, true);
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(5), -1);
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(6), 0);
  // Tool 1 is due at 12 too, but the lowest locked index is offered first.
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(12), 0);
  DataManager::SetToolStatus(0, false);
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(12), 1);
  // Tool 1 comes at 12, and at 11 nothing is due although two tools are still locked.
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(11), -1);
  DataManager::SetToolStatus(1, false);
  EXPECT_EQ(UI_ToolInPlay::ToolToUnlock(14), 2);
}

TEST_F(ToolBar, PaidUndosCostMoreEachTimeAndShortCoinsOpenTheShop) {
  // Without free undos, the button has to show a price.
  DataManager::ChangeUnDoCount(-DataManager::GetUnDoCount(), "test");
  SetCoins(600);
  StartLevel(14, 3000);
  UI_UnDoButton& undo = *display->unDoButton;
  EXPECT_TRUE(undo.price->IsActive());
  EXPECT_FALSE(undo.count->IsActive());
  EXPECT_EQ(undo.priceText->GetText(), "200");

  TapUndo();  // Nothing to undo: nothing is charged.
  EXPECT_EQ(DataManager::GetGoldCount(), 600);

  // Three records for three taps: two are paid for at 200 and 400, which uses up the 600 coins,
  // and the third has to survive the refused tap.
  for (int undoTaken = 0; undoTaken < 3; ++undoTaken) PushUndoRecord();
  TapUndo();
  EXPECT_EQ(DataManager::GetGoldCount(), 400);
  EXPECT_EQ(undo.priceText->GetText(), "400");
  Shot("undo_price");
  TapUndo();
  EXPECT_EQ(DataManager::GetGoldCount(), 0);
  EXPECT_EQ(undo.priceText->GetText(), "600");
  TapUndo();  // 600 is more than is left.
  EXPECT_EQ(DataManager::GetGoldCount(), 0);
  EXPECT_EQ(game->unDoEventList.size(), 1u);
}

TEST_F(ToolBar, FreeUndosGoFirst) {
  DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount(), "test");
  SetCoins(1000);
  StartLevel(14, 3000);
  UI_UnDoButton& undo = *display->unDoButton;
  EXPECT_TRUE(undo.count->IsActive());
  EXPECT_EQ(undo.countText->GetText(), "1");
  TapUndo();  // An empty record costs no free undo.
  EXPECT_EQ(DataManager::GetUnDoCount(), 1);
  PushUndoRecord();
  // Pushing a record by hand raises no event, so the button has to be told that there is something
  // to undo.
  PlayEvents::openUnDo.Emit();
  EXPECT_EQ(undo.images.front()->color, kWhite);
  TapUndo();
  EXPECT_EQ(DataManager::GetUnDoCount(), 0);
  // The coins are untouched, as the free undo paid for this step.
  EXPECT_EQ(DataManager::GetGoldCount(), 1000);
  EXPECT_TRUE(undo.price->IsActive());
  EXPECT_EQ(undo.images.front()->color, Color(0.7f, 0.7f, 0.7f, 1));  // The record is empty again.
}

TEST_F(ToolBar, TheCollectionButtonLeavesTheBoardFreeWhenNoCollectionOpens) {
  StartLevel(14, 3000);
  Do("sounds");
  TapOn("ToolBar/Collection");
  // The tap makes one sound whether or not a collection opens.
  EXPECT_EQ(Do("sounds")["sounds"].size(), 1u);
  const bool opened = !OpenPopups().empty();
  // The block over the board may be up only together with a popup; left on alone, it would keep
  // the player from the cards.
  EXPECT_EQ(display->gameBlockObj->IsActive(), opened);
}

TEST_F(ToolBar, TheStartBannerNamesTheGoal) {
  // Blue cards come before the combo: a level with both shows the blue banner, and one with
  // neither shows the normal one.
  const struct {
    int combo;
    int blue;
    const char* shown;
  } cases[] = {{6, 0, "combo"}, {6, 2, "blue"}, {0, 0, "normal"}};
  for (const auto& each : cases) {
    StartLevel(40, 3000, each.combo, 1, each.blue);
    auto& banner = *engine().world().Find("/Scene/PlayScene/StartTip")->Get<StartTip>();
    PlayEvents::showStartTip.Emit(1);
    Wait(1.3);
    EXPECT_EQ(banner.comboSlot->IsActive(), std::string(each.shown) == "combo");
    EXPECT_EQ(banner.blueSlot->IsActive(), std::string(each.shown) == "blue");
    EXPECT_EQ(banner.normalSlot->IsActive(), std::string(each.shown) == "normal");
    // The text is filled in whichever banner shows, so the last case reads "Collect 0 cards in a
    // row."
    EXPECT_EQ(banner.comboText->GetText(), "Collect " + std::to_string(each.combo) + " cards in a row.");
    EXPECT_NEAR(banner.node().LocalPosition().y, 0, 0.01f);
    Shot(std::string("start_banner_") + each.shown);
    // Sends the banner off before the next pass, which expects it to come in again.
    PlayEvents::hideStartTip.Emit();
    Wait(0.6);
    EXPECT_FLOAT_EQ(banner.node().LocalPosition().y, StartTip::kGoneY);
  }
}

}  // namespace
}  // namespace tavik
