// The messages between the card scene and the host, whose stand-in on the desktop answers as a build
// without the host's own screens does.

#include <gmock/gmock.h>

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/older/panel_pause.h"
#include "platform/sandbox/sandbox.h"
#include "services/host/system_notify.h"
#include "services/host/system_porting.h"
#include "support/older_map_test.h"

namespace tavik {
namespace {

using testing::Contains;

class HostBridgeTaps : public JourneyTest {
 protected:
  void SetUp() override {
    BootToHome();
    for (int level = 1; level <= 9; ++level) DataManager::SetStageStatus(level, false);
    OpenEveryMapBox();
    Do("map");
    Wait(3);
    Reports();
  }
};

TEST_F(HostBridgeTaps, MoreGamesAskTheHostAndRefreshTheBadgeThoughNoAnswerComes) {
  PanelManager::instance->SetCanEnter();
  Do("panel Pause");
  Wait(2);
  const PanelPause& pause = *PanelManager::instance->node().Find("Pause")->Get<PanelPause>();
  ASSERT_FALSE(pause.moreGameGo->IsActive());
  PanelPause::moreGameCount = 2;
  TapOn("Pause/Body/Window/Ways/MoreGame");
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":7})"));
  EXPECT_TRUE(Shows("This build lists no other games"));
  EXPECT_TRUE(pause.moreGameGo->IsActive());
  EXPECT_EQ(pause.moreGameText->GetText(), "2");
  EXPECT_EQ(Panels(), Names{"Pause"});
}

TEST_F(HostBridgeTaps, TheRankingIsTheHostsAndThisBuildHasNone) {
  SystemPorting::OpenRank();
  Wait(0.5);
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":101})"));
  EXPECT_TRUE(Shows("This build has no ranking"));
}

// What each message of the host does when it arrives, as the stand-in delivers it between frames.
TEST_F(HostBridgeTaps, EachMessageOfTheHostLeadsToItsWindowAndGoods) {
  const struct {
    const char* method;
    const char* argument;
    Names panels;
    int coins;
  } messages[] = {
      {"addGold", "whatever it says", {"GiftBonus"}, 0},  // a watched video: the gift opens
      {"notifyItemBought", "4", {"GoldGet"}, 5500},
      {"notifyItemBought", "6", {"SaleOffBonus"}, 12000},
      {"notifyItemBought", "13", {"PiggyBankBonus"}, 0},
      {"notifyItemBought", "14", {"PanelGiftBonusGet"}, 15},
      {"notifyItemBought", "19", {}, 0},
      {"notifyItemBought", "six", {}, 0},
      {"notifyNothing", "1", {}, 0},
  };
  for (const auto& [method, argument, panels, coins] : messages) {
    SCOPED_TRACE(std::string(method) + " " + argument);
    const int before = DataManager::GetGoldCount();
    Sandbox::Get().host.Post(method, argument);
    Wait(0.5);
    EXPECT_EQ(Panels(), panels);
    EXPECT_EQ(DataManager::GetGoldCount(), before + coins);
    for (int i = 0; i < 4 && !Panels().empty(); ++i) {
      PanelManager::instance->ExitPanel();
      Wait(1);
    }
    PanelManager::instance->SetCanEnter();
  }
}

// The map's video gift shows while the host has a video.
TEST_F(HostBridgeTaps, TheHostSaysWhenItHasAVideoAndTheMapsGiftFollows) {
  const Node& icon = *World::Get().Find("/Scene/LevelScene/Icons/Gifts/BallCatGift/VideoGift");
  SystemNotify& notify = *World::Get().Find("/SystemNotify")->Get<SystemNotify>();
  Do("ads empty");
  Wait(0.5);
  EXPECT_FALSE(SystemNotify::isVideoReady);
  EXPECT_FALSE(icon.IsActive());
  Do("ads fill");
  Wait(0.5);
  EXPECT_TRUE(SystemNotify::isVideoReady);
  EXPECT_TRUE(icon.IsActive());

  // An empty message keeps what the host said last.
  notify.notifyVideoReady("");
  EXPECT_TRUE(icon.IsActive());
  notify.notifyVideoReady("0");
  EXPECT_FALSE(SystemNotify::isVideoReady);
  EXPECT_FALSE(icon.IsActive());
}

}  // namespace
}  // namespace tavik
