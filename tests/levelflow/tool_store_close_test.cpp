// The booster store opened from the level's slots closes by its cross and sells nothing.

#include "levelflow/level_flow_test.h"
#include "levelflow/prelevel/popup_tool2.h"

namespace tavik {
namespace {

class ToolStoreClose : public LevelFlowTest {};

TEST_F(ToolStoreClose, TheCrossReturnsToTheLevelPopupAndSellsNothing) {
  StartAt(20);
  DataManager::SetToolStatus(3, false);
  DataManager::ChangeToolCount(3, -DataManager::GetToolCount(3), "test");  // an empty slot opens the store
  Player().cointCount = 10000;
  Wait(1);
  if (!OpenPopups().empty()) TapOn("Window/Close");
  WaitUntil([this] { return Reaches("/Canvas/Hud/Play"); }, 10);
  TapOn("/Canvas/Hud/Play");
  TapOn("Boosters/Slot3");
  ASSERT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore"}));

  TapOn("PopupToolStore/Window/Close");
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
  EXPECT_EQ(Player().cointCount, 10000);
  EXPECT_EQ(DataManager::GetToolCount(3), 0);

  TapOn("Boosters/Slot3");  // and opens again
  EXPECT_EQ(OpenPopups(), (Names{"PopupGameStart", "PopupToolStore"}));
}

}  // namespace
}  // namespace tavik
