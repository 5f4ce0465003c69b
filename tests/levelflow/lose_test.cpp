/*
 * Drives the popups that end or interrupt a level: out of moves, level lost, and the menu with its
 * quit and replay. Each test sets lives, coins or tools, puts a bare level 12 on the card scene,
 * opens a popup by command and taps it. The outcome is read from the player's data, the popup
 * stack and the scene that follows. Leaving or replaying a level may bring up an ad, which has to
 * be closed before the scene is checked.
 */
#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/lose/level_fail.h"
#include "levelflow/lose/level_fail_force_quit.h"
#include "play/pre_level_choice.h"

namespace tavik {
namespace {

class Lose : public LevelFlowTest {
 protected:
  // Every test starts with eleven levels won and none of tool 2, the stored cards of the
  // out-of-moves popup. With none in stock that popup hides its use button, so a test that wants
  // it adds tools before opening.
  void SetUp() override {
    StartAt(11);
    DataManager::ChangeToolCount(2, -DataManager::GetToolCount(2), "test");
  }

  void Open(const std::string& popup) {
    Do("popup " + popup);
    Wait(0.5);
  }

  // The ad does not have to appear: CloseAdIfShown taps only when there is one. The wait then
  // gives the home scene time to load.
  void ToHome() {
    CloseAdIfShown();
    Wait(1.5);
  }
};

TEST_F(Lose, OutOfMovesWithStoredCardsOffersToUseThem) {
  DataManager::ChangeToolCount(2, 2, "test");
  InLevel(12);
  Open("PopupGameLose");
  const auto popup = Top<LevelFail>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->toolCountTxt->GetText(), "X2");
  EXPECT_TRUE(popup->useToolBtn->IsActive());
  EXPECT_FALSE(popup->buyToolBtn->IsActive());
  EXPECT_TRUE(Shows("You have 2 help items left"));
  // A tap beside the window must not dismiss this popup; the player has to choose.
  TapOutside();
  EXPECT_EQ(OpenPopups(), Names{"PopupGameLose"});

  // Spent meanwhile: the popup closes and gives nothing.
  DataManager::ChangeToolCount(2, -2, "test");
  TapOn("PopupGameLose/Window/Use");
  EXPECT_EQ(OpenPopups(), Names{});
  Wait(0.6);
  EXPECT_EQ(DataManager::GetToolCount(2), 0);
}

TEST_F(Lose, SevenCardsCostAThousandCoins) {
  InLevel(12);
  // One coin short opens the coin store over the popup and takes nothing. Exactly 1000 is enough,
  // and leaves zero.
  Player().cointCount = 999;
  Open("PopupGameLose");
  EXPECT_FALSE(Top<LevelFail>()->useToolBtn->IsActive());
  TapOn("Offers/Coins");
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameLose", "PopupCoinStore"}));
  EXPECT_EQ(Player().cointCount, 999);
  TapOn("PopupCoinStore/Window/Close");
  Wait(0.3);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameLose"});

  Player().cointCount = 1000;
  TapOn("Offers/Coins");
  EXPECT_EQ(Player().cointCount, 0);
  EXPECT_EQ(OpenPopups(), Names{});
}

TEST_F(Lose, QuittingCostsALifeUnlessLivesAreUnlimited) {
  Player().stamina.count = 3;
  InLevel(12);
  Open("PopupGameLose");
  TapOn("PopupGameLose/Window/Quit");
  ToHome();
  EXPECT_EQ(Scene(), "HomeDesignScene");
  EXPECT_EQ(Player().stamina.count, 2);
  EXPECT_TRUE(ReturnsCounted(1));

  // Unlimited lives leave the count at 2, where the first quit took it from 3 to 2. The level is
  // loaded again because that quit went home.
  Player().stamina.AddInfinity(3600);
  InLevel(12);
  Open("PopupGameLoseForceQuit");
  TapOn("PopupGameLoseForceQuit/Window/Quit");
  ToHome();
  EXPECT_EQ(Scene(), "HomeDesignScene");
  EXPECT_EQ(Player().stamina.count, 2);
}

TEST_F(Lose, TheLevelLostPopupNamesTheReasonAndReplaysForALife) {
  GameManager& game = InLevel(12);
  game.failText = "Target combo: 3/5";
  // Without a life, replay opens the life store above the popup, and closing the store returns to
  // the same popup. With 2 lives it takes one and loads level 12 again, while the last level won
  // stays 11.
  Player().stamina.count = 0;
  Open("PopupGameLoseForceQuit");
  EXPECT_TRUE(Shows("Target combo: 3/5"));
  TapOn("PopupGameLoseForceQuit/Window/Replay");
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameLoseForceQuit", "PopupStaminaStore"}));
  Wait(0.5);
  TapOn("PopupStaminaStore/Window/Close");
  Wait(0.3);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameLoseForceQuit"});

  Player().stamina.count = 2;
  TapOn("PopupGameLoseForceQuit/Window/Replay");
  Wait(1.5);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(DataManager::stage, 12);
  EXPECT_EQ(Player().stamina.count, 1);
  EXPECT_EQ(Player().solitaireData.lastLevelPlay, 11);
}

TEST_F(Lose, TheMenuSwitchesAreSavedSettings) {
  InLevel(12);
  Open("PopupMenu");
  TapOn("Music/Switch");
  EXPECT_FALSE(Player().playerSetting.musicSetting);
  TapOn("Vibration/Switch");
  EXPECT_FALSE(Player().playerSetting.vibrateSetting);
  // The sound switch was not touched, so it must still be on: each switch changes its own setting.
  EXPECT_TRUE(Player().playerSetting.soundSetting);
  EXPECT_TRUE(World::Get().Find("/PopupSystem/Canvas/Popups/PopupMenu/Window/Music/Switch/Off")->IsActive());
}

TEST_F(Lose, QuitFromTheMenuAsksFirstAndCostsALifeOnlyOnOK) {
  Player().stamina.count = 4;
  InLevel(12);
  Open("PopupMenu");
  TapOn("PopupMenu/Window/Quit");
  Wait(1);
  EXPECT_EQ(Do("state")["panels"], Json::array({"QuitLevel"}));
  EXPECT_TRUE(ReportsHave({"LEVEL: 11", "BackHome"}));
  // Cancel closes the panel and all 4 lives remain; the life goes only with OK.
  TapOn("QuitLevel/Body/Window/Cancel");
  Wait(1);
  EXPECT_EQ(Do("state")["panels"], Json::array());
  EXPECT_EQ(Player().stamina.count, 4);

  Open("PopupMenu");
  TapOn("PopupMenu/Window/Quit");
  Wait(1);
  TapOn("QuitLevel/Body/Window/OK");
  CloseAdIfShown();
  EXPECT_EQ(Player().stamina.count, 3);
  Wait(1.5);
  EXPECT_EQ(Scene(), "HomeDesignScene");
}

TEST_F(Lose, ReplayFromTheMenuKeepsTheBoostersWithoutSpendingThem) {
  Player().stamina.count = 2;
  PreLevelChoice::isUseLevelTool = {true, false, false};
  DataManager::SetToolStatus(3, false);
  // This adds one tool rather than setting the count, so the expected 1 relies on a new player
  // owning none of tool 3.
  DataManager::ChangeToolCount(3, 1, "test");
  InLevel(12);
  Open("PopupMenu");
  TapOn("PopupMenu/Window/Replay");
  CloseAdIfShown();
  Wait(1.5);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(Player().stamina.count, 1);
  EXPECT_EQ(DataManager::GetToolCount(3), 1);
  // The choice made before the level outlives the reload, so the replay starts with the same
  // booster picked.
  EXPECT_TRUE(PreLevelChoice::isUseLevelTool[0]);
  EXPECT_TRUE(ReportsHave({"Replay"}));
}

}  // namespace
}  // namespace tavik
