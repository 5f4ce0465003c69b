/*
 * Plays a real level 12, opens its out-of-moves popup and takes the offer to watch a video for
 * more cards. The hand pile is counted before the popup opens and compared once the video is over.
 * The three tests differ in what happens meanwhile: the video is watched to its reward, the popup
 * is withdrawn during it, or the video is closed early.
 */
#include "levelflow/level_flow_test.h"
#include "levelflow/lose/level_fail.h"

namespace tavik {
namespace {

class LoseVideo : public LevelFlowTest {
 protected:
  void PlayLevel(int level) {
    StartAt(level - 1);
    DataManager::ChangeToolCount(2, -DataManager::GetToolCount(2), "test");
    // Clears the pending unlock of every tool, so that no unlock is left to come up when the level
    // starts.
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    // Touch is allowed only when the level is ready for play, so the hand pile counted afterwards
    // is the full deal. ASSERT_TRUE compiles only in a function that returns void, as this one
    // does.
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
    Wait(1.2);
  }

  /// Plays level 12 and opens its out-of-moves popup. Answers the hand pile's size before the popup.
  std::size_t OpenTheLosePopup() {
    PlayLevel(12);
    const std::size_t hand = GameManager::instance->handCardList.size();
    Do("popup PopupGameLose");
    Wait(0.5);
    return hand;
  }
};

TEST_F(LoseVideo, AWatchedVideoDealsSevenMoreHandCardsAndTheLevelGoesOn) {
  const std::size_t hand = OpenTheLosePopup();
  GameManager& game = *GameManager::instance;
  const int coins = Player().cointCount;
  ASSERT_TRUE(Top<LevelFail>());
  // Empties the reports gathered so far, so that those checked next come from the tap on the video
  // offer.
  Reports();

  TapOn("PopupGameLose/Window/Offers/Video");
  EXPECT_TRUE(ReportsHave({"Reward:", "buy_tool_levelFail"}));
  WatchVideo();
  EXPECT_EQ(OpenPopups(), Names{});
  // The cards are counted only when touch is allowed again, once the deal is over. Coins and tool
  // 2 must be unchanged, as the video alone pays.
  ASSERT_TRUE(WaitUntil([&game] { return game.canTouch; }, 10));
  EXPECT_EQ(game.handCardList.size(), hand + LevelFail::kExtraCards);
  EXPECT_EQ(Player().cointCount, coins);
  EXPECT_EQ(DataManager::GetToolCount(2), 0);
}

// The popup goes while its video plays: the level that is still being played gets the cards all the same.
TEST_F(LoseVideo, AVideoThatEndsAfterThePopupHasGoneStillDealsTheCards) {
  const std::size_t hand = OpenTheLosePopup();
  GameManager& game = *GameManager::instance;
  TapOn("PopupGameLose/Window/Offers/Video");
  WithdrawTopPopup();
  WatchVideo();
  EXPECT_EQ(OpenPopups(), Names{});
  ASSERT_TRUE(WaitUntil([&game] { return game.canTouch; }, 10));
  EXPECT_EQ(game.handCardList.size(), hand + LevelFail::kExtraCards);
}

TEST_F(LoseVideo, AVideoLeftBeforeItsRewardGivesNothingAndThePopupStays) {
  const std::size_t hand = OpenTheLosePopup();
  GameManager& game = *GameManager::instance;

  TapOn("PopupGameLose/Window/Offers/Video");
  // Half a second is well short of the 3.5 that WatchVideo waits for the reward, so this close
  // earns nothing.
  Wait(0.5);
  TapOn("TestAd/Close");
  Wait(2);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameLose"});
  EXPECT_EQ(game.handCardList.size(), hand);
}

}  // namespace
}  // namespace tavik
