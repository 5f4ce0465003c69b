#include <gmock/gmock.h>

#include <set>

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/render/camera.h"
#include "levelflow/level_numbers.h"
#include "levelflow/map/level_button.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class MapJourney : public JourneyTest {
 protected:
  static constexpr Vec2 kHigh{360, 350};
  static constexpr Vec2 kLow{360, 900};

  /// The map's answer after one slow drag, once the content has come to rest.
  Json DragAndLook(Vec2 from, Vec2 to) {
    Drag(from, to, 1);
    Wait(1.5);
    return Do("map");
  }

  /// Records the levels that the map shows, and checks that they climb up the screen in order.
  void Note(const Json& map) {
    float below = 1e9f;
    for (const Json& level : map.at("levels")) {
      const float y = level.at("at")[1].get<float>();
      EXPECT_LT(y, below) << level;
      below = y;
      seen.insert(level.at("level").get<int>());
    }
  }

  void BuyChicken() {
    TapOn("FeedScene/Tab0");
    TapOn("Animals/Animal0");
    Wait(1);
    TapOn("Window/Buy");
  }

  void CloseWindow() {
    TapOn("Window/Close");
    Wait(0.6);
  }

  std::set<int> seen;
};

constexpr int kProductionSeconds = 150 * 60;

/// Where a node's middle lies, in screen units from the bottom left.
Vec2 OnScreen(const Node& node) {
  return Camera::Main()->WorldToScreen(node.Position());
}

TEST_F(MapJourney, TheRoadEndsAtACastleOverTheLastLevel) {
  BootToHome();
  DataManager::SetStageStatus(kLastLevel, false);
  Do("map");
  Wait(3);
  ASSERT_TRUE(Do("map").at("atTop"));

  const Node* finish = World::Get().Find("/Scene/LevelScene/Map/Content/Boxes/Finish");
  ASSERT_TRUE(finish && finish->IsActiveInHierarchy());
  const LevelButton* last = nullptr;
  for (const LevelButton* button :
       World::Get().Find("/Scene/LevelScene/Map/Content")->GetAllInChildren<LevelButton>(false)) {
    if (button->index == kLastLevel) last = button;
  }
  ASSERT_TRUE(last);

  // Well above the last button, and on the screen, but for the copse that hides the road's way on over the
  // top edge.
  constexpr float kAboveTheButton = 150;
  constexpr float kCopseOverTheEdge = 30;
  const Vec2 castle = OnScreen(*finish);
  const Vec2 button = OnScreen(last->node());
  EXPECT_GT(castle.y, button.y + kAboveTheButton);
  EXPECT_LT(castle.y + finish->Size().y / 2, kScreenSize.y + kCopseOverTheEdge);
  EXPECT_GT(castle.x - finish->Size().x / 2, 0);
  EXPECT_LT(castle.x + finish->Size().x / 2, kScreenSize.x);
}

TEST_F(MapJourney, FromHomeAcrossTheWholeMapToABoxTheFarmAndIntoALevel) {
  BootToHome();
  TapOn("Bottom/Map");
  Wait(3);
  EXPECT_EQ(Do("state").at("group"), "Level");

  Json map = Do("map");
  EXPECT_TRUE(map.at("atBottom"));
  Note(map);
  int drags = 0;
  while (!map.at("atTop") && drags++ < 200) {
    map = DragAndLook(kHigh, kLow);
    Note(map);
  }
  EXPECT_TRUE(map.at("atTop"));
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kLastLevel));
  EXPECT_EQ(*seen.begin(), kFirstLevel);
  EXPECT_EQ(*seen.rbegin(), kLastLevel);

  drags = 0;
  while (!map.at("atBottom") && drags++ < 200) map = DragAndLook(kLow, kHigh);
  ASSERT_TRUE(map.at("atBottom"));
  ASSERT_FALSE(map.at("levels").empty());
  EXPECT_EQ(map.at("levels")[0].at("level"), 1);

  // Level 12 won: the box beside it opens at the next visit.
  for (int level = 2; level <= 13; ++level) DataManager::SetStageStatus(level, false);
  PlayerData::current.solitaireData.lastLevelPlay = 12;
  TapOn("Bar/Pause");
  Wait(1);
  TapOn("Pause/Body/Window/Ways/MainMenu");
  Wait(4);
  if (Shows("Test ad")) TapOn("TestAd/Close");  // the app-open ad that a return home may bring
  TapOn("Bottom/Map");
  Wait(3);
  EXPECT_EQ(Do("state").at("panels"), Names{"BoxBonus"});
  const int coins = DataManager::GetGoldCount();
  TapOn("BoxBonus/Body/Boxes/Box0");
  Wait(6);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 20);
  EXPECT_TRUE(Do("state").at("panels").empty());

  // The farm, by its button on the map: buy, make room, buy again, feed, wait, collect, sell.
  Do("coins 100");
  Do("pref Sliver 60");
  TapOn("LevelScene/Farm");
  Wait(1);
  ASSERT_EQ(Do("state").at("group"), "Feed");
  BuyChicken();
  TapOn("Window/Buy");  // the farm is full: the room panel comes instead
  Wait(1);
  TapOn("Window/Expand");
  EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
  CloseWindow();
  TapOn("Window/Buy");
  EXPECT_EQ(DataManager::GetAniCount(0), 2);
  CloseWindow();
  TapOn("FeedScene/Tab1");
  TapOn("Food/Food0");
  EXPECT_FALSE(DataManager::GetAnimalHungry(0, 2));
  Do("clock " + std::to_string(kProductionSeconds));
  Wait(2);
  TapOn("FeedScene/Collect");
  Wait(5);
  EXPECT_EQ(DataManager::GetSliverCount(), 10 + 100);
  BuyChicken();
  CloseWindow();  // the room panel again
  TapOn("Window/Sell");
  EXPECT_EQ(DataManager::GetAniCount(0), 1);
  CloseWindow();
  TapOn("Top/Back");
  Wait(1);
  EXPECT_EQ(Do("state").at("group"), "Level");

  // Into the level that the map centres on.
  map = Do("map");
  EXPECT_EQ(map.at("now"), 13);
  for (const Json& level : map.at("levels")) {
    if (level.at("level") == 13) Tap({level.at("at")[0].get<float>(), level.at("at")[1].get<float>()});
  }
  Wait(1);
  EXPECT_EQ(Do("state").at("panels"), Names{"Level"});
  EXPECT_TRUE(Shows("Level 13"));
  TapOn("Level/Body/Window/Play");
  Wait(5);
  EXPECT_EQ(Do("state").at("group"), "Play");
  EXPECT_EQ(Do("board").at("level"), 13);
}

}  // namespace
}  // namespace tavik
