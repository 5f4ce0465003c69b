#include <gmock/gmock.h>

#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/panel_gold_shop.h"
#include "economy/older_lives/strength.h"
#include "engine/assets/prefs.h"
#include "levelflow/older/panel_help.h"
#include "levelflow/older/panel_language.h"
#include "levelflow/older/panel_level.h"
#include "levelflow/older/panel_pause.h"
#include "levelflow/older/panel_rate.h"
#include "play/pre_level_choice.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

/// The card scene on its level map, where the older panels open.
class OlderPanels : public JourneyTest {
 protected:
  void OnTheMap(int lastWon = 0) {
    BootToHome();
    PlayerData::current.solitaireData.lastLevelPlay = lastWon;
    for (int level = 1; level <= lastWon + 1; ++level) DataManager::SetStageStatus(level, false);
    for (int box = 12; box < 500; box += 15) Prefs::SetInt("Box" + std::to_string(box), 1);
    Do("map");
    Wait(3);
  }

  void Enter(const std::string& panel) {
    Do("panel " + panel);
    Wait(2);
  }

  Vec2 TapPoint(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      return {target.at("at")[0].get<float>(), target.at("at")[1].get<float>()};
    }
    ADD_FAILURE() << "no tap reaches " << pathEnd << " among " << targets;
    return {};
  }

  Names Panels() { return Do("state").at("panels"); }
  std::string Group() { return Do("state").at("group"); }

  template <class T>
  T& Panel(const std::string& name) {
    return *PanelManager::instance->node().Find(name)->Get<T>();
  }
};

TEST_F(OlderPanels, PlayStartsTheNextLevelToWinWhicheverLevelIsShown) {
  OnTheMap(10);
  DataManager::stage = 3;
  Enter("Level");
  EXPECT_TRUE(Shows("Level 3"));
  const Vec2 play = TapPoint("Level/Body/Window/Play");
  Tap(play);
  Tap(play);  // a second press changes nothing
  Wait(4);
  EXPECT_EQ(Group(), "Play");
  EXPECT_EQ(DataManager::stage, 11);
}

TEST_F(OlderPanels, ABoosterIsSpentOnceAndUnchosenWhenNoneAreLeft) {
  OnTheMap(30);
  DataManager::SetToolStatus(3, false);
  DataManager::ChangeToolCount(3, 1 - DataManager::GetToolCount(3), "test");
  DataManager::stage = 31;
  Enter("Level");
  TapOn("Level/Body/Window/Slot0");
  EXPECT_TRUE(PanelLevel::isUseLevelTool[0]);
  TapOn("Level/Body/Window/Play");
  Wait(4);
  EXPECT_EQ(DataManager::GetToolCount(3), 0);
  EXPECT_TRUE(PreLevelChoice::isUseLevelTool[0]);

  Do("map");
  Wait(3);
  Enter("Level");
  EXPECT_FALSE(PanelLevel::isUseLevelTool[0]);  // none left: it is unchosen at the entry
}

TEST_F(OlderPanels, PlayWithoutAnOlderLifeKeepsThePanelOpen) {
  OnTheMap();
  Prefs::SetInt("Strength", 0);
  Enter("Level");
  TapOn("Level/Body/Window/Play");
  Wait(2);
  EXPECT_EQ(Panels(), Names{"Level"});
  EXPECT_EQ(Group(), "Level");
}

TEST_F(OlderPanels, TheThirdBoosterUnlocksAtItsStageOnly) {
  OnTheMap(30);
  DataManager::SetToolStatus(3, true);
  DataManager::stage = 20;
  Enter("Level");
  EXPECT_EQ(Panels(), Names{"Level"});
  PanelManager::instance->ExitPanel();
  Wait(1);

  DataManager::stage = 19;
  Enter("Level");
  EXPECT_EQ(Panels(), (Names{"Level", "ToolUnLock"}));
  TapOn("ToolUnLock/Body/Window/Claim");
  Wait(2);
  EXPECT_EQ(Panels(), Names{"Level"});
  EXPECT_FALSE(DataManager::GetToolStatus(3));
  EXPECT_TRUE(Panel<PanelLevel>("Level").lock[0]->IsActive() == false);
}

TEST_F(OlderPanels, DoneWithoutAChoiceKeepsTheStoredLanguage) {
  OnTheMap();
  Prefs::SetString("Language", "German");
  Enter("Language");
  TapOn("Language/Body/Window/Done");
  EXPECT_EQ(Prefs::GetString("Language"), "German");

  Enter("Language");
  TapOn("Language/Body/Window/Flag5");
  TapOn("Language/Body/Window/Done");
  EXPECT_EQ(Prefs::GetString("Language"), "Japanese");

  // Chinese is the ninth flag, while the older labels list it eighth.
  Prefs::SetString("Language", "Chinese");
  Wait(1);
  Enter("Language");
  const PanelLanguage& chooser = Panel<PanelLanguage>("Language");
  for (int flag = 0; flag < 12; ++flag) EXPECT_EQ(chooser.mark[flag]->IsActive(), flag == 9) << flag;
}

TEST_F(OlderPanels, ThePausePanelOffersTheWaysOutOfItsScreen) {
  OnTheMap();
  Enter("Pause");
  const PanelPause& pause = Panel<PanelPause>("Pause");
  EXPECT_TRUE(pause.buttonMainMenu->IsActive());
  EXPECT_FALSE(pause.buttonQiutLevel->IsActive());
  EXPECT_FALSE(pause.buttonQiutGame->IsActive());

  // The music switch sets the music setting.
  TapOn("Pause/Body/Window/Music");
  EXPECT_FALSE(PlayerData::current.playerSetting.musicSetting);
  EXPECT_EQ(Prefs::GetFloat("Music", 1), 0);
  EXPECT_TRUE(pause.musicOff->IsActive());
  TapOn("Pause/Body/Window/Music");
  EXPECT_TRUE(PlayerData::current.playerSetting.musicSetting);

  TapOn("Pause/Body/Window/MainMenu");
  Wait(4);
  EXPECT_EQ(Do("state").at("scene"), "HomeDesignScene");
}

TEST_F(OlderPanels, HelpStopsAtItsLastPageAndReopensWhereItWasLeft) {
  OnTheMap();
  Enter("Help");
  const PanelHelp& help = Panel<PanelHelp>("Help");
  const int pages = static_cast<int>(help.text.size());
  PanelHelp::tipIndex = 0;
  for (int page = 1; page < pages; ++page) TapOn("Help/Body/Window/Next");
  Panel<PanelHelp>("Help").Next();
  EXPECT_EQ(PanelHelp::tipIndex, pages - 1);
  EXPECT_FALSE(help.nextButton->IsActive());
  EXPECT_TRUE(help.lastButton->IsActive());

  TapOn("Help/Body/Window/Close");
  Wait(1);
  Enter("Help");
  EXPECT_EQ(PanelHelp::tipIndex, pages - 1);
  EXPECT_TRUE(help.text.back()->IsActive());
}

TEST_F(OlderPanels, TheRatingAtLevelFiftyFourCanOnlyBeLeftByRating) {
  OnTheMap();
  DataManager::stage = 54;
  Enter("PanelRate");
  EXPECT_FALSE(Panel<PanelRate>("PanelRate").exitButton->IsActive());
  EXPECT_EQ(Panels(), Names{"PanelRate"});
  TapOn("PanelRate/Body/Window/Star4");
  Wait(1);
  EXPECT_EQ(Prefs::GetInt("Rate"), 1);
  EXPECT_TRUE(Panels().empty());
}

// The older lives.

TEST_F(OlderPanels, TheClockGivesTheLivesDueAndCountsDownTheNext) {
  OnTheMap();
  Strength& lives = *Strength::instance;
  Prefs::SetInt("Strength", 1);
  DayStamp stamp = DayStamp::Now();
  stamp.minute -= 21;  // 21 minutes ago, with 5 minutes to go then
  stamp.Save("Strength");
  Prefs::SetInt("StrengthTimerMinute", 5);
  Prefs::SetInt("StrengthTimerSecond", 0);

  lives.Tick();
  EXPECT_EQ(DataManager::GetStrengthCount(), 3);  // one for the whole period, one for the rest past 5:00
  EXPECT_EQ(Prefs::GetInt("StrengthTimerMinute"), 14);
  EXPECT_EQ(Prefs::GetInt("StrengthTimerSecond"), 0);
}

TEST_F(OlderPanels, TheLivesShopRaisesTheMostLivesAndOpensTheCoinShopWhenShort) {
  OnTheMap();
  DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount(), "test", "free", false);
  Enter("PanelLivesShop");
  TapOn("PanelLivesShop/Body/Window/MaxLife");
  EXPECT_EQ(PanelBonusGet::toolIndex, PanelLivesShop::kRefillPicture);
  Wait(2);  // The bonus toast stays a second, then shrinks away.
  TapOn("PanelLivesShop/Body/Window/MaxLife");
  EXPECT_EQ(DataManager::GetSteengthMax(), 7);
  EXPECT_EQ(DataManager::GetStrengthCount(), 7);
  EXPECT_EQ(DataManager::GetGoldCount(), 100 - 2 * 39);
}

}  // namespace
}  // namespace tavik
