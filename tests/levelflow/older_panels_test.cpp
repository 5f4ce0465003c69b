/*
 * Drives the older map windows with text commands and taps, then checks the panel stack, the
 * stored preferences, the reports to the host and the components on the live nodes. Each test
 * first reaches the map or the home screen, then sets the preferences or static fields that its
 * panel reads, and enters the panel after that. Static state such as the stage, the help page and
 * the loaded flags is not tied to one entry of a panel, so tests set it themselves where a check
 * depends on it. Reports are emptied just before a tap whose own report matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/offer_icons.h"
#include "economy/older/older_offers.h"
#include "economy/older/panel_gold_shop.h"
#include "economy/older_lives/strength.h"
#include "engine/assets/prefs.h"
#include "levelflow/older/panel_help.h"
#include "levelflow/older/panel_language.h"
#include "levelflow/older/panel_level.h"
#include "levelflow/older/panel_pause.h"
#include "levelflow/older/panel_rate.h"
#include "play/pre_level_choice.h"
#include "services/promotion/panel_more_game.h"
#include "support/older_map_test.h"

namespace tavik {
namespace {

class OlderPanels : public OlderMapTest {
 protected:
  // Enter does not call SetCanEnter. A test that wants it calls it just before the entry, as the
  // flag cases of the pause panel do.
  void Enter(const std::string& panel) {
    Do("panel " + panel);
    Wait(2);
  }

  // Gives the place of a button instead of tapping it, so that a test can press the same spot
  // again after the screen has changed. The path is matched by its ending and the first match
  // wins, so the ending must be long enough to name one button.
  Vec2 TapPoint(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      return {target.at("at")[0].get<float>(), target.at("at")[1].get<float>()};
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with a
    // default point.
    ADD_FAILURE() << "no tap reaches " << pathEnd << " among " << targets;
    return {};
  }

  std::string Group() { return Do("state").at("group"); }

  // A missing node or component is not caught here: both results are dereferenced as they come.
  template <class T>
  T& Panel(const std::string& name) {
    return *PanelManager::instance->node().Find(name)->Get<T>();
  }
};

TEST_F(OlderPanels, PlayStartsTheNextLevelToWinWhicheverLevelIsShown) {
  OnTheMap(10);
  // Ten levels are won, so the next to win is 11. Showing level 3 sets the two apart: the title
  // must follow the stage, while Play must replace it with 11.
  DataManager::stage = 3;
  Enter("Level");
  EXPECT_TRUE(Shows("Level 3"));
  // The point is looked up once, before the first press, since the button need not be a target any
  // more at the second.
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
  // Brings the count to exactly one whatever the player holds: with 4 in stock the change is 1 - 4
  // = -3.
  DataManager::ChangeToolCount(3, 1 - DataManager::GetToolCount(3), "test");
  DataManager::stage = 31;
  Enter("Level");
  // The first slot stands for tool 3, so index 0 of the choice goes with tool number 3 in the
  // store.
  TapOn("Level/Body/Window/Slot0");
  EXPECT_TRUE(PanelLevel::isUseLevelTool[0]);
  TapOn("Level/Body/Window/Play");
  Wait(4);
  EXPECT_EQ(DataManager::GetToolCount(3), 0);
  // The choice made on the panel has to reach PreLevelChoice, while the booster itself has already
  // been taken from the stock.
  EXPECT_TRUE(PreLevelChoice::isUseLevelTool[0]);

  Do("map");
  Wait(3);
  Enter("Level");
  EXPECT_FALSE(PanelLevel::isUseLevelTool[0]);  // none left: it is unchosen at the entry
}

TEST_F(OlderPanels, PlayWithoutAnOlderLifeKeepsThePanelOpen) {
  OnTheMap();
  // Emptied once the map is open and before the panel is entered, so that Play finds no life to
  // spend.
  Prefs::SetInt("Strength", 0);
  Enter("Level");
  TapOn("Level/Body/Window/Play");
  Wait(2);
  EXPECT_EQ(Panels(), Names{"Level"});
  EXPECT_EQ(Group(), "Level");
}

TEST_F(OlderPanels, TheThirdBoosterUnlocksAtItsStageOnly) {
  OnTheMap(30);
  // A status of true keeps the booster locked. The first entry is at stage 20, where no unlock
  // window may come although the booster is still locked. The second is at 19, where ToolUnLock
  // must lie over the Level panel.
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
  // Claim has to change both the stored status and the lock drawn on the panel that was open
  // underneath.
  EXPECT_FALSE(DataManager::GetToolStatus(3));
  EXPECT_TRUE(Panel<PanelLevel>("Level").lock[0]->IsActive() == false);
}

TEST_F(OlderPanels, DoneWithoutAChoiceKeepsTheStoredLanguage) {
  OnTheMap();
  Prefs::SetString("Language", "German");
  Enter("Language");
  TapOn("Language/Body/Window/Done");
  // Done was pressed with no flag tapped, so the stored name must come through untouched.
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
  // All twelve marks are checked, so one left on from the Japanese choice would fail as surely as
  // a missing one.
  for (int flag = 0; flag < 12; ++flag) EXPECT_EQ(chooser.mark[flag]->IsActive(), flag == 9) << flag;
}

TEST_F(OlderPanels, ThePausePanelShowsTheFlagOfTheStoredLanguageElseOfTheDevice) {
  // Each row gives the stored name, the device's language and the index of the flag expected. A
  // stored name that has a flag wins over the device: Chinese on an English device gives 9.
  // Otherwise the device decides, and flag 0 is the last resort.
  const struct {
    const char* stored;
    const char* device;
    int flag;
  } kCases[] = {
      {"Chinese", "en", 9},                           // Hindi comes before Chinese among the flags
      {"Indian", "ja", 8},                            // only a stored choice gives Hindi
      {"Dutch", "fr", 4},                             // a name outside the flags falls back to the device
      {"", "zh-Hant", 9},                             // traditional Chinese is the flags' Chinese
      {"", "ko", 7},        {"Dutch", "zh-Hans", 0},  // simplified Chinese stands for no flag
      {"Klingon", "nl", 0},
  };
  OnTheMap();
  Enter("Pause");
  const PanelPause& pause = Panel<PanelPause>("Pause");
  // The checks below compare sprites by address, which tells flags apart only if all twelve
  // differ. A null would count as one distinct entry, so it is ruled out separately.
  const std::set<const Sprite*> distinct(pause.languageSprite.begin(), pause.languageSprite.end());
  EXPECT_EQ(distinct.size(), 12u);
  EXPECT_FALSE(distinct.contains(nullptr));

  for (const auto& each : kCases) {
    // The device and the stored name are both set before the panel is closed and entered again, so
    // that the entry reads the new pair.
    platform.device.language = each.device;
    Prefs::SetString("Language", each.stored);
    while (!PanelManager::instance->panelStack.empty()) PanelManager::instance->ExitPanel();
    Wait(1);
    PanelManager::instance->SetCanEnter();
    Enter("Pause");
    EXPECT_EQ(pause.languageImag->sprite, pause.languageSprite[each.flag])
        << each.stored << " " << each.device;
  }

  // A choice in the chooser reaches the open pause panel, whose flag is the one beside that choice.
  platform.device.language = "en";
  Enter("Language");
  const Image& besideArabic =
      *PanelManager::instance->node().Find("Language/Body/Window/Flag3/Picture")->Get<Image>();
  TapOn("Language/Body/Window/Flag3");
  TapOn("Language/Body/Window/Done");
  EXPECT_EQ(Prefs::GetString("Language"), "Arabic");
  // Pause was not entered again: it lay under the chooser and must have taken the new flag when
  // the choice was stored.
  EXPECT_EQ(pause.languageImag->sprite, pause.languageSprite[3]);
  EXPECT_EQ(besideArabic.sprite, pause.languageSprite[3]);
}

TEST_F(OlderPanels, ThePauseWindowEndsJustBelowTheButtonsItShows) {
  constexpr float kMostFloor = 90;  // from the lowest shown button to the window's lower edge
  OnTheMap();
  for (const bool moreGames : {false, true}) {
    // A stage status of false means open, so moreGames opens level 8, and with it the button for
    // more games.
    DataManager::SetStageStatus(8, !moreGames);
    for (const char* group : {"Level", "Play", "Main", "Feed"}) {
      Do(std::string("group ") + group);
      Wait(3);
      Enter("Pause");
      const PanelPause& pause = Panel<PanelPause>("Pause");
      const Node& window = *PanelManager::instance->node().Find("Pause/Body/Window");
      const float windowBottom = window.WorldCorners()[0].y;
      // Starts at the window's upper edge and is lowered by each shown button. If none were shown,
      // it would stay there and the whole height would be measured against kMostFloor.
      float lowest = window.WorldCorners()[1].y;
      for (const Ref<Node>& shown : {pause.buttonResume, pause.buttonMainMenu, pause.buttonQiutLevel,
                                     pause.buttonQiutGame, pause.buttonMoreGame}) {
        // A hidden button still has corners, which would pull the lowest point down to a place
        // where nothing is drawn.
        if (!shown->IsActiveInHierarchy()) continue;
        lowest = std::min(lowest, shown->WorldCorners()[0].y);
      }
      EXPECT_EQ(pause.buttonMoreGame->IsActiveInHierarchy(), moreGames) << group;
      // The two checks bound the gap from both sides: no button may reach the lower edge, and the
      // space under the last one must stay below 90.
      EXPECT_GT(lowest, windowBottom) << group << " " << moreGames;
      EXPECT_LT(lowest - windowBottom, kMostFloor) << group << " " << moreGames;
      Back();
      Wait(1);
    }
  }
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
  // The setting is kept twice, in the player data and in the preferences. The default of 1 keeps a
  // missing key from reading as switched off.
  EXPECT_EQ(Prefs::GetFloat("Music", 1), 0);
  EXPECT_TRUE(pause.musicOff->IsActive());
  TapOn("Pause/Body/Window/Music");
  EXPECT_TRUE(PlayerData::current.playerSetting.musicSetting);

  TapOn("Pause/Body/Window/Ways/MainMenu");
  Wait(4);
  EXPECT_EQ(Do("state").at("scene"), "HomeDesignScene");
}

TEST_F(OlderPanels, HelpStopsAtItsLastPageAndReopensWhereItWasLeft) {
  OnTheMap();
  Enter("Help");
  const PanelHelp& help = Panel<PanelHelp>("Help");
  const int pages = static_cast<int>(help.text.size());
  // The static page index may hold a page from before, so it is put to 0 for the taps to count
  // from.
  PanelHelp::tipIndex = 0;
  // Takes one tap fewer than there are pages: with four pages, the taps for 1, 2 and 3 end at
  // index 3, the last.
  for (int page = 1; page < pages; ++page) TapOn("Help/Body/Window/Next");
  // The button is hidden on the last page, so the step beyond it is tried by a direct call, which
  // must leave the index alone.
  Panel<PanelHelp>("Help").Next();
  EXPECT_EQ(PanelHelp::tipIndex, pages - 1);
  EXPECT_FALSE(help.nextButton->IsActive());
  EXPECT_TRUE(help.lastButton->IsActive());

  TapOn("Help/Body/Window/Close");
  Wait(1);
  Enter("Help");
  // The index is static, so it outlives the closed window and the next entry shows the same page.
  EXPECT_EQ(PanelHelp::tipIndex, pages - 1);
  EXPECT_TRUE(help.text.back()->IsActive());
}

TEST_F(OlderPanels, TheRatingAtLevelFiftyFourCanOnlyBeLeftByRating) {
  OnTheMap();
  DataManager::stage = 54;
  Enter("PanelRate");
  // The close button is hidden at this stage, so the fifth star is what takes the player out, and
  // it stores the rating on the way.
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
  // Of the 21 minutes, 5 finish the life under way and 15 give another, which takes the count from
  // 1 to 3. The last minute runs into the next period, so 14:00 remains.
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
  // Brings the coins to exactly 100 whatever the player had, so that the price can be read from
  // what is left.
  DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount(), "test", "free", false);
  Enter("PanelLivesShop");
  TapOn("PanelLivesShop/Body/Window/MaxLife");
  // Checked straight after the tap, while the bonus toast is still up.
  EXPECT_EQ(PanelBonusGet::toolIndex, PanelLivesShop::kRefillPicture);
  Wait(2);  // The bonus toast stays a second, then shrinks away.
  TapOn("PanelLivesShop/Body/Window/MaxLife");
  EXPECT_EQ(DataManager::GetSteengthMax(), 7);
  EXPECT_EQ(DataManager::GetStrengthCount(), 7);
  // Each of the two presses costs 39 coins, so 100 - 78 leaves 22.
  EXPECT_EQ(DataManager::GetGoldCount(), 100 - 2 * 39);
}

TEST_F(OlderPanels, ThePassPanelSharesAndReopensTheLevelJustWon) {
  OnTheMap(4);
  DataManager::stage = 4;
  Enter("Pass");
  Wait(2);
  // Drops what entering the panel reported, so that code 1 can come from the share button alone.
  Reports();
  TapOn("Pass/Body/Window/Share");
  EXPECT_THAT(Reports(), testing::Contains(R"(host saveParam {"code":1})"));

  PanelManager::instance->SetCanEnter();
  TapOn("Pass/Body/Window/EnterLevel");
  Wait(1);
  EXPECT_EQ(Panels().back(), "Level");
  // The stage must still be 4, the level just won, and not 5, the next to win.
  EXPECT_EQ(DataManager::stage, 4);
}

TEST_F(OlderPanels, MoreGamesAskTheHostUntilTheirOwnPageIsReady) {
  OnTheMap(8);
  Enter("Pause");
  Reports();
  TapOn("Pause/Body/Window/Ways/MoreGame");
  EXPECT_THAT(Reports(), testing::Contains(R"(host saveParam {"code":7})"));
  EXPECT_EQ(Panels().back(), "Pause");

  // Once the page is loaded, the same button opens it and the host is no longer asked. The later
  // call to Reports sees only what came after the first check, so the earlier code 7 does not
  // disturb it.
  PanelMoreGame::isLoaded = true;
  PanelManager::instance->SetCanEnter();
  TapOn("Pause/Body/Window/Ways/MoreGame");
  Wait(1);
  EXPECT_EQ(Panels().back(), "MoreGame");
  EXPECT_THAT(Reports(), testing::Not(testing::Contains(R"(host saveParam {"code":7})")));
}

TEST_F(OlderPanels, TheMapsPiggyBankBadgeShowsAFullBankAndOpensItWithItsFirstTip) {
  BootToHome();
  Prefs::SetInt("PiggyBankOpen", 1);
  Prefs::SetInt("PiggyBankTip", 1);
  // Set at home, before the map opens, so that the badge comes up with these values. At 60 coins
  // the bank counts as full, and the badge shows its collect mark in place of the gold.
  DataManager::SetPiggyBankGoldCount(60);
  Do("map");
  Wait(3);
  const PiggyBankIcon& badge = *World::Get().Find("/Scene/LevelScene/PiggyBank")->Get<PiggyBankIcon>();
  EXPECT_TRUE(badge.iconSelf->IsActiveInHierarchy());
  EXPECT_EQ(badge.countText->GetText(), "60");
  EXPECT_TRUE(badge.collect->IsActive());
  EXPECT_FALSE(badge.gold->IsActive());
  EXPECT_TRUE(Panels().empty());

  const PanelPiggyBank& bank = Panel<PanelPiggyBank>("PiggyBank");
  // Shared by both ways into the bank. The ASSERT inside leaves the lambda and not the test, so
  // the steps after a failed call still run.
  const auto showsFirstTipOnly = [&] {
    ASSERT_EQ(Panels().back(), "PiggyBank");
    EXPECT_TRUE(bank.TextGo[0]->IsActive());
    EXPECT_FALSE(bank.TextGo[1]->IsActive());
    EXPECT_EQ(PanelPiggyBank::showText, (std::array<bool, 3>{}));
  };
  TapOn("PiggyBank/Icon");
  Wait(1);
  showsFirstTipOnly();

  // The coin shop's piggy bank opens the same way.
  TapOn("PiggyBank/Body/Window/Close");
  Wait(1);
  Enter("GoldShop");
  TapOn("GoldShop/Body/Window/PiggyBank/Piggy");
  Wait(1);
  showsFirstTipOnly();
}

TEST_F(OlderPanels, TheSaleBadgeStartsTheSaleAgainOnceAtLevelThirtyForAPlayerWhoNeverBought) {
  const struct {
    int haveBought;
    bool restarted;
  } cases[] = {{0, true}, {1, false}};
  BootToHome();
  // A status of false opens a level, so levels 1 to 31 are open and the player is past level 30.
  for (int level = 1; level <= 31; ++level) DataManager::SetStageStatus(level, false);
  OpenEveryMapBox();
  for (const auto& each : cases) {
    // Clears the timer and the once-only mark, so that the second case does not inherit the sale
    // that the first one started.
    for (const char* key : {"SaleTimerHour", "SaleTimerMinute", "SaleTimerSecond", "ResetSaleOffInLevel30"})
      Prefs::SetInt(key, 0);
    // A value of 1 means the sale is over. The player who never bought gets it back to 0 with 32
    // hours on the timer, and the buyer's stays 1 with the timer at 0.
    Prefs::SetInt("SaleOff", 1);
    Prefs::SetInt("HaveBoughtGold", each.haveBought);
    Do("map");
    Wait(3);
    EXPECT_EQ(Prefs::GetInt("SaleOff"), each.restarted ? 0 : 1) << each.haveBought;
    EXPECT_EQ(Prefs::GetInt("SaleTimerHour"), each.restarted ? 32 : 0);
    EXPECT_EQ(Prefs::GetInt("ResetSaleOffInLevel30"), each.restarted ? 1 : 0);
    const SaleOff& badge = *World::Get().Find("/Scene/LevelScene/SaleOff")->Get<SaleOff>();
    EXPECT_EQ(badge.image[0]->IsEnabled(), each.restarted);
    EXPECT_EQ(badge.effect[0]->IsActive(), each.restarted);
    // Leaves the map, so that the next case enters it anew and its conditions are looked at again.
    Do("home");
  }
}

TEST_F(OlderPanels, TheFarmAndThePreLevelPanelSpeakTheStoredLanguage) {
  const struct {
    const char* language;
    const char* animals;
    const char* free;
    const char* target;
  } cases[] = {{"Arabic", "الحيوانات", "مجانًا", "الهدف"},
               {"Indian", "जानवर", "मुफ़्त", "लक्ष्य"},
               {"Japanese", "動物", "無料", "目標"}};
  OnTheMap(8);
  // The languages follow one another in one run, so a text left over from the previous language
  // would fail the next round.
  for (const auto& each : cases) {
    SwitchLanguage(each.language);
    Do("group Feed");
    Wait(1);
    EXPECT_TRUE(Shows(each.animals)) << each.language;
    Enter("FarmCapacity");
    EXPECT_TRUE(Shows(each.free)) << each.language;
    TapOn("FarmCapacity/Body/Window/Close");
    Do("group Level");
    Wait(1);
    Enter("Level");
    EXPECT_TRUE(Shows(each.target)) << each.language;
    TapOn("Level/Body/Window/Close");
    Wait(1);
  }
}

TEST_F(OlderPanels, TheDriverOpensWindowsByTheirClassNames) {
  OnTheMap();
  // Pairs the class name given to the driver with the node name on the stack. Most nodes drop the
  // Panel prefix, but PanelRate and PanelLivesShop keep it.
  const std::pair<const char*, const char*> panels[] = {
      {"PanelPass", "Pass"},         {"PanelRetry", "Retry"},       {"PanelFail", "Fail"},
      {"PanelContinue", "Continue"}, {"PanelSpin", "Spin"},         {"PanelRate", "PanelRate"},
      {"PanelSkin", "Skin"},         {"PanelToolShop", "ToolShop"}, {"PanelLivesShop", "PanelLivesShop"}};
  for (const auto& [name, node] : panels) {
    Do(std::string("panel ") + name);
    Wait(0.6);
    // The panels are opened over one another without being closed, so only the top of the stack is
    // compared.
    EXPECT_EQ(Panels().back(), node) << name;
  }
  const std::pair<const char*, const char*> popups[] = {{"UiPopupLevel", "PopupGameStart"},
                                                        {"PopupTool2", "PopupToolStore"},
                                                        {"PopupStaminaStore", "PopupStaminaStore"}};
  for (const auto& [name, type] : popups) {
    Do(std::string("popup ") + name);
    Wait(0.6);
    EXPECT_EQ(OpenPopups().back(), type) << name;
  }
  // An unknown name must be answered with ok false.
  EXPECT_FALSE(Execute("popup PopupNobody").at("ok"));
}

TEST_F(OlderPanels, TheTitlePressesPlayByItselfOnlyWhileItIsShown) {
  OnTheMap(4);
  Wait(1);
  EXPECT_TRUE(Panels().empty()) << "a map entered from home has left the title before its press";

  // With the value at 1, the title's own press opens the Level panel, and with four levels won it
  // is for level 5.
  Prefs::SetInt("FirstPlayGame", 1);
  Do("home");
  Do("group Main");
  Wait(1);
  EXPECT_EQ(Panels(), Names{"Level"});
  EXPECT_EQ(DataManager::stage, 5);

  // With the value at 0, the press skips the Level panel and goes straight into play, storing 1 so
  // that later visits take the other way.
  Prefs::SetInt("FirstPlayGame", 0);
  Do("home");
  Do("group Main");
  Wait(1);
  EXPECT_EQ(Group(), "Play") << "the first press of an install starts the level at once";
  EXPECT_EQ(Prefs::GetInt("FirstPlayGame"), 1);
}

}  // namespace
}  // namespace tavik
