// The popup builder's options and the framework's smaller switches, as the running game has them.

#include "core/popups/background_effects.h"
#include "core/popups/blocking_image.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "engine/ui/canvas_group.h"
#include "scenes/kit/kit.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class PopupOptions : public JourneyTest {
 protected:
  // KeepShowing leaves the popup underneath open, which lets the tests stack two dialogs.
  Ref<PopupNoti> OpenDialog(bool backgroundEffect = true) {
    return PopupSystem::GetOpenBuilder()
        .SetType(PopupType::PopupNoti)
        .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
        .SetBackgroundEffectEnabled(backgroundEffect)
        .Open<PopupNoti>();
  }

  bool Dark() { return PopupSystem::Instance().bgEffect->IsActive(); }

  // The point lies beside the dialog, on the back blocker. The wait covers the closing animation.
  void TapOutside() {
    Tap({20, 200});
    Wait(0.4);
  }
};

TEST_F(PopupOptions, APopupWithoutBackgroundEffectSwitchesItOffUntilItCloses) {
  BootToHome();
  OpenDialog();
  Wait(0.4);
  EXPECT_TRUE(Dark());
  // The top popup decides about the background, so it clears although the dialog below asked for
  // it.
  OpenDialog(false);
  Wait(0.4);
  EXPECT_FALSE(Dark());

  TapOutside();
  EXPECT_EQ(OpenPopups().size(), 1u);
  EXPECT_TRUE(Dark());

  PopupSystem::Instance().ForceBackgroundEffectActive(false);
  // Switching off is checked after a wait, whereas switching on must show at once.
  Wait(0.4);
  EXPECT_FALSE(Dark());
  PopupSystem::Instance().ForceBackgroundEffectActive(true);
  EXPECT_TRUE(Dark());
}

TEST_F(PopupOptions, TheBackBlockerRunsTheGivenActionOrNothing) {
  BootToHome();
  int pressed = 0;
  PopupSystem::GetOpenBuilder()
      .SetType(PopupType::PopupNoti)
      .SetBackBlockerEvent([&pressed] { ++pressed; })
      .Open();
  Wait(0.4);
  TapOutside();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(OpenPopups(), Names{"PopupNoti"});

  PopupSystem::Instance().CloseAllPopupsImmediately();
  Wait(0.4);
  // Passing nullptr is not the same as leaving the event out: without it a tap outside closes the
  // dialog, as in the test above. Here neither the tap nor the back key does.
  PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoti).SetBackBlockerEvent(nullptr).Open();
  Wait(0.4);
  TapOutside();
  Back();
  Wait(0.4);
  EXPECT_EQ(OpenPopups(), Names{"PopupNoti"});
}

TEST_F(PopupOptions, AForcedCloseOfAToastStopsItsFadesAndLeavesItOpen) {
  BootToHome();
  ShowToast("Hello");
  // Gives the toast time to fade in, so that stopping its fades leaves it fully opaque.
  Wait(1);
  const auto& stack = PopupSystem::Instance().popupInfoStack;
  ASSERT_EQ(stack.size(), 1u);
  auto* toast = dynamic_cast<PopupLiteMessage*>(stack.back().instance.Get());
  ASSERT_TRUE(toast);

  toast->ForceClose();
  Wait(4);
  EXPECT_EQ(OpenPopups(), Names{"PopupLiteMessage"});
  EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 1);
}

TEST_F(PopupOptions, TheBlurSwitchesAtOnceEitherWay) {
  BootToHome();
  Node& node = *PopupSystem::Instance().addOnTransform;
  auto& blur = node.Add<PopupBlurEffect>();
  blur.image = Kit::AddBox(node, "Blur", {}, kScreenSize).Add<RawImage>();
  blur.SetActiveImmediately(true);
  EXPECT_TRUE(blur.IsActive());
  // No frame runs between the call and the check, so a fade would still be under way here.
  blur.SetActiveImmediately(false);
  EXPECT_FALSE(blur.IsActive());
}

TEST_F(PopupOptions, APopupWithoutItsOwnAnimationsClosesAtOnce) {
  BootToHome();
  PopupSystem& popups = PopupSystem::Instance();
  // Replaces the table's builder for this type with a bare popup that has no animations to play.
  popups.popupTable[PopupType::PopupGiveup] = [](Node& node) {
    node.Add<CanvasGroup>();
    node.Add<PopupBase>().canClose = true;
  };
  const Ref<PopupBase> plain = popups.GetOpenBuilder().SetType(PopupType::PopupGiveup).Open();
  ASSERT_TRUE(plain);
  popups.ClosePopup();
  // One frame is enough, as there is no closing animation to wait for. The Ref turns false once
  // its popup is destroyed.
  RunFrames(1);
  EXPECT_FALSE(plain);
  EXPECT_FALSE(popups.IsShowingPopup());
  // The blocker must go with the last popup, or it would keep catching taps meant for the screen
  // below.
  EXPECT_FALSE(popups.backBlocker->node().IsActive());
}

}  // namespace
}  // namespace tavik
