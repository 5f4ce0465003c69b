// The ways out of the promotion panels, and what opening a promoted game tells its listeners.

#include "core/panels/panel_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/older/panel_pause.h"
#include "services/host/system_porting.h"
#include "services/promotion/panel_more_game.h"
#include "services/promotion_fixture.h"

namespace tavik {
namespace {

// Listeners of the opening must already find the lowered count, and the badge is refreshed after
// them.
TEST_F(Promotions, OpeningAGameIsToldBeforeTheBadgeRefreshes) {
  const std::string icon = server.Site() + "/fish.png";
  for (const char* package : {"com.maker.a", "com.maker.b", "com.maker.c", "com.maker.d", "com.maker.e"})
    moreGames += icon + "*" + Link(package) + "*";
  picture = PngBytes();
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  BootToHome();
  Do("group Main");
  Wait(2);
  ASSERT_TRUE(PanelMoreGame::isLoaded);

  // Both listeners write to one list, which records their order. They connect after the list has
  // loaded, so a badge refresh from loading is not heard.
  std::vector<std::string> heard;
  PanelMoreGame::OndownLoad.Connect(
      [&heard] { heard.push_back("opened " + std::to_string(PanelPause::moreGameCount)); });
  SystemPorting::onOpenMore.Connect([&heard] { heard.push_back("badge"); });
  Do("panel MoreGame");
  Wait(1);
  TapOn("Window/Game2");
  // Five games were new and one has just been opened, which leaves 4.
  EXPECT_EQ(heard, (std::vector<std::string>{"opened 4", "badge"}));
  // The link itself is the key under which a game is remembered as opened.
  EXPECT_EQ(Prefs::GetInt(Link("com.maker.c")), 1);

  TapOn("MoreGame/Body/Window/Close");
  Wait(1);
  EXPECT_TRUE(Names(Do("state").at("panels")).empty());
}

// The list holds three games, enough for the first load and one more after each of the two ways
// out.
TEST_F(Promotions, TheQuitDialogIsLeftByCloseOrCancelAndEachLeavingLoadsTheNextGame) {
  Serve(Link("com.maker.fish") + "*" + server.Site() + "/fish.png*" + Link("com.maker.bird") + "*" +
        server.Site() + "/fish.png*" + Link("com.maker.cat") + "*" + server.Site() + "/fish.png");
  ASSERT_EQ(Prefs::GetInt("AdCount"), 1);

  const struct {
    const char* button;
    int nextGame;
  } ways[] = {{"Download/Body/Window/Close", 2}, {"Window/Cancel", 3}};
  // AdCount goes from 1 to 2 after Close and from 2 to 3 after Cancel, and neither of them asks
  // the device to quit.
  for (const auto& [button, nextGame] : ways) {
    SCOPED_TRACE(button);
    Do("group Main");  // where the panel is the quit dialog
    Wait(1);
    PanelManager::instance->SetCanEnter();
    Do("panel Download");
    Wait(1);
    ASSERT_EQ(Names(Do("state").at("panels")), Names{"Download"});
    TapOn(button);
    Wait(2);
    EXPECT_TRUE(Names(Do("state").at("panels")).empty());
    EXPECT_EQ(Prefs::GetInt("AdCount"), nextGame);
    EXPECT_FALSE(platform.device.IsQuitRequested());
  }

  Do("group Main");
  Wait(1);
  PanelManager::instance->SetCanEnter();
  Do("panel Download");
  Wait(1);
  // Only this button quits, which is why it comes last.
  TapOn("Window/Quit");
  EXPECT_TRUE(platform.device.IsQuitRequested());
}

}  // namespace
}  // namespace tavik
