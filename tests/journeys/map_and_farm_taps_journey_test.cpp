// The map's and the farm's controls by taps: the farm button's tip after a box gave an animal, the farm's
// counters and shops when money runs short, a tap on an animal, the title's press and pop-in, the side icons,
// a level entered without its sound, and the pause panel's screen tag.

#include <gmock/gmock.h>

#include <functional>

#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/farm/farm_panels.h"
#include "levelflow/map/level_button.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/main_screen.h"
#include "levelflow/older/panel_pause.h"
#include "levelflow/older/scene_widgets.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

constexpr float kFrame = 1.0f / 60;

class MapAndFarmTaps : public JourneyTest {
 protected:
  void SetUp() override {
    CoreSignals::hideBannerRectangle.Connect([this] { ++bannerHides; });
  }

  static void UnlockUpTo(int level) {
    for (int each = 1; each <= level; ++each) DataManager::SetStageStatus(each, false);
  }

  static void MarkBoxesOpened(int from, int to) {
    for (int box = from; box <= to; box += 15) Prefs::SetInt("Box" + std::to_string(box), 1);
  }

  void ShowMap() {
    Do("group Main");
    Do("group Level");
    Wait(3);
  }

  static FeedIcon& FarmButton() { return *World::Get().Find("/Scene/LevelScene/Farm")->Get<FeedIcon>(); }

  void CloseAllPanels() {
    for (int tries = 0; tries < 5 && !Panels().empty(); ++tries) {
      PanelManager::instance->ExitPanel();
      Wait(0.6);
    }
  }

  /// The least and the most that `value` takes over `seconds`.
  std::pair<float, float> Range(const std::function<float()>& value, double seconds) {
    float least = value(), most = least;
    for (double t = 0; t < seconds; t += kFrame) {
      Wait(kFrame);
      least = std::min(least, value());
      most = std::max(most, value());
    }
    return {least, most};
  }

  static int FirstHardLevel() {
    int level = 1;
    while (!DataManager::isHardLevel(level)) ++level;
    return level;
  }

  int bannerHides = 0;
};

TEST_F(MapAndFarmTaps, ABoxThatGivesAnAnimalPointsAtTheFarmOnceEverAndGoingInEndsIt) {
  BootToHome();
  UnlockUpTo(58);  // past the box of level 57, the first with a chick
  MarkBoxesOpened(12, 42);
  ShowMap();
  ASSERT_EQ(Panels(), Names{"BoxBonus"});
  const FeedIcon& farm = FarmButton();
  EXPECT_FALSE(farm.icon->IsActive());

  TapOn("BoxBonus/Body/Boxes/Box1");
  Wait(12);
  ASSERT_TRUE(Panels().empty());
  EXPECT_EQ(Prefs::GetInt("FeedTip"), 1);
  EXPECT_TRUE(farm.icon->IsActiveInHierarchy());
  EXPECT_TRUE(farm.mask->IsActiveInHierarchy());
  EXPECT_EQ(farm.icons->AnchoredPosition(), Vec2(-100, -420));
  const auto tipScale = [&farm] { return farm.icon->LocalScale().x; };
  for (int second = 0; second < 2; ++second) {  // without end
    const auto [least, most] = Range(tipScale, 1.2);
    EXPECT_NEAR(least, 0.8f, 0.01f);
    EXPECT_NEAR(most, 0.9f, 0.01f);
    Wait(4);
  }

  Sounds();
  TapOn("LevelScene/Farm");
  Wait(1);
  EXPECT_EQ(Do("state").at("group"), "Feed");
  EXPECT_THAT(Sounds(), testing::Contains("Buttonclick"));
  EXPECT_FALSE(farm.icon->IsActive());
  EXPECT_FALSE(farm.mask->IsActive());
  EXPECT_NEAR(farm.icon->LocalScale().x, 0.8f, 1e-3f) << "the tip rests small for another time";
  TapOn("Top/Back");
  Wait(1);
  EXPECT_FALSE(farm.icon->IsActive()) << "the map does not call again";

  // The next box with an animal gives it, and the tip stays away.
  UnlockUpTo(118);
  MarkBoxesOpened(72, 102);
  ShowMap();
  ASSERT_EQ(Panels(), Names{"BoxBonus"});
  TapOn("BoxBonus/Body/Boxes/Box0");
  Wait(12);
  EXPECT_TRUE(Panels().empty());
  EXPECT_FALSE(farm.icon->IsActive());
  EXPECT_FALSE(farm.mask->IsActive());
}

// What the farm's controls open, with the player short of everything: no coins, no silver, one hungry
// chicken and one panda, whose kind is not open yet.
TEST_F(MapAndFarmTaps, TheFarmsControlsOpenTheirPanelsAndSendAShortPlayerToTheCoinShop) {
  struct Control {
    const char* name;
    std::function<void()> before;
    std::string tap;
    std::string panel;  // the top panel after the tap
    std::string sound;  // empty: not checked
    bool hidesBanner;
    int animalType;  // the kind that the animal panel shows, or -1
  };
  const std::function<void()> nothing = [] {};
  const Control controls[] = {
      {"the room counter's plus", nothing, "Top/Capacity/Plus", "FarmCapacity", "Buttonclick", false, -1},
      {"the silver's plus", nothing, "Top/Sliver/Plus", "GoldShop", "ButtonClick", true, -1},
      {"an animal dearer than the coins",
       [this] {
         TapOn("FeedScene/Tab0");
         TapOn("Animals/Animal0");
         Wait(1);
       },
       "Window/Buy", "GoldShop", "", true, -1},
      {"food dearer than the silver", [this] { TapOn("FeedScene/Tab1"); }, "Food/Food0", "GoldShop", "", true,
       -1},
      {"a tap on the chicken", nothing, "Farm/chicken/Hit", "Animal", "Buttonclick", false, 0},
      {"a tap on the panda", nothing, "Farm/panda/Hit", "Animal", "Buttonclick", false, 6},
  };

  BootToHome();
  UnlockUpTo(8);
  DataManager::ChangeAniCount(0, 1);
  DataManager::ChangeAniCount(6, 1);
  DataManager::SetFarmCapacity(1);
  ShowMap();
  Do("coins 0");
  TapOn("LevelScene/Farm");
  Wait(1);
  ASSERT_EQ(Do("state").at("group"), "Feed");

  for (const Control& control : controls) {
    SCOPED_TRACE(control.name);
    PanelAnimal::animalType = 3;  // none of the kinds on the farm
    control.before();
    Sounds();
    const int hides = bannerHides;
    TapOn(control.tap);
    Wait(1);
    const Names panels = Panels();
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), control.panel) << testing::PrintToString(panels);
    if (!control.sound.empty()) {
      EXPECT_EQ(Sounds(), Names{control.sound});
    }
    EXPECT_EQ(bannerHides > hides, control.hidesBanner);
    if (control.animalType >= 0) {
      EXPECT_EQ(PanelAnimal::animalType, control.animalType);
    }
    CloseAllPanels();
  }
  EXPECT_EQ(DataManager::GetAniCount(0), 1) << "nothing was bought";
  EXPECT_TRUE(DataManager::GetAnimalHungry(0, 1)) << "nothing was fed";
}

TEST_F(MapAndFarmTaps, ALevelEnteredWithoutItsSoundOpensThePlainPanelWhateverTheButtonSays) {
  BootToHome();
  const int hard = FirstHardLevel();
  UnlockUpTo(hard);
  PlayerData::current.solitaireData.lastLevelPlay = hard - 1;
  MarkBoxesOpened(12, 497);
  ShowMap();
  std::map<int, LevelButton*> buttons;
  for (LevelButton* each : LevelButtonManager::instance->node().GetAllInChildren<LevelButton>(false)) {
    buttons[each->index] = each;
  }
  struct Case {
    const char* name;
    int level;
    bool open;
  };
  const Case cases[] = {
      {"an open level", 1, true}, {"an open hard level", hard, true}, {"a locked level", hard + 1, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_TRUE(buttons.contains(each.level));
    LevelButton& button = *buttons[each.level];
    EXPECT_EQ(button.canClick, each.open);
    Sounds();
    button.EnterLevelWithoutSound();
    Wait(1);
    EXPECT_EQ(DataManager::stage, each.level);
    EXPECT_EQ(Panels(), Names{"Level"});
    EXPECT_TRUE(Sounds().empty());
    CloseAllPanels();
  }

  // The button's own tap, by contrast, sounds, tells the hard level and passes over a locked one.
  DataManager::stage = 0;
  buttons[hard + 1]->EnterLevel();
  Wait(1);
  EXPECT_TRUE(Panels().empty());
  EXPECT_EQ(DataManager::stage, 0);
  Sounds();
  buttons[hard]->EnterLevel();
  Wait(1);
  EXPECT_EQ(Panels(), Names{"HardLevel"});
  EXPECT_EQ(Sounds(), Names{"ButtonClick"});
}

TEST_F(MapAndFarmTaps, TheTitlesPressOpensTheHardPanelAndItsPlayButtonPopsInAndSquashesEveryThreeSeconds) {
  BootToHome();
  const int hard = FirstHardLevel();
  UnlockUpTo(hard);
  PlayerData::current.solitaireData.lastLevelPlay = hard - 1;
  Prefs::SetInt("FirstPlayGame", 1);
  Sounds();
  Do("group Main");
  Wait(1);
  EXPECT_EQ(Panels(), Names{"HardLevel"});
  EXPECT_EQ(DataManager::stage, hard);
  EXPECT_THAT(Sounds(), testing::Contains("ButtonClick"));
  CloseAllPanels();

  UI_MainSceneAni& title = *World::Get().Find("/Scene/MainScene/Title")->Get<UI_MainSceneAni>();
  const Node& play = *title.playButton;
  Do("group Level");
  Wait(1);
  CloseAllPanels();
  Do("group Main");  // the title shown again
  EXPECT_FALSE(play.IsActive());
  Wait(0.15);
  EXPECT_FALSE(play.IsActive());
  Wait(0.1);
  EXPECT_TRUE(play.IsActive());
  const auto [least, most] = Range([&play] { return play.LocalScale().x; }, 0.6);
  EXPECT_NEAR(most, 1.3f, 0.02f);
  EXPECT_NEAR(least, 0.8f, 0.02f);
  EXPECT_EQ(play.LocalScale(), Vec3(1)) << "the pop-in ends at its size";

  // A second after the pop-in, the button squashes wide, then tall, and rests; and so every three seconds.
  const auto wide = [&play] { return play.LocalScale().x; };
  const auto tall = [&play] { return play.LocalScale().y; };
  Wait(0.9);
  EXPECT_EQ(play.LocalScale(), Vec3(1)) << "it rests for a second first";
  for (int squash = 0; squash < 2; ++squash) {
    SCOPED_TRACE(squash);
    const auto [narrowest, widest] = Range(wide, 0.6);
    EXPECT_NEAR(widest, 1.08f, 0.005f);
    EXPECT_NEAR(narrowest, 0.92f, 0.005f);
    const auto [shortest, tallest] = Range(tall, 0.5);
    EXPECT_NEAR(shortest, 0.96f, 0.005f);
    EXPECT_NEAR(tallest, 1.04f, 0.005f);
    EXPECT_EQ(play.LocalScale(), Vec3(1));
    Wait(1.9);
  }
}

TEST_F(MapAndFarmTaps, TheJokerPacksIconShowsItsTimeAndOpensItsPanelAndTheRankAsksTheHost) {
  BootToHome();
  DataManager::SetJokerPackTime();
  ShowMap();
  const Node& gift = *World::Get().Find("/Scene/LevelScene/Icons/Gifts/BallCatGift");
  EXPECT_EQ(gift.AnchoredPosition(), Vec2(0)) << "the gift stays below the joker pack";
  EXPECT_TRUE(Shows("00:19:5"));
  Sounds();
  TapOn("JokerPack/Slot");
  Wait(1);
  EXPECT_EQ(Panels(), Names{"JokerPack"});
  EXPECT_EQ(Sounds(), Names{"Buttonclick"});

  // No screen shows a ranking; the widget asks the host for it all the same.
  Reports();
  auto& rank = World::Get().Find("/Scene/LevelScene")->AddChild("Rank").Add<UIRank>();
  rank.Rank();
  Wait(0.2);
  EXPECT_EQ(Sounds(), Names{"Buttonclick"});
  const Names reports = Reports();
  EXPECT_TRUE(std::ranges::any_of(reports, [](const std::string& each) {
    return each.starts_with("host saveParam") && each.find("101") != std::string::npos;
  })) << testing::PrintToString(reports);
}

// The tag on the pause panel's way out names the screen that the way leaves, on the button it belongs to.
TEST_F(MapAndFarmTaps, ThePauseTagStandsOnTheWayOutOfEachScreen) {
  struct Case {
    const char* language;
    const char* group;
    std::string way;
    std::string tag;
    std::string text;
    bool onTheRight;
  };
  const Case cases[] = {
      {"English", "Level", "MainMenu", "BackToMap", "Map", false},
      {"English", "Play", "QuitLevel", "BackToGame", "Game", false},
      {"English", "Main", "QuitGame", "BackToMain", "Title", false},
      {"Japanese", "Level", "MainMenu", "BackToMap", "マップ", false},
      {"Arabic", "Main", "QuitGame", "BackToMain", "البداية", true},
  };
  BootToHome();
  UnlockUpTo(8);
  MarkBoxesOpened(12, 497);
  Prefs::SetInt("FirstPlayGame", 1);
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.language) + " " + each.group);
    SwitchLanguage(each.language);
    Do(std::string("group ") + each.group);
    Wait(3);
    CloseAllPanels();
    Do("panel Pause");
    Wait(2);
    const Node& ways = *PanelManager::instance->node().Find("Pause/Body/Window/Ways");
    const Node& way = *ways.Find(each.way);
    const Node& tag = *way.Find(each.tag);
    ASSERT_TRUE(way.IsActiveInHierarchy());
    ASSERT_TRUE(tag.IsActiveInHierarchy());
    for (const char* other : {"MainMenu/BackToMap", "QuitLevel/BackToGame", "QuitGame/BackToMain"}) {
      if (ways.Find(other) != &tag) {
        EXPECT_FALSE(ways.Find(other)->IsActiveInHierarchy()) << other;
      }
    }
    EXPECT_EQ(tag.Find("Caption")->Get<Text>()->GetText(), each.text);

    // Half over the button's top edge, at the corner where the language's lines begin.
    const auto wayBox = way.WorldCorners();
    const auto tagBox = tag.WorldCorners();
    EXPECT_LT(tagBox[0].y, wayBox[1].y);
    EXPECT_GT(tagBox[1].y, wayBox[1].y);
    EXPECT_GE(tagBox[0].x, wayBox[0].x);
    EXPECT_LE(tagBox[2].x, wayBox[2].x);
    const float middle = (wayBox[0].x + wayBox[2].x) / 2;
    EXPECT_EQ((tagBox[0].x + tagBox[2].x) / 2 > middle, each.onTheRight);
    CloseAllPanels();
  }
}

}  // namespace
}  // namespace tavik
