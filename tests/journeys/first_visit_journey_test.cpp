// A first launch: the story, the six steps of the first tutorial, and the way to the first level.

#include <gmock/gmock.h>

#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::HasSubstr;

class FirstVisit : public JourneyTest {
 protected:
  /// Taps through every line of the run on screen.
  void TellStory(int lines) {
    for (int i = 0; i < lines; ++i) {
      Wait(i == 0 ? 2.5 : 1);
      TapOn("Dialogue/Panel/Sheet");  // the line completes
      TapOn("Dialogue/Panel/Sheet");  // the next one
    }
    Wait(1.2);
  }

  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (target.at("path").get<std::string>().ends_with(pathEnd)) return true;
    }
    return false;
  }

  /// The hint on screen, and the one thing that a tap reaches besides the dimmed sheet.
  void Step(const std::string& hint) {
    Wait(1);
    EXPECT_TRUE(Shows(hint)) << hint;
    EXPECT_TRUE(CanTap("Tutorial/Trigger")) << hint;
    EXPECT_FALSE(CanTap("Hud/Settings")) << hint;
    TapOn("Tutorial/Trigger");
  }

  /// The opening lines and the first tutorial as far as `steps`.
  void Follow(int steps) {
    TellStory(4);
    const char* hints[] = {"Tap the flowers", "Fresh flowers cost", "Pick the look", "Tap the tick"};
    for (int i = 0; i < std::min(steps, 4); ++i) Step(hints[i]);
    if (steps < 5) return;
    Wait(1);
    TellStory(1);  // the flowers' own line
    Wait(0.5);
    EXPECT_TRUE(Shows("Win levels to earn more flowers"));
    TapOn("Tutorial/Blocking");
    if (steps < 6) return;
    Step("Let us play a level");
  }
};

TEST_F(FirstVisit, TheStoryAndTheSixStepsLeadToTheFirstLevel) {
  BootToStory();
  Wait(2.5);
  EXPECT_TRUE(Shows("Grandpa Otto"));
  EXPECT_FALSE(CanTap("Hud/Play"));  // the story holds the screen

  Follow(6);
  Wait(1);
  const Json player = Do("state")["player"];
  EXPECT_EQ(player["flowerCount"], 0);
  EXPECT_EQ(player["homeDesignData"]["unlockedRoomData"][0]["boughtItemData"][0]["id"], "flowers");
  EXPECT_FALSE(CanTap("Tutorial/Trigger"));
  EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});  // the way to level 1

  const Names reports = Reports();
  for (const char* step :
       {"Room1_Start_Tut_1", "Room1_Start_Tut_4", "Room1_Start_Tut_6", "Finish_Tutorial_Story"})
    EXPECT_THAT(reports, testing::Contains(HasSubstr(step))) << step;
}

TEST_F(FirstVisit, SkippingTheStoryStillStartsTheTutorial) {
  BootToStory();
  Wait(3);
  TapOn("Dialogue/Panel/Top/Skip");
  Wait(1.5);
  EXPECT_TRUE(Shows("Tap the flowers"));
}

/// Quits after this many steps of the first tutorial.
class QuitDuringTheTutorial : public FirstVisit, public testing::WithParamInterface<int> {};

TEST_P(QuitDuringTheTutorial, NeverLeavesThePlayerStuck) {
  BootToStory();
  Follow(GetParam());
  BootToStory();  // the app starts again
  Wait(1);
  if (GetParam() < 4) {
    // Nothing was bought, so this is still the first visit: its story and tutorial run again, whole.
    Follow(6);
    Wait(1);
    EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
    Back();
    Wait(0.5);
  }
  EXPECT_FALSE(CanTap("Tutorial/Trigger"));
  EXPECT_FALSE(CanTap("Dialogue/Panel/Sheet"));
  EXPECT_EQ(Do("state")["player"]["homeDesignData"]["unlockedRoomData"][0]["boughtItemData"][0]["id"],
            "flowers");
  TapOn("items/curtains/icon");  // and the room goes on
  EXPECT_TRUE(Shows("Curtains"));
}

// The story queues the tutorial's steps before its overlay has ever shown; a level started then must take
// them away with the home, or the next frame asks a controller that is gone.
TEST_F(FirstVisit, ALevelStartedBeforeTheTutorialShowsTakesItsStepsAway) {
  BootToStory();
  ASSERT_TRUE(TutorialManager::Instance().currentTask);
  Do("level 1");
  Wait(2);
  EXPECT_FALSE(TutorialManager::Instance().currentTask);
  EXPECT_THAT(TutorialManager::Instance().taskQueue, testing::IsEmpty());
  Do("home");
  Wait(3);
  EXPECT_EQ(Do("state")["scene"], "HomeDesignScene");
}

INSTANTIATE_TEST_SUITE_P(Steps, QuitDuringTheTutorial, testing::Range(0, 7));

}  // namespace
}  // namespace tavik
