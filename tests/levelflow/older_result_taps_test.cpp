// The buttons of the older pass, retry, fail and continue windows, tapped on a running level, and where
// each of them leads.

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/level_flow_test.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/panel_continue.h"
#include "levelflow/older/panel_pass.h"
#include "levelflow/older/result_texts.h"

namespace tavik {
namespace {

constexpr const char* kHome = "HomeDesignScene";
constexpr double kButtonsGrown = 3;  // the pass panel's main buttons grow in after two seconds

class OlderResultTaps : public LevelFlowTest {
 protected:
  /// A level in play, with every booster open, so that no unlock window comes first.
  GameManager& Play(int level) {
    StartAt(level - 1);
    for (int box = 12; box < 500; box += 15) Prefs::SetInt("Box" + std::to_string(box), 1);
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    EXPECT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
    Wait(1);
    CloseAdIfShown();  // a level after a return home may open on an ad
    Reports();
    Sounds();
    return *GameManager::instance;
  }

  void Enter(const std::string& panel, double settle = 1) {
    PanelManager::instance->SetCanEnter();
    Do("panel " + panel);
    Wait(settle);
  }

  std::string Group() { return Do("state").at("group"); }

  bool Played(const std::string& sound) { return std::ranges::count(Sounds(), sound) > 0; }

  template <class T>
  T& Panel(const std::string& name) {
    return *PanelManager::instance->node().Find(name)->Get<T>();
  }

  /// Two taps in a row on the same place, as an impatient player gives them.
  void DoubleTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    const auto target = std::ranges::find_if(
        targets, [&](const Json& each) { return each.at("path").get<std::string>().ends_with(pathEnd); });
    ASSERT_NE(target, targets.end()) << pathEnd;
    const Vec2 at{target->at("at")[0].get<float>(), target->at("at")[1].get<float>()};
    Tap(at);
    Tap(at);
    Wait(0.4);
  }

  /// A tap on a button, or, when the row names none, the panel stack leaving the panel on top.
  void Press(const std::string& button) {
    if (button.empty()) {
      PanelManager::instance->ExitPanel();
      Wait(0.5);
    } else {
      TapOn(button);
    }
  }
};

TEST_F(OlderResultTaps, ThePassPanelStoresTheResultAndEachWayOutLeadsWhereItSays) {
  const struct {
    const char* button;  // empty: the panel stack leaves it
    const char* scene;
    const char* group;
    bool returnCounted;
  } ways[] = {
      {"Pass/Body/Window/Close", kHome, nullptr, true},
      {"Pass/Body/Window/Continue", kHome, nullptr, true},
      {"Pass/Body/Window/Next", kHome, nullptr, false},
      {"", "Game", "Level", false},
  };
  for (const auto& [button, scene, group, returnCounted] : ways) {
    SCOPED_TRACE(*button ? button : "left by the stack");
    GameManager& game = Play(12);
    game.currentScore = 4321;
    game.currentStarCount = 2;
    DataManager::SetStageStatus(13, true);
    Enter("Pass", kButtonsGrown);
    EXPECT_EQ(DataManager::GetStageScore(12), 4321);
    EXPECT_EQ(DataManager::GetStageStars(12), 2);
    EXPECT_FALSE(DataManager::GetStageStatus(13));
    EXPECT_TRUE(Shows("Score : 04321"));
    Sounds();

    Press(button);
    Wait(3);
    EXPECT_TRUE(Played("Buttonclick"));
    EXPECT_EQ(Do("state").at("scene"), scene);
    if (group) {
      EXPECT_EQ(Group(), group);
    }
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(ReturnsCounted(1), returnCounted);
  }
}

TEST_F(OlderResultTaps, APanelOverThePassPanelKeepsTheSparklesThatComeDueOff) {
  GameManager& game = Play(12);
  game.currentStarCount = 3;
  Enter("Pass", 0.7);  // the first star's sparkle is on
  PanelPass& pass = Panel<PanelPass>("Pass");
  Enter("GoldShop", 2);
  EXPECT_FALSE(pass.canShowParicle);
  EXPECT_TRUE(pass.particle[0]->IsActive());
  EXPECT_FALSE(pass.particle[1]->IsActive());
  EXPECT_FALSE(pass.particle[2]->IsActive());
}

TEST_F(OlderResultTaps, ThePassPanelsReplayOpensAHardLevelInItsOwnPanel) {
  Play(17);
  PlayerData::current.solitaireData.lastLevelPlay = 16;
  Enter("Pass", kButtonsGrown);
  TapOn("Pass/Body/Window/EnterLevel");
  Wait(1);
  EXPECT_EQ(Panels().back(), "HardLevel");
  EXPECT_EQ(DataManager::stage, 16);
}

// The map opens the pre-level panel of the level when a retry asked for it, or the sale that a retry
// started, and nothing after a plain way out.
TEST_F(OlderResultTaps, RetryAndFailLeaveForTheMapWithTheLevelOrTheSaleWaiting) {
  const struct {
    const char* panel;
    int level;
    const char* button;  // empty: the panel stack leaves it
    Names onTheMap;
  } cases[] = {
      {"Retry", 12, "Retry/Body/Window/Retry", {"Level"}},
      {"Retry", 16, "Retry/Body/Window/Retry", {"HardLevel"}},
      {"Retry", 12, "Retry/Body/Window/Close", {}},
      {"Fail", 12, "Fail/Body/Window/Retry", {"Level"}},
      {"Fail", 16, "Fail/Body/Window/Retry", {"HardLevel"}},
      {"Fail", 75, "Fail/Body/Window/Retry", {"SaleOff"}},
      {"Fail", 12, "Fail/Body/Window/Close", {}},
      {"Fail", 12, "", {}},
  };
  for (const auto& [panel, level, button, onTheMap] : cases) {
    SCOPED_TRACE(std::string(panel) + " " + std::to_string(level) + " " + button);
    Play(level);
    Prefs::SetInt("Strength", 5);
    Enter(panel);
    if (std::string(panel) == "Fail") {
      EXPECT_EQ(Prefs::GetInt("Strength"), 4) << "the fail panel takes an older life";
      EXPECT_TRUE(Shows("Level " + std::to_string(level)));
    }
    Sounds();
    Press(button);
    Wait(2);
    if (std::string(panel) == "Retry") {
      // The retry panel goes home: the map opens from there.
      EXPECT_EQ(Do("state").at("scene"), kHome);
      EXPECT_TRUE(ReturnsCounted(1));
      Do("map");
      Wait(3);
    } else {
      EXPECT_TRUE(Played("ButtonClick"));
    }
    EXPECT_EQ(Group(), "Level");
    EXPECT_EQ(Panels(), onTheMap);
    EXPECT_FALSE(LevelButtonManager::isRetry);
    EXPECT_FALSE(LevelButtonManager::isSale);
  }
}

TEST_F(OlderResultTaps, AnImpatientDoubleTapOnRetryGoesHomeOnce) {
  for (const char* button : {"Retry/Body/Window/Retry", "Retry/Body/Window/Close"}) {
    SCOPED_TRACE(button);
    Play(12);
    Enter("Retry");
    DoubleTap(button);
    Wait(3);
    EXPECT_EQ(Do("state").at("scene"), kHome);
    EXPECT_TRUE(ReturnsCounted(1)) << "one return home, counted once";
  }
}

TEST_F(OlderResultTaps, TheContinuePanelsWheelWorksOnlyOnceTheWandIsOpen) {
  Play(12);
  DataManager::SetToolStatus(1, true);
  Enter("Continue");
  TapOn("Continue/Body/Window/Spin");
  EXPECT_EQ(Panels(), Names{"Continue"});

  PanelManager::instance->ExitPanel();
  Wait(1);
  DataManager::SetToolStatus(1, false);
  Enter("Continue");
  TapOn("Continue/Body/Window/Spin");
  Wait(1);
  EXPECT_EQ(Panels(), (Names{"Continue", "Spin"}));
}

TEST_F(OlderResultTaps, ABoughtOfferTakesItsPriceAndDealsItsCardsOrOpensTheCoinShop) {
  GameManager& game = Play(12);
  PanelContinue::useTool = false;
  PanelContinue::tool = {0, 0, 3};
  PanelContinue::price = 30;
  const std::size_t hand = game.handCardList.size();

  Do("coins 10");
  Enter("Continue");
  EXPECT_TRUE(Shows("30"));
  TapOn("Continue/Body/Window/Buy");
  Wait(1);
  EXPECT_EQ(Panels(), (Names{"Continue", "GoldShop"}));
  EXPECT_EQ(DataManager::GetGoldCount(), 10);

  TapOn("GoldShop/Body/Window/Close");
  Wait(1);
  Do("coins 100");
  DoubleTap("Continue/Body/Window/Buy");  // an impatient player pays once
  EXPECT_TRUE(Panels().empty());
  ASSERT_TRUE(WaitUntil([&game] { return game.canTouch; }, 10));
  EXPECT_EQ(DataManager::GetGoldCount(), 70);
  EXPECT_EQ(game.handCardList.size(), hand + 3);
}

// Nothing on the player's way sets the offer up: the panel then offers the seven hand cards of the
// out-of-moves popup, the player's own when there are some, else for its 1000 coins.
TEST_F(OlderResultTaps, AContinuePanelEnteredWithNoOfferSetOffersSevenHandCards) {
  GameManager& game = Play(12);
  ASSERT_EQ(PanelContinue::tool, (std::array<int, 3>{}));
  const PanelContinue& panel = Panel<PanelContinue>("Continue");
  DataManager::ChangeToolCount(2, -DataManager::GetToolCount(2), "test");
  std::size_t hand = game.handCardList.size();

  Do("coins 1500");
  Enter("Continue");
  EXPECT_FALSE(panel.toolGo[0]->IsActive());
  EXPECT_FALSE(panel.toolGo[1]->IsActive());
  EXPECT_TRUE(panel.toolGo[2]->IsActive());
  EXPECT_EQ(panel.toolCount[2]->GetText(), "7");
  EXPECT_EQ(panel.priceText->GetText(), "1000");
  EXPECT_FALSE(panel.use->IsActive());
  TapOn("Continue/Body/Window/Buy");
  ASSERT_TRUE(WaitUntil([&game] { return game.canTouch; }, 10));
  EXPECT_EQ(DataManager::GetGoldCount(), 500);
  EXPECT_EQ(game.handCardList.size(), hand + 7);
  EXPECT_EQ(PanelContinue::tool, (std::array<int, 3>{})) << "the opener's offer is left as it was";

  DataManager::ChangeToolCount(2, 2, "test");
  hand = game.handCardList.size();
  Enter("Continue");
  EXPECT_TRUE(panel.use->IsActive());
  EXPECT_FALSE(panel.buy->IsActive());
  EXPECT_FALSE(panel.toolCountMark[2]->IsActive());
  TapOn("Continue/Body/Window/Use");
  ASSERT_TRUE(WaitUntil([&game, hand] { return game.handCardList.size() >= hand + 7; }, 10));
  EXPECT_EQ(DataManager::GetToolCount(2), 1);
  EXPECT_EQ(DataManager::GetGoldCount(), 500);
}

TEST_F(OlderResultTaps, GivingUpTheContinueOfferCostsALifeAndGoesHome) {
  Play(12);
  PlayerData::current.stamina.count = 3;
  Enter("Continue");
  TapOn("Continue/Body/Window/GiveUp");
  Wait(3);
  EXPECT_EQ(Do("state").at("scene"), kHome);
  EXPECT_EQ(PlayerData::current.stamina.count, 2);
  EXPECT_TRUE(ReturnsCounted(1));
}

TEST_F(OlderResultTaps, TheContinuePanelsTipCountsTheGoldCardsLeftOnTheTable) {
  const GameManager& game = Play(12);
  Prefs::SetString("Language", "English");
  const auto gold = std::ranges::count_if(game.tableCardList, [](const auto& card) { return card->isGold; });
  Enter("Continue");
  TapOn("Continue/Body/Window/Tip");
  Wait(1);
  const PanelContinue& panel = Panel<PanelContinue>("Continue");
  EXPECT_TRUE(panel.tipMask->IsActive());
  EXPECT_EQ(panel.tipText->GetText(), ResultTexts::GoldCardReminder(static_cast<int>(gold)));
  EXPECT_EQ(panel.tipSlot->LocalPosition(), Vec3(0, 40, 0));

  TapOn("Continue/Body/TipMask");
  EXPECT_FALSE(panel.tipMask->IsActive());
  EXPECT_EQ(Panels(), Names{"Continue"});
}

}  // namespace
}  // namespace tavik
