// The buttons of the older pause, help, language, rating and skin windows, tapped as a player taps them.

#include <gmock/gmock.h>

#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/render/sprite.h"
#include "levelflow/older/panel_help.h"
#include "levelflow/older/panel_pause.h"
#include "play/game_manager.h"
#include "services/promotion/panel_download.h"
#include "support/older_map_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::Not;

// Enter calls SetCanEnter before the panel command, so the tests here can open a panel without
// arranging that themselves.
class OlderOptionTaps : public OlderMapTest {
 protected:
  void Enter(const std::string& panel) {
    PanelManager::instance->SetCanEnter();
    Do("panel " + panel);
    Wait(2);
  }

  // Find and Get are dereferenced unchecked, so both the node and its component must exist. The
  // reference is to the live component, so a test can take it once and read fresh state after each
  // tap.
  template <class T>
  T& Panel(const std::string& name) {
    return *PanelManager::instance->node().Find(name)->Get<T>();
  }
};

TEST_F(OlderOptionTaps, QuittingALevelFromThePauseAsksForConfirmationInItsPlace) {
  OnTheMap(11);
  // A status of false means the tool is open. With every tool open, no unlock window comes between
  // the level and its pause panel.
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  Do("level 12");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  Enter("Pause");
  TapOn("Pause/Body/Window/Ways/QuitLevel");
  Wait(1);
  // The whole stack is compared, so a Pause left under QuitLevel would fail.
  EXPECT_EQ(Panels(), Names{"QuitLevel"});
}

// On the main screen the quit button offers the promotion before the host's exit dialog, once there is
// one and level 8 is open.
TEST_F(OlderOptionTaps, QuittingTheGameAsksTheHostUnlessThePromotionIsReady) {
  OnTheMap(10);
  Do("group Main");
  Wait(2);
  Enter("Pause");
  // Reports hands over what has gathered since its last call, so calling it here drops the earlier
  // reports and leaves those of the next tap.
  Reports();
  TapOn("Pause/Body/Window/Ways/QuitGame");
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":2})"));
  EXPECT_TRUE(Shows("Do you want to leave the game?"));
  TapOn("Dialog/Window/Decline");
  EXPECT_EQ(Panels(), Names{"Pause"});

  // With ten levels won, level 8 is already open and the loaded promotion is the one condition
  // still missing. Setting the flag turns the same button from the host's dialog to the Download
  // panel.
  PanelDownload::isLoaded = true;
  PanelManager::instance->SetCanEnter();
  TapOn("Pause/Body/Window/Ways/QuitGame");
  Wait(1);
  EXPECT_EQ(Panels().back(), "Download");
  EXPECT_THAT(Reports(), Not(Contains(R"(host saveParam {"code":2})")));
}

TEST_F(OlderOptionTaps, TheSoundSwitchStoresItsSettingAndShowsIt) {
  OnTheMap();
  Enter("Pause");
  const PanelPause& pause = Panel<PanelPause>("Pause");
  // The setting starts on, so the first tap must turn it off and the second on again.
  for (const bool on : {false, true}) {
    Sounds();
    TapOn("Pause/Body/Window/Sound");
    // The default of -1 is neither 0 nor 1, so a setting that was never stored cannot pass for
    // either state.
    EXPECT_EQ(Prefs::GetFloat("Sound", -1), on ? 1 : 0);
    EXPECT_EQ(PlayerData::current.playerSetting.soundSetting, on);
    EXPECT_EQ(pause.soundOn->IsActive(), on);
    EXPECT_EQ(pause.soundOff->IsActive(), !on);
    if (on) {
      EXPECT_THAT(Sounds(), Contains("ButtonClick"));
    }
  }
}

TEST_F(OlderOptionTaps, TheHouseAdOpensItsLinkAndCountsTheOpening) {
  constexpr const char* kLink = "https://store.example/details?id=qvx.other.game";
  OnTheMap(10);
  PanelPause& pause = Panel<PanelPause>("Pause");
  // The ad is filled in before Enter, so that the entry finds it ready. The picture and the link
  // stand at the same index of their two lists.
  pause.isLoaded = true;
  pause.ADSprite = {Sprites::Get("ui/gift")};
  pause.ADText = {kLink};
  Enter("Pause");
  ASSERT_TRUE(pause.AdGo->IsActiveInHierarchy());
  TapOn("Pause/Body/Window/Ways/HouseAd");
  // The link itself is the key under which its openings are counted.
  EXPECT_EQ(Prefs::GetInt(kLink), 1);
  EXPECT_EQ(platform.device.openedLinks, Names{kLink});
}

TEST_F(OlderOptionTaps, HelpPagesBackToTheFirstAndNoFurther) {
  OnTheMap();
  // The page index is static and is set before the entry, so Help opens on its third page and two
  // taps lead back to page 0.
  PanelHelp::tipIndex = 2;
  Enter("Help");
  const PanelHelp& help = Panel<PanelHelp>("Help");
  ASSERT_TRUE(help.text[2]->IsActive());
  TapOn("Help/Body/Window/Last");
  EXPECT_EQ(PanelHelp::tipIndex, 1);
  EXPECT_TRUE(help.text[1]->IsActive());
  EXPECT_FALSE(help.text[2]->IsActive());
  TapOn("Help/Body/Window/Last");
  EXPECT_EQ(PanelHelp::tipIndex, 0);
  EXPECT_FALSE(help.lastButton->IsActive());
  EXPECT_TRUE(help.nextButton->IsActive());
  // The button is hidden on page 0 and cannot be tapped, so Last is called directly. The index
  // must stay 0 and not become -1.
  Panel<PanelHelp>("Help").Last();
  EXPECT_EQ(PanelHelp::tipIndex, 0);
}

// Closing one of these windows changes nothing that its other buttons would.
TEST_F(OlderOptionTaps, TheOptionWindowsCloseWithoutStoringAChoice) {
  const struct {
    const char* panel;
    const char* before;  // a tap before the close, or none
    const char* close;
    const char* sound;
  } cases[] = {
      {"Language", "Language/Body/Window/Flag5", "Language/Body/Window/Close", nullptr},
      {"PanelRate", nullptr, "PanelRate/Body/Window/Close", nullptr},
      {"PanelRate", nullptr, "PanelRate/Body/Window/Star0", "Buttonclick"},
      {"PanelRate", nullptr, "PanelRate/Body/Window/Star3", "Buttonclick"},
      {"Skin", nullptr, "Skin/Body/Window/Close", nullptr},
  };
  OnTheMap();
  // German differs from what Flag5 stands for, so a flag that was stored at the tap, without Done,
  // would show up in the check below.
  Prefs::SetString("Language", "German");
  for (const auto& [panel, before, close, sound] : cases) {
    SCOPED_TRACE(close);
    Enter(panel);
    if (before) TapOn(before);
    // Emptied after the optional first tap, so that the checks see the reports and sounds of the
    // closing tap alone.
    Reports();
    Sounds();
    TapOn(close);
    Wait(1);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Prefs::GetString("Language"), "German");
    EXPECT_EQ(Prefs::GetInt("Rate"), 0);
    EXPECT_THAT(Reports(), Not(Contains(R"(host saveParam {"code":30})")));
    if (sound) {
      EXPECT_THAT(Sounds(), Contains(sound));
    }
  }

  // The counter-case: the fifth star does store the rating and send code 30, which shows that the
  // checks in the loop look for something that can really happen.
  Enter("PanelRate");
  TapOn("PanelRate/Body/Window/Star4");
  EXPECT_EQ(Prefs::GetInt("Rate"), 1);
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":30})"));
}

}  // namespace
}  // namespace tavik
