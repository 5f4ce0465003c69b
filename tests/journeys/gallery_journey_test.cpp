#include <gmock/gmock.h>

#include <string>

#include "core/player/player_data.h"
#include "decor/tutorial/tutorial_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class GalleryJourney : public JourneyTest {};

// The gallery draws whatever the catalog names, so each name must open.
TEST_F(GalleryJourney, EveryPopupAndPanelInTheCatalogOpens) {
  BootToHome();
  const Json catalog = Do("catalog");
  EXPECT_FALSE(catalog.at("popups").empty());
  EXPECT_GT(catalog.at("themes").get<int>(), 0);
  EXPECT_GT(catalog.at("skins").get<int>(), 0);
  EXPECT_FALSE(catalog.at("rooms").empty());
  for (const Json& name : catalog.at("popups")) {
    Do("home");
    Wait(0.3);
    Do("popup " + name.get<std::string>());
    Wait(0.5);
    EXPECT_THAT(OpenPopups(), testing::Contains(name.get<std::string>()));
  }

  Do("level 2");
  Wait(3);
  const Json panels = Do("catalog").at("panels");
  EXPECT_FALSE(panels.empty());
  for (const Json& name : panels) {
    Do("level 2");
    Wait(2.5);
    Do("panel " + name.get<std::string>());
    Wait(0.5);
    EXPECT_FALSE(Do("state").at("panels").empty()) << name;
  }
}

// A first launch queues the home's tutorial before its overlay has ever shown. The queue outlives scenes, and
// its steps point into the home: once the home is gone they must be gone too, or the next scene's frames
// call into freed memory (the gallery's driver died of it, now and then, between the home and a level).
TEST_F(GalleryJourney, LeavingTheHomeBeforeItsTutorialTakesTheTutorialAlong) {
  BootToStory();
  const TutorialManager& tutorial = TutorialManager::Instance();
  ASSERT_TRUE(tutorial.currentTask) << "the first launch queues the tutorial";

  for (const std::string away : {"level 2", "home", "map"}) {
    Do(away);
    Wait(2.5);
    if (away == "home") continue;  // which queues it again, for its own scene
    EXPECT_FALSE(tutorial.currentTask) << away;
    EXPECT_TRUE(tutorial.taskQueue.empty()) << away;
  }
}

TEST_F(GalleryJourney, APlayerPatchOutlivesTheRoomThatWasLoaded) {
  BootToHome();
  Do(R"(player {"homeDesignData": {"currentRoomId": 1, "unlockedRoomData": [{"roomId": 1, "enterTimeCount": 3,)"
     R"( "boughtItemData": [{"id": "flowers", "variantIndex": 1, "variantUnlockedBits": 3}]}]}})");
  Do("home");
  Wait(2);

  const UnlockedRoomData* room = PlayerData::current.homeDesignData.GetUnlockedRoomData(1);
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->boughtItemData.size(), 1u);
  EXPECT_EQ(room->boughtItemData[0].id, "flowers");
  EXPECT_EQ(room->boughtItemData[0].variantIndex, 1);

  EXPECT_FALSE(Execute("player [1, 2]").at("ok"));
  EXPECT_FALSE(Execute("player {not json").at("ok"));
}

}  // namespace
}  // namespace tavik
