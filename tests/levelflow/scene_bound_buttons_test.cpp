// Buttons around a level that the tests of the main paths do not press.

#include "core/panels/panel_manager.h"
#include "core/popups/popup_system.h"
#include "levelflow/boosters/booster_panels.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/menu/panel_quit_level.h"
#include "levelflow/prelevel/popup_tool2.h"
#include "levelflow/win/ui_popup_level_completed.h"

namespace tavik {
namespace {

// Fixture for buttons that need a particular popup or panel to be open around a level before they
// can be pressed.
class SceneBoundButtons : public LevelFlowTest {
 protected:
  // Opens the win popup by command instead of playing the level to its end, and waits for it to
  // appear before taking it from the top.
  Ref<UIPopupLevelCompleted> OpenWin(int level, int stars) {
    InLevel(level, 5000, stars);
    Do("popup PopupGameWin");
    Wait(0.5);
    return Top<UIPopupLevelCompleted>();
  }
};

TEST_F(SceneBoundButtons, TheToolStoresCoinButtonOpensTheCoinStoreOverIt) {
  StartAt(20);
  DataManager::SetToolStatus(3, false);
  // Adding the negative of the held count empties the tool. With no unit to choose, a tap on its
  // slot opens the store instead.
  DataManager::ChangeToolCount(3, -DataManager::GetToolCount(3), "test");
  Do("popup PopupGameStart");
  Wait(0.5);
  TapOn("Boosters/Slot3");
  // An assertion, since every tap that follows needs the store to be there.
  ASSERT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore"}));

  TapOn("PopupToolStore/Window/MoreCoins");
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore", "PopupCoinStore"}));
  TapOn("PopupCoinStore/Window/Close");
  Wait(0.3);
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore"}));

  const auto store = Top<PopupTool2>();
  ASSERT_TRUE(store);
  // The tool on sale is a static field that OnEnter reads, so the open store can be turned to
  // another tool without being reopened. The descriptions are indexed by tool number: 5 is shown
  // and 3, the tool it was opened for, is hidden.
  PopupTool2::toolIndex = 5;
  store->OnEnter();
  EXPECT_EQ(store->priceText[0]->GetText(), "1000");
  EXPECT_TRUE(store->textDescription[5]->IsActive());
  EXPECT_FALSE(store->textDescription[3]->IsActive());
}

TEST_F(SceneBoundButtons, TheWinPopupsThemeBarOpensTheCollectionAndComesBack) {
  StartAt(11);
  ASSERT_TRUE(OpenWin(12, 2));
  TapOn("PopupGameWin/Window/Theme/Icon");
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameWin", "PopupCollection"}));
  // Closes the popup on top, the collection, and so uncovers the win popup, which must be active
  // again.
  PopupSystem::Instance().ClosePopup();
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameWin"});
  EXPECT_TRUE(Top<UIPopupLevelCompleted>()->node().IsActive());
}

TEST_F(SceneBoundButtons, PlayingTheNextLevelAtOnceLoadsItWithoutThePreLevelPopup) {
  StartAt(11);
  // With every tool unlocked beforehand, no booster is left for the skipped popup to unlock.
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  const auto popup = OpenWin(12, 3);
  ASSERT_TRUE(popup);
  popup->PlayNextLevel();
  EXPECT_EQ(OpenPopups(), Names{});
  // The scene change replaces the game manager, so the pointer is tested before canTouch is read.
  // Touch being allowed marks the level as ready.
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  EXPECT_EQ(DataManager::stage, 13);
  EXPECT_EQ(Scene(), "Game");
}

TEST_F(SceneBoundButtons, TheQuitConfirmationPopupGoesHomeWithoutTakingALife) {
  StartAt(11);
  Player().stamina.count = 3;
  InLevel(12);
  // Registers a bare node for this popup type, with just the two components, so QuitLevel is
  // called directly and no button is tapped.
  PopupSystem::Instance().popupTable[PopupType::PopupGiveup] = [](Node& node) {
    node.Add<CanvasGroup>();
    node.Add<PopupQuitLevel>();
  };
  const auto quit = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupGiveup).Open<PopupQuitLevel>();
  ASSERT_TRUE(quit);
  quit->QuitLevel();
  // An ad may stand between quitting and the home scene; left open, it could hold up the scene
  // change that is checked next.
  CloseAdIfShown();
  Wait(1.5);
  EXPECT_EQ(Scene(), "HomeDesignScene");
  EXPECT_EQ(Player().stamina.count, 3);
  EXPECT_TRUE(ReturnsCounted(1));
}

TEST_F(SceneBoundButtons, TheOneUnitShopSellsOneUnitAtTheVersionsPrice) {
  StartAt(20);
  InLevel(21);
  Player().cointCount = 100;
  DataManager::ChangeToolCount(0, -DataManager::GetToolCount(0), "test");
  // Must be set before OnEnter, since the shop sells the tool that this static field names.
  PanelToolShop::toolIndex = 0;
  PanelToolShop& shop = *PanelManager::instance->node().Find("ToolShop")->Get<PanelToolShop>();
  shop.OnEnter();
  Wait(1.2);
  TapOn("ToolShop/Body/Window/Buy");
  EXPECT_EQ(DataManager::GetToolCount(0), 1);
  // One unit costs 9 coins here: 100 - 9 = 91.
  EXPECT_EQ(Player().cointCount, 91);

  // 5 coins are less than the price of 9, so the same button sells nothing, leaves the coins alone
  // and brings up the gold shop.
  Player().cointCount = 5;
  shop.OnEnter();
  Wait(1.2);
  PanelManager::instance->SetCanEnter();
  TapOn("ToolShop/Body/Window/Buy");
  EXPECT_EQ(DataManager::GetToolCount(0), 1);
  EXPECT_EQ(Player().cointCount, 5);
  EXPECT_EQ(Do("state")["panels"], Json::array({"GoldShop"}));
}

}  // namespace
}  // namespace tavik
