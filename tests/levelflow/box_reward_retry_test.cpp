// The box chooser closes while another panel still holds the panel stack's entry: the box's reward waits for
// the stack to be free, and then opens.

#include <gmock/gmock.h>

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class BoxRewardRetry : public JourneyTest {
 protected:
};

TEST_F(BoxRewardRetry, TheRewardWaitsForABusyPanelStackAndThenPays) {
  BootToHome();
  for (int level = 1; level <= 13; ++level) DataManager::SetStageStatus(level, false);  // the box of 12
  const int coins = DataManager::GetGoldCount();
  Do("map");
  Wait(3);
  ASSERT_EQ(Panels(), Names{"BoxBonus"});

  TapOn("BoxBonus/Body/Boxes/Box0");
  PanelManager& panels = *PanelManager::instance;
  panels.canEnterPanel = false;  // as it is just after another panel came in
  Wait(3);
  EXPECT_TRUE(Panels().empty());  // the chooser has gone, and the reward has not come yet
  EXPECT_EQ(DataManager::GetGoldCount(), coins);

  panels.SetCanEnter();
  Wait(0.3);
  EXPECT_EQ(Panels(), Names{"BoxBonusPanel"});
  Wait(12);
  EXPECT_TRUE(Panels().empty());
  EXPECT_GT(DataManager::GetGoldCount(), coins);
}

}  // namespace
}  // namespace tavik
