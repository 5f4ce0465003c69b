// A finished room: its closing lines, the celebration and the tutorial that leads to the next room.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "engine/render/camera.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

const std::vector<std::string> kLivingRoom = {"flowers", "curtains", "sofa",         "rug",      "lamp",
                                              "plant",   "picture",  "coffee_table", "armchair", "cat_bed"};

class RoomComplete : public JourneyTest {
 protected:
  /// Taps through the story's lines on screen, if any.
  void ListenToTheLines() {
    Node* story = World::Get().Find("/Canvas/Dialogue/Panel");
    for (int taps = 0; taps < 40; ++taps) {
      Wait(1);
      if (!story || !story->IsActive()) break;
      Tap({360, 600});
    }
  }

  void Buy(const std::string& id) {
    BuyItem(id);
    Wait(1.5);
  }

  /// The node's point lies inside the screen, out of reach of its rim.
  static void ExpectOnScreen(const std::string& path) {
    constexpr float kInset = 40;
    const Node* node = World::Get().Find(path);
    ASSERT_TRUE(node && node->IsActiveInHierarchy()) << path;
    const Vec2 at = Camera::Main()->WorldToScreen(node->Position());
    EXPECT_GT(at.x, kInset) << path;
    EXPECT_LT(at.x, kScreenSize.x - kInset) << path;
    EXPECT_GT(at.y, kInset) << path;
    EXPECT_LT(at.y, kScreenSize.y - kInset) << path;
  }

  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& target) { return target.at("path").get<std::string>().ends_with(pathEnd); });
  }
};

TEST_F(RoomComplete, CelebratesAndLeadsToTheRoomList) {
  BootToHome();
  PlayerData::current.flowerCount = 100;
  for (const std::string& id : kLivingRoom) {
    Buy(id);
    if (id != kLivingRoom.back()) ListenToTheLines();
  }
  Wait(1);
  EXPECT_TRUE(Shows("Well"));  // the cat bed's line, and then the room's closing lines
  ListenToTheLines();

  Wait(1);
  const Node& banner = *World::Get().Find("/Camera/Celebration/Banner");
  EXPECT_TRUE(banner.IsActive());
  EXPECT_FALSE(CanTap("Hud/Play"));  // the HUD stands aside
  Wait(20);
  EXPECT_FALSE(banner.IsActive());

  EXPECT_TRUE(Shows("The living room is done!"));
  TapOn("Tutorial/Trigger");
  Wait(1.2);
  EXPECT_TRUE(Shows("A new room is waiting"));
  EXPECT_TRUE(Shows("Living room"));        // the pager turns only at the tap
  ExpectOnScreen("/Canvas/Tutorial/Hand");  // the next room's page stands beside it, and the hand on it
  ExpectOnScreen("/Canvas/Tutorial/Trigger");
  TapOn("Tutorial/Trigger");
  Wait(3);
  EXPECT_TRUE(Shows("Kitchen"));  // the pager has turned to the next room
  EXPECT_TRUE(Shows("Tap Enter"));
  const Names reports = Reports();
  for (const char* step : {"Room1_End_Tut_1", "Room1_End_Tut_2", "Room1_End_Tut_3"})
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr(step))) << step;

  // In through the tutorial's last step, to the new room's gift.
  TapOn("Tutorial/Trigger");
  Wait(3);
  const Json player = Do("state")["player"];
  EXPECT_EQ(player["homeDesignData"]["currentRoomId"], 2);
  ASSERT_EQ(OpenPopups(), Names{"PopupNewRoomReward"});
  const int coins = player["cointCount"];
  TapOn("Window/Claim");
  Wait(1);
  EXPECT_EQ(Do("state")["player"]["cointCount"], coins + 2000);
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupReward"));
}

TEST_F(RoomComplete, LeadsOnEvenWhenTheFirstVisitsTutorialWasLeftBeforeItShowed) {
  BootToStory();  // the opening lines wait, and the first tutorial with them
  Json bought = Json::array();
  for (const std::string& id : kLivingRoom) {
    if (id != kLivingRoom.back())
      bought.push_back({{"id", id}, {"variantIndex", 0}, {"variantUnlockedBits", 1}});
  }
  Do("player " +
     Json{{"flowerCount", 20},
          {"homeDesignData",
           {{"currentRoomId", 1},
            {"unlockedRoomData", {{{"roomId", 1}, {"enterTimeCount", 3}, {"boughtItemData", bought}}}}}}}
         .dump());
  Do("home");  // the scene goes before its tutorial ever showed
  Wait(3);

  Buy(kLivingRoom.back());
  ListenToTheLines();
  Wait(1);
  ListenToTheLines();
  Wait(22);
  EXPECT_TRUE(Shows("The living room is done!"));
  EXPECT_TRUE(CanTap("Tutorial/Trigger"));
}

}  // namespace
}  // namespace tavik
