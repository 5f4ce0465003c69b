/*
 * Checks the level map from its smallest parts up: digit images laid out as numbers, points along
 * an arc, and the scrolling map itself. The digit tests run on bare nodes and the arc test needs
 * no scene at all, while the map tests boot the game, unlock levels and open the map by command.
 * The map shows its levels on a few slices that are reused as it scrolls, so the tests look at
 * which slices, buttons and boxes are shown and where they stand. Opened boxes are remembered in
 * the stored preferences.
 */
#include <gmock/gmock.h>

#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/map/level_box.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/map/my_tool.h"
#include "levelflow/older/scene_widgets.h"
#include "support/engine_test.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// The digits and the arc.

class Digits : public EngineTest {
 protected:
  // The sprites are empty and serve only by their addresses: a test tells which digit an image
  // shows by comparing pointers. There are four images, one more than the longest number used, so
  // hiding a spare one can be seen.
  Digits() {
    for (int d = 0; d < 10; ++d) sprites[d] = &digitSprites[d];
    for (int i = 0; i < 4; ++i) images.emplace_back(&NewNode("digit").Add<Image>());
  }

  std::vector<float> Places(int count) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) xs.push_back(images[i]->node().LocalPosition().x);
    return xs;
  }

  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (const Ref<Image>& each : images) shown.push_back(each->node().IsActive());
    return shown;
  }

  std::array<Sprite, 10> digitSprites{};
  std::array<const Sprite*, 10> sprites{};
  std::vector<Ref<Image>> images;
};

TEST_F(Digits, ANumberIsCentredDigitByDigitAndTheSpareImagesHide) {
  using MyTool::ImageStatus;
  // Three digits at a step of 20 centre on zero, at -20, 0 and 20, and the fourth image hides.
  MyTool::ShowNumValue(ImageStatus::Mid, images, sprites, 20, 0, 105);
  EXPECT_THAT(Places(3), testing::ElementsAre(-20, 0, 20));
  EXPECT_EQ(images[0]->sprite, sprites[1]);
  EXPECT_EQ(images[1]->sprite, sprites[0]);
  EXPECT_EQ(images[2]->sprite, sprites[5]);
  EXPECT_THAT(Shown(), testing::ElementsAre(true, true, true, false));

  // Zero has no leading digit to count, yet it must still show one image with the sprite for 0.
  MyTool::ShowNumValue(ImageStatus::Mid, images, sprites, 20, 0, 0);
  EXPECT_EQ(images[0]->sprite, sprites[0]);
  EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, false));
}

TEST_F(Digits, AnIconBesideTheDigitsIsCentredWithThem) {
  using MyTool::ImageStatus;
  MyTool::ShowNumValue(ImageStatus::LeftImage, images, sprites, 20, 40, 12);
  // Two digits of 20 and an icon of 40: 80 in all, from -40 to 40.
  EXPECT_FLOAT_EQ(images[0]->node().LocalPosition().x, -20);
  // The icon is image 0 and fills -40 to 0, hence its centre at -20. The digits fill 0 to 20 and
  // 20 to 40, so their centres are 10 and 30, and image 2 shows the second digit.
  EXPECT_FLOAT_EQ(images[1]->node().LocalPosition().x, 10);
  EXPECT_FLOAT_EQ(images[2]->node().LocalPosition().x, 30);
  EXPECT_EQ(images[2]->sprite, sprites[2]);

  // Moving the last image away from the centre first makes the check count: the single digit has
  // to stand where image 3 stands, not at a fixed place.
  images[3]->node().SetLocalPosition({100, 0, 0});
  MyTool::ShowNumValue(ImageStatus::Right, images, sprites, 20, 0, 7);
  EXPECT_FLOAT_EQ(images[0]->node().LocalPosition().x, images[3]->node().LocalPosition().x);
}

TEST_F(Digits, ADigitNumberShowsOneImageADigitAndLinesThemUpByTheirWidths) {
  ShowNumber& number = NewNode("number").Add<ShowNumber>();
  // The number gets only the first three images. The fourth is never touched, so it stays true in
  // each list from Shown below.
  number.numImage.assign(images.begin(), images.begin() + 3);
  number.numSprite.assign(sprites.begin(), sprites.end());
  for (const Ref<Image>& each : number.numImage) each->node().SetSize({10, 10});
  number.interval = 2;

  number.SetValue(7);
  EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, true));
  number.SetValue(120);
  EXPECT_THAT(Shown(), testing::ElementsAre(true, true, true, true));
  EXPECT_EQ(images[1]->sprite, sprites[2]);

  for (const Ref<Image>& each : number.numImage) each->node().SetSize({10, 10});
  // Images 10 wide with a gap of 2 stand 12 apart. From a left edge at 0 their centres are 5, 17
  // and 29; centred, the whole width of 34 runs from -17 to 17, which gives -12, 0 and 12.
  number.numAlignmnet = NumAlignmnet::Left;
  number.SetPos(120);
  EXPECT_THAT(Places(3), testing::ElementsAre(5, 17, 29));  // the first digit's left edge at 0
  number.numAlignmnet = NumAlignmnet::Mid;
  number.SetPos(120);
  EXPECT_THAT(Places(3), testing::ElementsAre(-12, 0, 12));
}

TEST(Arc, RunsFromTheStartToTheEndOnACircle) {
  const Vec3 start{0, 0, 0};
  const Vec3 end{100, 0, 0};
  // With two points there is nothing between the ends, so the result is the start and the end
  // themselves.
  EXPECT_THAT(MyTool::GetCurve(start, end, 0.5f, 2, true), testing::ElementsAre(start, end));

  const std::vector<Vec3> arc = MyTool::GetCurve(start, end, 0.5f, 10, true);
  ASSERT_EQ(arc.size(), 10u);
  // The factor 0.5 times the chord of 100 puts the centre 50 below the chord's middle at x = 50.
  // Both ends are then about 70.7 from it, and every point must keep that distance.
  const Vec3 centre{50, -50, 0};  // half the chord below its middle, on the clockwise side
  for (const Vec3& point : arc) EXPECT_NEAR(glm::length(point - centre), glm::length(start - centre), 0.01f);
  EXPECT_GT(arc[5].y, 0);  // the arc bulges away from the centre
  // With the last argument false the centre lies on the other side and the same point falls below
  // the chord.
  EXPECT_LT(MyTool::GetCurve(start, end, 0.5f, 10, false)[5].y, 0);
}

// The map in the card scene.

class LevelMap : public JourneyTest {
 protected:
  // Only ever unlocks and never locks again, so within one test the levels passed in must rise.
  void UnlockUpTo(int level) {
    for (int each = 1; each <= level; ++each) DataManager::SetStageStatus(each, false);
  }

  void OpenMap() {
    Do("map");
    Wait(3);
  }

  // Looks the instance up on each call, because the tests go home and open the map again in
  // between. It needs an open map, as the pointer is dereferenced unchecked.
  LevelButtonManager& Map() { return *LevelButtonManager::instance; }

  std::vector<int> Blocks() {
    std::vector<int> blocks;
    for (const Ref<MapSliced>& slice : Map().mapSliced) blocks.push_back(slice->index);
    return blocks;
  }

  // Counts the buttons on show whose level is higher than the given one. Passing false leaves the
  // hidden buttons out of the search.
  int ShownLevels(int above) {
    int count = 0;
    for (const LevelButton* button : Map().node().GetAllInChildren<LevelButton>(false)) {
      if (button->index > above) ++count;
    }
    return count;
  }
};

TEST_F(LevelMap, CentresOnTheHighestUnlockedLevelAndHidesLevelsOutsideTheFiveHundred) {
  struct Case {
    int unlocked;
    int nowLevel;
  };
  const Case cases[] = {{1, 1}, {47, 48}, {500, 500}};  // each unlocks more than the one before
  BootToHome();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.unlocked);
    UnlockUpTo(each.unlocked);
    OpenMap();
    EXPECT_EQ(Map().nowLevel, each.nowLevel);
    EXPECT_EQ(ShownLevels(LevelButtonManager::levelCount), 0);
    for (const Ref<MapSliced>& slice : Map().mapSliced) {
      // A negative index marks a slice that lies before the map's first levels, so not one of its
      // buttons may show.
      if (slice->index >= 0) continue;
      for (const Ref<LevelButton>& button : slice->levelButton) EXPECT_FALSE(button->node().IsActive());
    }
    Do("home");
    Wait(1);
  }
  // The last block is the tenth, and level 500 itself is shown.
  Do("map");
  Wait(3);
  EXPECT_EQ(Blocks(), (std::vector<int>{10, 10, 10}));
  const std::vector<LevelButton*> shown = Map().node().GetAllInChildren<LevelButton>(false);
  EXPECT_TRUE(std::ranges::any_of(shown, [](const LevelButton* each) { return each->index == 500; }));
}

// Wherever the player stands, the map opens on the current level, and no box stands on a level's button.
TEST_F(LevelMap, OpensWithTheCurrentLevelInTheMiddleAndItsBoxesBesideThePath) {
  // The middle of the screen's height, in the coordinates of the map command, where y grows
  // downwards.
  constexpr float kMiddle = 640;
  BootToHome();
  OpenMap();
  for (const LevelBox* box : Map().node().GetAllInChildren<LevelBox>(true)) {
    // A stored 1 marks the box as opened. Without it, unlocking more levels would bring up the
    // chooser, which covers the map.
    Prefs::SetInt(box->Key(), 1);  // no chooser in front of the map
  }
  Do("home");
  Wait(1);
  // Each unlocks more than the one before: within the slices, at their joins and at both ends of the map.
  const int unlocked[] = {1, 5, 16, 17, 32, 33, 47, 250, 500};
  for (const int level : unlocked) {
    SCOPED_TRACE(level);
    UnlockUpTo(level);
    OpenMap();
    const Json map = Do("map");
    const Json* current = nullptr;
    // Finds the button of the level that the map itself calls current. If that button is not on
    // show, the assertion after the loop ends the test with the list of levels.
    for (const Json& each : map.at("levels")) {
      if (each.at("level") == map.at("now")) current = &each;
    }
    ASSERT_NE(current, nullptr) << map.at("levels");
    const float y = current->at("at")[1].get<float>();
    if (level == 1) {
      EXPECT_GT(y, kMiddle);  // the map's bottom end holds it lower
    } else if (level == 500) {
      // Level 500 is the map's top end: the content cannot scroll further to bring it down to the
      // middle, so it stands higher on the screen.
      EXPECT_LT(y, kMiddle);
    } else {
      EXPECT_NEAR(y, kMiddle, 1);
    }
    // The marker's button is drawn last in its slice, so that no button above covers the marker.
    const Node& marker = *Map().mapSliced[0]->light;
    const Node& slice = *marker.Parent()->Parent();
    EXPECT_EQ(&slice.Child(slice.ChildCount() - 1), marker.Parent());

    const Node& content = Map().node();
    // Boxes and buttons can sit on different slices, so their positions are turned into the
    // content's own space before they are compared.
    const auto place = [&content](const Component& each) {
      return Vec2(content.ToLocal(each.node().Position()));
    };
    for (const LevelBox* box : content.GetAllInChildren<LevelBox>(false)) {
      for (const LevelButton* button : content.GetAllInChildren<LevelButton>(false)) {
        const float apart = glm::distance(place(*box), place(*button));
        // Half of both heights together is the distance at which two round shapes touch. A box 60
        // high and a button 40 high would need more than 50 between their centres.
        const float clear = (box->node().Size().y + button->node().Size().y) / 2;
        EXPECT_GT(apart, clear) << "box " << box->index << ", level " << button->index;
      }
    }
    Do("home");
    Wait(1);
  }
}

TEST_F(LevelMap, RecyclesASliceOnlyBeyondHalfTheMiddleSlice) {
  BootToHome();
  UnlockUpTo(240);
  OpenMap();
  LevelButtonManager& map = Map();
  // The slices change places only when the content has moved 0.52 of the middle slice's height
  // from posY. For a slice 1000 high that is 520.
  const float reach = 0.52f * map.midMap->node().Size().y;
  const Ref<MapSliced> middle = map.midMap;

  Node& content = map.node();
  // Stops 0.05 short of the threshold, where the middle slice has to stay. The test sets the
  // position and calls OnMove itself, in place of a drag.
  content.SetLocalPosition({0, map.posY + reach - 0.05f, 0});
  map.OnMove();
  EXPECT_EQ(map.midMap, middle);

  content.SetLocalPosition({0, map.posY + reach + 1, 0});
  map.OnMove();
  EXPECT_EQ(map.topMap, middle);  // the old middle went up a place, a slice came in below

  // Far past the end of the map, OnMove has to bring the content back to topPos exactly.
  content.SetLocalPosition({0, map.topPos + 500, 0});
  map.OnMove();
  EXPECT_FLOAT_EQ(content.LocalPosition().y, map.topPos);
}

TEST_F(LevelMap, TwoOpenableBoxesOpenOneChooserAndEachPaysOnce) {
  BootToHome();
  // Level 28 makes both boxes openable, since each needs the level after its own. The box of 42
  // stays shut and its stored value stays 0.
  UnlockUpTo(28);  // past the boxes of levels 12 and 27
  const int coins = DataManager::GetGoldCount();
  const int jokers = DataManager::GetToolCount(0);
  const int wands = DataManager::GetToolCount(1);
  OpenMap();
  ASSERT_EQ(Panels(), Names{"BoxBonus"});

  TapOn("BoxBonus/Body/Boxes/Box2");
  // The wait covers the rewards of both boxes, which follow from one choice. Together they pay 20
  // + 30 coins, one of tool 0 and one of tool 1, and the checks are exact so that a double payment
  // shows.
  Wait(14);
  EXPECT_EQ(Prefs::GetInt("Box12"), 1);
  EXPECT_EQ(Prefs::GetInt("Box27"), 1);
  EXPECT_EQ(Prefs::GetInt("Box42"), 0);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 20 + 30);
  EXPECT_EQ(DataManager::GetToolCount(0), jokers + 1);
  EXPECT_EQ(DataManager::GetToolCount(1), wands + 1);
  EXPECT_TRUE(Panels().empty());
  const Json boxes = Do("map").at("boxes");
  EXPECT_TRUE(std::ranges::any_of(boxes, [](const Json& box) {
    return box.at("index") == 27 && box.at("opened");
  })) << boxes;

  // Opened boxes stay opened, and a second visit opens nothing.
  Do("home");
  Wait(1);
  OpenMap();
  EXPECT_TRUE(Panels().empty());
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 50);
}

TEST_F(LevelMap, ABoxWaitsForTheLevelAfterIt) {
  BootToHome();
  // Level 12 alone is not enough for the box of 12, which opens with 13. No chooser comes up and
  // every box on show keeps its first sprite, the closed one.
  UnlockUpTo(12);
  OpenMap();
  EXPECT_TRUE(Panels().empty());
  for (const LevelBox* box : Map().node().GetAllInChildren<LevelBox>(false)) {
    EXPECT_EQ(box->image->sprite, box->sprite[0]) << box->index;
  }
}

TEST_F(LevelMap, TheCrossPromotionCountsEntriesAndARetryReopensThePreLevelPanel) {
  BootToHome();
  DataManager::showDownloadAdRate = 3;
  OpenMap();
  EXPECT_EQ(LevelButtonManager::enterLevelSceneCount, 1);

  // The flag asks Next to open the panel of the current stage, and Next clears it, so that a later
  // call does not open the panel again.
  LevelButtonManager::isRetry = true;
  DataManager::stage = 1;
  Map().Next();
  EXPECT_EQ(Panels(), Names{"Level"});
  EXPECT_FALSE(LevelButtonManager::isRetry);

  LevelButtonManager::isSale = true;
  PanelManager::instance->ExitPanel();
  Wait(1);
  Map().Next();  // the sale's panel is another's, and is logged as missing
  // The flag is cleared even though no panel came of it, so the sale is not tried again on the
  // next call.
  EXPECT_FALSE(LevelButtonManager::isSale);
}

}  // namespace
}  // namespace tavik
