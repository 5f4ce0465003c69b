/*
 * Drives the shell around the game: the title, the curtain between scenes, popups, toasts, the
 * blur and panels. Each test boots afresh, acts through taps, driver commands or the managers
 * themselves, and waits for chosen moments in an animation or a delay. What happened is then read
 * from the log that callbacks write to, from the reports, or from the lists of open popups and
 * panels. The waits belong to the checks: many fall just before or just after a lock or a delay
 * ends.
 */
#include <gmock/gmock.h>

#include "core/core_signals.h"
#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/popups/background_effects.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "levelflow/older/main_screen.h"
#include "scenes/kit/kit.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using enum CurrentPopupBehaviour;
using testing::Contains;
using testing::HasSubstr;

class Framework : public JourneyTest {
 protected:
  // By default the new dialog closes the one on top. The Ref returned turns false once its popup
  // is destroyed, which the tests use to see that it is gone.
  Ref<PopupNoti> OpenDialog(CurrentPopupBehaviour behaviour = Close, float delay = 0) {
    return PopupSystem::GetOpenBuilder()
        .SetType(PopupType::PopupNoti)
        .SetCurrentPopupBehaviour(behaviour)
        .SetDelayTime(delay)
        .Open<PopupNoti>();
  }

  void TapOutside() {
    // A point near the left edge, beside the dialog's window; the wait lets the closing finish.
    Tap({20, 200});
    Wait(0.4);
  }

  PanelBase& AddPanel(const std::string& name) {
    Node& node = PanelManager::instance->node().AddChild(name);
    // Inactive from the start, so the panel shows only when the manager enters it, by the name
    // given here.
    node.SetActive(false);
    Button& close = Kit::AddCloseButton(Kit::AddWindow(node, name, {600, 600}).node);
    close.onClick.Connect([] { PanelManager::instance->ExitPanel(); });
    auto& panel = node.Add<PanelBase>();
    panel.button = {close.node()};
    return panel;
  }
};

TEST_F(Framework, TheTitleShowsTheVersionAndLeadsHome) {
  Boot();
  Wait(2.4);
  EXPECT_TRUE(Shows("Version 1."));
  EXPECT_THAT(Reports(), testing::IsSupersetOf({HasSubstr("clear_lv_0"), HasSubstr("Start_Loading")}));

  // The title still stood at 2.4 seconds; by 2.6 the home has replaced it.
  Wait(0.2);
  EXPECT_EQ(Do("state")["scene"], "HomeDesignScene");
  EXPECT_EQ(Do("state")["player"]["tempData"]["totalSession"], 1);
  // Reading the reports empties them, so this exact list holds just those sent since the read
  // above.
  EXPECT_THAT(Reports(),
              testing::ElementsAre(HasSubstr("Finish_Loading"), HasSubstr("Start_Tutorial_Story")));
}

TEST_F(Framework, TheCurtainRunsOneActionInEachScene) {
  BootToHome();
  const Action noteScene = [this] { log.push_back(World::Get().SceneName()); };
  // The same action is passed twice: the first runs in the scene being left, the second in the one
  // entered, so the log names both scenes in order.
  LoadSceneUtility::LoadScene("Game", noteScene, noteScene);
  Wait(0.7);
  EXPECT_EQ(log, Names{"HomeDesignScene"});
  Wait(0.5);
  EXPECT_EQ(log, (Names{"HomeDesignScene", "Game"}));
  // The second action ran behind the closed curtain, which parts after it.
  EXPECT_TRUE(LoadSceneManager::instance->loadingScreenController->node().IsActive());
  Wait(0.5);
  EXPECT_FALSE(LoadSceneManager::instance->loadingScreenController->node().IsActive());
}

TEST_F(Framework, PopupsStackHideAndCloseByTapsAndTheBackKey) {
  BootToHome();
  const auto replaced = OpenDialog();
  const auto lower = OpenDialog();
  lower->SetUp(nullptr, "Lower", "Text", "Yes", "No", Note("next"), Note("back"));
  Tap({20, 200});  // It is still popping in.
  Wait(0.4);
  EXPECT_FALSE(replaced);
  // The second tap on Next logs nothing, while both taps on Back do. None of the four closes the
  // dialog.
  for (const char* button : {"Next", "Next", "Back", "Back"}) TapOn(button);
  EXPECT_EQ(log, (Names{"next", "back", "back"}));

  OpenDialog(HideTemporary, 0.5f);
  // At 0.3 of the 0.5 seconds the lower dialog is hidden already but the new one has not come, so
  // a tap outside closes neither.
  Wait(0.3);
  EXPECT_FALSE(Shows("Lower"));
  TapOutside();
  EXPECT_EQ(OpenPopups().size(), 2u);
  Wait(0.3);
  // About a second has passed and the delayed dialog is up. Now the tap closes it, and the hidden
  // one returns.
  TapOutside();
  EXPECT_TRUE(Shows("Lower"));

  Back();
  Wait(0.4);
  EXPECT_EQ(OpenPopups(), Names{});
  EXPECT_FALSE(PopupSystem::Instance().bgEffect->IsActive());
  EXPECT_EQ(PopupSystem::Instance().rootTransform->ChildCount(), 1);
}

TEST_F(Framework, ADelayedPopupThatWasClosedNeverShows) {
  BootToHome();
  const auto dialog = OpenDialog(Close, 1);
  PopupSystem::Instance().CloseAllPopups();
  // Twice the delay, so a timer that had outlived its popup would have fired by now.
  Wait(2);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(PopupSystem::Instance().bgEffect->IsActive());
}

TEST_F(Framework, AToastClosesItselfAndNotThePopupAboveIt) {
  BootToHome();
  // The toast's time runs out under the dialog, whether it is left showing or hidden, and it must
  // remove itself and not the popup on top.
  for (const CurrentPopupBehaviour behaviour : {KeepShowing, HideTemporary}) {
    ShowToast("Hello");
    Wait(1);
    EXPECT_TRUE(Shows("Hello"));
    OpenDialog(behaviour);
    Wait(2);
    EXPECT_EQ(OpenPopups(), Names{"PopupNoti"});
    TapOutside();
    EXPECT_EQ(OpenPopups(), Names{});
  }
}

TEST_F(Framework, TheBlurSoftensTheSceneAndGivesItBack) {
  BootToHome();
  Time::scale = 0;  // The home moves (its lock icons bob), so its pictures are compared at one moment.
  // Sums the squared steps in red between neighbouring pixels; a blur makes the steps small. A
  // step can reach 255 * 255 = 65025, and some 33,000 of those would overflow an int, hence the
  // long long.
  const auto contrast = [this] {
    const Picture picture = Capture();
    long long sum = 0;
    for (std::size_t i = 1; i < picture.pixels.size(); ++i) {
      const int step = picture.pixels[i].r - picture.pixels[i - 1].r;
      sum += step * step;
    }
    return sum;
  };
  const long long sharp = contrast();

  Node& node = *PopupSystem::Instance().addOnTransform;
  auto& blur = node.Add<PopupBlurEffect>();
  blur.image = Kit::AddBox(node, "Blur", {}, kScreenSize).Add<RawImage>();
  blur.SetActive(true);
  RunFrames(1);
  // Above zero rules out a blank picture, which would otherwise pass as a very soft one.
  EXPECT_THAT(contrast(), testing::AllOf(testing::Gt(0), testing::Lt(sharp / 4)));

  blur.SetActive(false);
  EXPECT_EQ(contrast(), sharp);
}

TEST_F(Framework, PanelsLockPauseAndHoldTheBoard) {
  BootToHome();
  World::Get().LoadSceneNow("Game");
  World::Get().Find("/Scene/MainScene/Title")->Get<UI_MainSceneAni>()->autoPress =
      false;  // it would open a level
  PanelManager& panels = *PanelManager::instance;
  CoreSignals::boardCanTouch.Connect(&panels, [this](bool can) { log.push_back(can ? "free" : "held"); });
  PanelBase& lower = AddPanel("DailyTask");
  AddPanel("Achievement");

  Do("panel DailyTask");
  Wait(1.2);
  TapOn("DailyTask/Window/Close");
  EXPECT_EQ(log, Names{});

  SolitaireSceneManager::instance->nowScene = SceneType::Play;
  panels.EnterPanel("DailyTask");
  Wait(0.3);
  // Comes 0.3 seconds after the first panel, while the manager is still locked, so it is dropped:
  // the same call is accepted 0.3 seconds later.
  panels.EnterPanel(PanelType::Achievement);
  EXPECT_EQ(Do("state")["panels"], Names{"DailyTask"});
  Wait(0.3);
  panels.EnterPanel(PanelType::Achievement);
  Wait(1.2);
  EXPECT_FALSE(lower.node().IsActive());
  TapOn("Achievement/Window/Close");
  Wait(0.2);
  TapOn("DailyTask/Window/Close");
  // Each panel accepted during play holds the board once, and a single release follows for the
  // two. The dropped request left no entry, nor did the panel opened before the scene was Play.
  EXPECT_EQ(log, (Names{"held", "held", "free"}));
  EXPECT_EQ(panels.GetPanelType("nonsense"), PanelType::Pass);

  Do("panel DailyTask");
  // Changing the scene closes the panel that was left open.
  SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Feed);
  EXPECT_EQ(Do("state")["panels"], Names{});
  EXPECT_EQ(Do("state")["group"], "Feed");
}

}  // namespace
}  // namespace tavik
