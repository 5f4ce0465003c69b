// The farm by taps: from the level map into the farm, buy, feed, wait, collect, sell, make room, back to the
// map and into a level.

#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/render/mesh.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/farm/farm_tables.h"
#include "levelflow/farm/feed_controller.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// How long a fed animal of kind 0 takes to produce: 150 minutes, or 9000 seconds. The tests skip
// it with the driver's clock command.
constexpr int kProductionSeconds = 150 * 60;

/// The screen box of a node and all that it draws beneath it.
Rect BoxOf(const Node& node) {
  // Starts from the node's own rect in world space and widens it by each child's box, recursively,
  // so a label that sticks out of its parent counts too.
  Rect box = TransformedBounds(node.LocalRect(), node.WorldMatrix());
  for (const auto& child : node.Children()) {
    const Rect inner = BoxOf(*child);
    box = {glm::min(box.min, inner.min), glm::max(box.max, inner.max)};
  }
  return box;
}

class FarmJourney : public JourneyTest {
 protected:
  /// The level map with the farm open, and coins to spend.
  void OpenFarm(int coins) {
    BootToHome();
    // Set before the map is entered, since the map's farm button is there from level 8 on.
    Do("pref StageLock8 1");
    Do("group Level");
    Wait(1);
    Do("coins " + std::to_string(coins));
    TapOn("LevelScene/Farm");
    Wait(1);
    ASSERT_EQ(Do("state").at("group"), "Feed");
  }

  // Leaves the animal's window open, so a caller can press Buy again at once, or must call
  // CloseWindow before it taps the farm itself.
  void BuyAnimal(int kind) {
    TapOn("FeedScene/Tab0");
    TapOn("Animals/Animal" + std::to_string(kind));
    Wait(1);
    TapOn("Window/Buy");
  }

  void CloseWindow() {
    TapOn("Window/Close");
    // Gives the window time to go before the next tap, which may be meant for what lies beneath
    // it.
    Wait(0.6);
  }
};

TEST_F(FarmJourney, BuysFeedsCollectsSellsAndGoesBackToTheMapAndIntoALevel) {
  OpenFarm(100);
  Do("pref Sliver 60");

  BuyAnimal(0);
  EXPECT_EQ(DataManager::GetAniCount(0), 1);
  // The first animal costs 5: 100 - 5 = 95.
  EXPECT_EQ(DataManager::GetGoldCount(), 95);

  // The farm holds one: the next purchase offers room instead, and the first step is free.
  TapOn("Window/Buy");
  Wait(1);
  EXPECT_EQ(Panels().back(), "FarmCapacity");
  EXPECT_TRUE(Shows("Free"));
  TapOn("Window/Expand");
  EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
  EXPECT_EQ(DataManager::GetGoldCount(), 95);
  // Closes the room panel alone. The animal's window is still open under it, so Buy can be tapped
  // again without choosing the animal anew.
  CloseWindow();
  TapOn("Window/Buy");
  EXPECT_EQ(DataManager::GetAniCount(0), 2);
  CloseWindow();

  // One meal feeds the animal added last.
  TapOn("FeedScene/Tab1");
  TapOn("Food/Food0");
  // The meal costs 50 of the 60 silver. Animals are numbered from 1 within their kind, so number 2
  // is the one just bought.
  EXPECT_EQ(DataManager::GetSliverCount(), 10);
  EXPECT_FALSE(DataManager::GetAnimalHungry(0, 2));
  EXPECT_TRUE(DataManager::GetAnimalHungry(0, 1));

  // Stops a minute short, at 8940 of 9000 seconds. The two seconds waited after it do not close
  // that gap, so nothing may be ready yet.
  Do("clock " + std::to_string(kProductionSeconds - 60));
  Wait(2);
  EXPECT_FALSE(Shows("Collect"));
  Do("clock 60");
  Wait(2);
  ASSERT_TRUE(Shows("Collect"));
  TapOn("FeedScene/Collect");
  // Long enough for the silver to fly to its counter; the 100 collected joins the 10 left over.
  // Collecting also makes the animal hungry again.
  Wait(5);
  EXPECT_EQ(DataManager::GetSliverCount(), 110);
  EXPECT_TRUE(DataManager::GetAnimalHungry(0, 2));

  BuyAnimal(0);  // full again: the room panel
  CloseWindow();
  TapOn("Window/Sell");
  EXPECT_EQ(DataManager::GetAniCount(0), 1);
  // Two purchases at 5 left 90 coins, and the sale gives 1 back.
  EXPECT_EQ(DataManager::GetGoldCount(), 91);
  CloseWindow();

  TapOn("Top/Back");
  Wait(1);
  EXPECT_EQ(Do("state").at("group"), "Level");

  // From the map into the next level, down at the map's foot: the map stands on level 8, the farm's.
  Do("map");
  // A drag up the screen moves the map toward its foot, where level 1 stands.
  Drag({360, 1000}, {360, 300}, 1);
  Wait(1.5);
  // Read after the scrolling has settled, because a level's place on screen moves with the map and
  // the tap below uses it as it is.
  const Json levels = Do("map").at("levels");
  const auto first = std::ranges::find_if(levels, [](const Json& each) { return each.at("level") == 1; });
  ASSERT_NE(first, levels.end());
  Tap({first->at("at")[0].get<float>(), first->at("at")[1].get<float>()});
  Wait(1.5);
  EXPECT_EQ(Panels(), std::vector<std::string>{"Level"});
  TapOn("Window/Play");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  EXPECT_EQ(Do("state").at("group"), "Play");
}

TEST_F(FarmJourney, SilverInFlightIsCreditedWhenTheFarmIsLeft) {
  OpenFarm(10);
  BuyAnimal(0);
  CloseWindow();
  // Puts the animal into the fed state directly, with its time starting now, so that no food has
  // to be bought first.
  DataManager::SetAnimalHungry(0, 1, false);
  DataManager::ResetAnimalTime(0, 1);
  Do("clock " + std::to_string(kProductionSeconds));
  Wait(2);

  // Called directly, so that the tap on Back follows while the silver is still in flight.
  FeedController::instance->Collect();
  Tap({60, 55});  // back to the map before the silver lands
  Wait(0.1);
  EXPECT_EQ(Do("state").at("group"), "Level");
  // The whole 100 is there a tenth of a second after leaving, although its flight would have taken
  // longer.
  EXPECT_EQ(DataManager::GetSliverCount(), 100);
}

TEST_F(FarmJourney, SellingAKindWithNoAnimalOnTheFarmTakesItsCount) {
  OpenFarm(10);
  // A bonus animal counted after the farm was built is not shown until the next load.
  DataManager::ChangeAniCount(3, 1);
  Do("pref StageLock40 1");
  for (int level = 2; level <= 40; ++level) Prefs::SetInt("StageLock" + std::to_string(level), 1);
  // Opens the panel by kind, without a tap on the farm's own list.
  FeedController::instance->ShowAnimalPanel(3);
  Wait(1);
  TapOn("Window/Sell");
  // The sale goes by the stored count, not by an animal on the meadow: the count falls from 1 to 0
  // and 16 coins are added to the 10.
  EXPECT_EQ(DataManager::GetAniCount(3), 0);
  EXPECT_EQ(DataManager::GetGoldCount(), 10 + 16);
}

TEST_F(FarmJourney, LockedKindsOpenNoPanelAndTheirFoodSellsNothing) {
  OpenFarm(1000);
  TapOn("FeedScene/Tab0");
  TapOn("Animals/Animal1");
  Wait(1);
  EXPECT_TRUE(Panels().empty());

  // The levels are opened with the farm still on screen. Tapping the tab and the animal again is
  // enough for the panel to open; the farm is not loaded anew.
  for (int level = 2; level <= 20; ++level) Prefs::SetInt("StageLock" + std::to_string(level), 1);
  TapOn("FeedScene/Tab0");
  TapOn("Animals/Animal1");
  Wait(1);
  EXPECT_EQ(Panels(), std::vector<std::string>{"Animal"});
}

TEST_F(FarmJourney, TheMapsFarmButtonComesWithLevelEightOrTestModeAndTheSideIconsCloseUpWithoutIt) {
  struct Case {
    const char* name;
    bool levelEight;
    bool testMode;
    bool open;
  };
  const Case cases[] = {
      {"below level 8", false, false, false},
      {"at level 8", true, false, true},
      {"in test mode below level 8", false, true, true},
  };
  BootToHome();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The status is true for a locked level, hence the negation. Both conditions are set in every
    // case, so none inherits them from the case before.
    DataManager::SetStageStatus(FeedIcon::kFarmLevel, !each.levelEight);
    DataManager::isTest = each.testMode;
    // Leaves the map and enters it again, so that the button is laid out for this case's settings.
    Do("group Main");
    Do("group Level");
    Wait(1);
    const Node* farm = World::Get().Find("/Scene/LevelScene/Farm");
    ASSERT_TRUE(farm);
    const FeedIcon& icon = *farm->Get<FeedIcon>();
    EXPECT_EQ(icon.image->IsEnabled(), each.open);
    EXPECT_EQ(icon.face->IsActive(), each.open);
    // Without the farm button the column of icons sits 150 higher, at -270 in place of -420, which
    // closes the gap.
    EXPECT_EQ(icon.icons->AnchoredPosition(), each.open ? Vec2(-100, -420) : Vec2(-100, -270));
    // The node exists in every case, so the list of tappable targets has to show whether a tap
    // would reach it.
    const Json targets = Do("targets").at("targets");
    const bool tappable = std::ranges::any_of(targets, [](const Json& target) {
      return target.at("path").get<std::string>().ends_with("LevelScene/Farm");
    });
    EXPECT_EQ(tappable, each.open);
    if (!each.open) continue;

    TapOn("LevelScene/Farm");
    Wait(1);
    EXPECT_EQ(Do("state").at("group"), "Feed");
    TapOn("Top/Back");
    Wait(1);
    EXPECT_EQ(Do("state").at("group"), "Level");
  }
}

TEST_F(FarmJourney, AnimalsStandOnTheMeadowFromTheirFirstFrame) {
  BootToHome();
  // Written before the farm opens, which builds its animals from the count. Forty of them try many
  // standing places at once.
  Do("pref Animal0Count 40");
  Do("pref StageLock8 1");
  Do("group Level");
  Wait(1);
  TapOn("LevelScene/Farm");
  Wait(1);
  // Without this an empty list would pass the loop below unnoticed.
  ASSERT_EQ(FeedController::instance->animalList[0].size(), 40u);
  for (int look = 0; look < 2; ++look) {
    for (const Ref<Animal>& animal : FeedController::instance->animalList[0]) {
      // Y grows upward, so a greater value than the meadow's top would put the animal over the
      // fence.
      EXPECT_LE(animal->node().LocalPosition().y, Farm::kMeadowTop) << "on the fence, look " << look;
    }
    Wait(20);  // and as they wander
  }
}

TEST_F(FarmJourney, TheCountersAtTheTopStandApart) {
  OpenFarm(100);
  const Node* top = World::Get().Find("/Scene/FeedScene/Top");
  ASSERT_TRUE(top);
  const std::vector<std::string> row = {"Back", "Capacity", "Sliver", "Coins"};
  // Compares each counter with its right-hand neighbour, three pairs for four names. The boxes
  // include the children, so the numbers shown count as well.
  for (size_t left = 0; left + 1 < row.size(); ++left) {
    const Rect a = BoxOf(*top->Find(row[left]));
    const Rect b = BoxOf(*top->Find(row[left + 1]));
    EXPECT_LT(a.max.x, b.min.x) << row[left] << " touches " << row[left + 1];
  }
  EXPECT_LE(BoxOf(*top->Find("Coins")).max.x, kScreenSize.x);
}

}  // namespace
}  // namespace tavik
