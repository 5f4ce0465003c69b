/*
 * Plays the win popup from its opening to what follows it, checking the recorded level, the flower
 * and coins paid, the star chest and the dimmed scene. OpenWin returns half a second in, when the
 * result is recorded but the rewards are still to be paid. Continue then closes the popup and
 * waits for the flights to land. Several tests break that path with a video, a pause, a quit or a
 * withdrawn popup, and the rewards must still be paid exactly once.
 */
#include <fstream>

#include "core/popups/background_effects.h"
#include "core/remote/remote_config.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/win/ui_popup_level_completed.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {
namespace {

constexpr int kFramesToTheNextPopup = 240;  // the flights of the flower and the coins, and a little more

// The driver's clock starts on a Tuesday: no weekend coins and a star chest running.
class Win : public LevelFlowTest {
 protected:
  Ref<UIPopupLevelCompleted> OpenWin(int level, int score, int stars) {
    InLevel(level, score, stars);
    Do("popup PopupGameWin");
    Wait(0.5);
    return Top<UIPopupLevelCompleted>();
  }

  /// Continue pops in last, 2.5 s after the popup.
  void Continue() {
    // Together with the 0.5 s in OpenWin this makes 2.7 s, just past the moment when the button
    // appears.
    Wait(2.2);
    TapOn("PopupGameWin/Window/TapToContinue/Continue");
    CloseAdIfShown();
    Wait(3.5);
  }
};

TEST_F(Win, RecordsTheLevelAndPaysAFlowerAndFiftyCoinsAStar) {
  StartAt(11);
  // Set to true beforehand, so that the false expected below can only come from winning level 12.
  DataManager::SetStageStatus(13, true);
  const auto popup = OpenWin(12, 5400, 3);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Player().solitaireData.lastLevelPlay, 12);
  EXPECT_EQ(DataManager::GetStageStars(12), 3);
  EXPECT_EQ(DataManager::GetStageScore(12), 5400);
  EXPECT_FALSE(DataManager::GetStageStatus(13));
  // The count is still 1 here; the flower of this win brings it to 2 after Continue.
  EXPECT_EQ(Player().flowerCount, 1);

  Wait(2);
  EXPECT_EQ(popup->coinBonusText->GetText(), "150");
  TapOutside();
  EXPECT_EQ(OpenPopups(), Names{"PopupGameWin"});

  Continue();
  EXPECT_EQ(Player().flowerCount, 2);
  EXPECT_EQ(Player().cointCount, 150);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
  EXPECT_TRUE(Shows("Level 13"));
}

TEST_F(Win, KeepsTheBestStarsAndTheLatestScore) {
  StartAt(11);
  DataManager::SetStageStars(12, 3);
  OpenWin(12, 2100, 2);
  EXPECT_EQ(DataManager::GetStageStars(12), 3);
  EXPECT_EQ(DataManager::GetStageScore(12), 2100);
}

TEST_F(Win, AWinWithoutStarsPaysTheFlowerOnly) {
  StartAt(3);
  OpenWin(4, 900, 0);
  Continue();
  EXPECT_EQ(Player().flowerCount, 2);
  EXPECT_EQ(Player().cointCount, 0);
}

TEST_F(Win, TheVideoMultipliesTheCoinsAndContinuesByItself) {
  StartAt(7);
  const auto popup = OpenWin(8, 3000, 3);
  Wait(2);
  TapOn("PopupGameWin/Window/Bonus");
  WatchVideo();
  // Three stars are worth 150 coins, and the cast drops any fraction of the product.
  const int expected = static_cast<int>(popup->multiBonus * 150);
  EXPECT_EQ(popup->coinBonusVal, expected);
  EXPECT_FALSE(popup->bonusBtn->IsActive());
  // Nobody taps Continue here: the popup has to go ahead by itself after the video.
  Wait(1.5);
  CloseAdIfShown();
  Wait(3.5);
  EXPECT_EQ(Player().cointCount, expected);
}

// The popup goes while its video plays: it pays the coins of the stars as it goes, and the video the rest.
TEST_F(Win, AVideoThatEndsAfterThePopupHasGoneStillMultipliesTheCoins) {
  StartAt(7);
  const auto popup = OpenWin(8, 3000, 3);
  Wait(2);
  // Read before the popup is withdrawn, since the reference is empty afterwards.
  const int expected = static_cast<int>(popup->multiBonus * 150);
  TapOn("PopupGameWin/Window/Bonus");
  WithdrawTopPopup();
  WatchVideo();
  Wait(1);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Player().cointCount, expected);
}

TEST_F(Win, PaysOnceWhenTheAppStopsBeforeTheFlightsEnd) {
  StartAt(11);
  OpenWin(12, 5000, 2);
  // Pausing pays at once what the flights would have brought: one flower and 2 x 50 coins.
  // Continue must then leave both counts as they are.
  Do("pause");
  EXPECT_EQ(Player().flowerCount, 2);
  EXPECT_EQ(Player().cointCount, 100);
  Do("resume");
  CloseAdIfShown();
  Continue();
  EXPECT_EQ(Player().flowerCount, 2);
  EXPECT_EQ(Player().cointCount, 100);
}

TEST_F(Win, TheRewardOfAWinIsSavedWhenTheAppQuitsBeforeTheFlights) {
  StartAt(11);
  OpenWin(12, 5000, 3);
  Do("quit");
  // The file is read back, because the player in memory would not show whether anything was saved.
  std::ifstream file(Folder() / PlayerData::kFileName);
  const Json saved = Json::parse(file);
  EXPECT_EQ(saved["flowerCount"], 2);
  EXPECT_EQ(saved["cointCount"], 150);
  EXPECT_EQ(saved["solitaireData"]["lastLevelPlay"], 12);
}

TEST_F(Win, TheStarChestBanksTheStarsOnItsDays) {
  StartAt(4);
  Player().solitaireData.totalStar = 4;
  const auto popup = OpenWin(5, 5000, 3);
  EXPECT_TRUE(popup->starChestObj->IsActive());
  Wait(2);
  // 4 banked and 3 won make 7. The text may pass the goal of 6, but the fill stops at 1.
  EXPECT_EQ(popup->numText->GetText(), "7/6");
  EXPECT_FLOAT_EQ(popup->fillImage->fillAmount, 1);
  EXPECT_EQ(Player().solitaireData.totalStar, 7);
}

TEST_F(Win, EveryFifthWinGoesHomeWhenTheRemoteSwitchSaysSo) {
  StartAt(1);
  RemoteConfig::config_backtohome = 1;
  // The counter is static, so the test sets its own start: the first win makes it 4 and leads to
  // the next level, the second makes it 5 and leads home.
  UIPopupLevelCompleted::showCount = 3;
  OpenWin(2, 3000, 1);
  Continue();
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});

  OpenWin(3, 3000, 1);
  Continue();
  Wait(1.5);
  EXPECT_EQ(Scene(), "HomeDesignScene");
  EXPECT_EQ(OpenPopups(), Names{});
  EXPECT_EQ(UIPopupLevelCompleted::showCount, 5);
  EXPECT_TRUE(ReturnsCounted(1));
}

// The win popup closes and the next level's opens in one frame: the scene behind stays dimmed throughout.
TEST_F(Win, TheSceneStaysDimmedFromTheWinToTheNextLevelsPopup) {
  StartAt(11);
  OpenWin(12, 5400, 3);
  // The steps of Continue are written out here without its last wait, which would pass over the
  // very frames to be sampled.
  Wait(2.2);
  TapOn("PopupGameWin/Window/TapToContinue/Continue");
  CloseAdIfShown();

  const auto* effect = dynamic_cast<const PopupDarkEffect*>(PopupSystem::Instance().bgEffect.Get());
  ASSERT_TRUE(effect);
  const RawImage& dim = *effect->image;
  float faintest = 1;
  for (int frame = 0; frame < kFramesToTheNextPopup; ++frame) {
    Wait(Engine::kFrameSeconds);
    // An inactive dimmer counts as 0, so even a single frame without it brings the minimum down
    // and fails the test.
    faintest = std::min(faintest, dim.node().IsActiveInHierarchy() ? dim.color.a : 0);
  }
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
  EXPECT_FLOAT_EQ(faintest, effect->enabledColor.a);
}

}  // namespace
}  // namespace tavik
