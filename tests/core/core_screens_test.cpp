// The pieces of the core as the running game shows them.

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/loading/load_scene.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "core/ui/invert_mask_image.h"
#include "engine/base/date_time.h"
#include "engine/ui/mask.h"
#include "levelflow/boosters/booster_panels.h"
#include "scenes/kit/kit.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

// Runs the booted game and checks single pieces of it by their state, their texts and their
// pixels.
class CoreScreens : public JourneyTest {
 protected:
  /// Draws the frame; with TAVIK_SHOT_DIR set, the picture is also kept there to be looked at.
  void Shoot(const std::string& name) {
    const std::filesystem::path shot = Folder() / (name + ".png");
    EXPECT_TRUE(Do("shot " + shot.string())["ok"]);
    if (const char* keep = std::getenv("TAVIK_SHOT_DIR")) {
      // The folder must exist already, since copy_file throws otherwise. Picture names are shared
      // by all the tests here, so a repeated name would replace the earlier picture.
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
};

TEST_F(CoreScreens, AClockSetBackShowsTheCheatToastAndLeavesOneLife) {
  BootToHome();
  Stamina& lives = PlayerData::current.stamina;
  lives.count = 2;
  // A life last added ten hours from now can only mean that the clock went back since.
  lives.lastTimeAdded = DateTime::UtcNow().AddHours(10).ToString();

  // Called for its side effect: it cuts the count from 2 to 1 and raises the toast.
  lives.GetRemainingTime();
  EXPECT_EQ(lives.count, 1);
  Wait(0.5);
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupLiteMessage"));
  EXPECT_TRUE(Shows("Cheat Detected!"));

  // Asking again must leave no toast standing once three seconds have passed.
  lives.GetRemainingTime();
  Wait(3);
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(CoreScreens, TheToolUnlockButtonOpensItsPanelForTheMagicWand) {
  BootToHome();
  LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, nullptr, nullptr);
  // The load is caught after 0.6 seconds, while the curtain is still to be seen; the further 1.4
  // let it finish.
  Wait(0.6);
  Shoot("curtain");
  Wait(1.4);
  ASSERT_TRUE(PanelManager::instance);

  // Set to another tool first, so that the 1 expected below must come from the unlocking.
  PanelToolUnLock::toolIndex = 0;
  // Compared with the count before, so the test does not depend on how many wands a first run has.
  const int wands = DataManager::GetToolCount(1);
  World::Get().FindComponent<DataManager>()->UnlockToolTest();
  Wait(1);
  EXPECT_THAT(Do("state")["panels"], ElementsAre("ToolUnLock"));
  EXPECT_EQ(PanelToolUnLock::toolIndex, 1);
  EXPECT_EQ(DataManager::GetToolCount(1), wands + 1) << "the panel gives the wand";
  const auto& panel = *PanelManager::instance->node().Find("ToolUnLock")->Get<PanelToolUnLock>();
  EXPECT_TRUE(panel.textGo[1]->IsActive());
  EXPECT_FALSE(panel.textGo[0]->IsActive());
}

// Three slots as the popup before a level shows them, drawn and tapped.
TEST_F(CoreScreens, BoosterSlotsShowTheirStatesAndTakeTaps) {
  BootToHome();
  Node& popups = *PopupSystem::Instance().rootTransform;
  const Kit::Window window = Kit::AddWindow(popups, "Level 23", {600, 560});
  // The taps below find the slots by this name in their path.
  window.node.name = "Boosters";
  Kit::AddImage(window.node, "Inset", "ui/inset", {0, -20}, {500, 190});

  std::vector<HeadStartBoosterView*> views;
  int taps = 0;
  // The slots stand 120 apart about the centre, at x = -180, -60, 60 and 180.
  for (int slot = 0; slot < 4; ++slot) {
    const Kit::BoosterSlot made = Kit::AddBoosterSlot(window.node, "Slot" + std::to_string(slot), 2 + slot,
                                                      {-180 + 120 * slot, -20}, 108);
    // The handler holds a reference to the local count, so the buttons must not be tapped after
    // this test's body ends.
    made.button.onClick.Connect([&] { ++taps; });
    views.push_back(&made.view);
  }
  // Slot 0 only gets a count, slot 1 is selected as well, slot 2 stays as it was made and slot 3
  // is disabled.
  views[0]->SetCount(2);
  views[1]->SetCount(1);
  views[1]->SetSelected(true);
  views[3]->Disable(Kit::DisabledMaterial());
  Wait(0.2);

  Shoot("booster_slots");

  // Only a counted slot and an untouched one are tapped, and both must reach their handlers.
  TapOn("Boosters/Slot0");
  TapOn("Boosters/Slot2");
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(Shows("2"));
}

// A sheet with a hole: what the mask covers shows the scene, the rest is the sheet's colour.
TEST_F(CoreScreens, AnInvertedMaskImageCutsAHoleInASheet) {
  BootToHome();
  Node& hole = Kit::AddBox(*PopupSystem::Instance().addOnTransform, "Hole", {0, 0}, {200, 200});
  hole.Add<Image>();
  hole.Add<Mask>(false);
  // The sheet is a child of the hole, which puts it under that node's mask; it fills the screen so
  // that red is expected everywhere else.
  Node& sheet = Kit::AddBox(hole, "Sheet", {0, 0}, kScreenSize);
  sheet.Add<InvertMaskImage>().color = Rgb(0xff0000);
  Wait(0.1);
  Shoot("hole");

  const Picture picture = Capture();
  const auto isRed = [&](int x, int y) {
    const Pixel pixel = picture.At(x, y);
    return pixel.r == 255 && pixel.g == 0 && pixel.b == 0;
  };
  // With the centre at pixel (360, 640), the hole spans x from 260 to 460 and y from 540 to 740.
  // The first two points lie outside it, the last two inside.
  EXPECT_TRUE(isRed(40, 1200));
  EXPECT_TRUE(isRed(360, 500));
  // Inside the hole, any colour but pure red will do, since the scene behind it may change.
  EXPECT_FALSE(isRed(360, 640));
  EXPECT_FALSE(isRed(440, 700));
}

TEST_F(CoreScreens, TheDialogAndTheToastShowTheirTexts) {
  BootToHome();
  const auto dialog = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoti).Open<PopupNoti>();
  dialog->SetUp(nullptr, "Leave the level?", "You will lose a life and the boosters you chose.", "Stay",
                "Leave", Note("stay"), [dialog] { dialog->Close(); });
  Wait(0.5);
  Shoot("dialog");
  TapOn("Back");
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());

  // Shown only once the dialog has gone, so the popup does not cover or share the toast's picture.
  ShowToast("Not enough coins!");
  Wait(0.5);
  Shoot("toast");
  EXPECT_TRUE(Shows("Not enough coins!"));
}

}  // namespace
}  // namespace tavik
