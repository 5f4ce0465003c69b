/*
 * Helpers that set a start value and tween away from it, and the standard popup show and close
 * built on them.
 */
#include "core/popups/popup_animation.h"

namespace tavik {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kPopInTime = 0.25f;
constexpr float kShrinkTime = 0.1f;

}  // namespace

Tween PopupAnimationUtility::AnimateScale(Node& buttonTransform, Easing ease, float startScale,
                                          float targetScale, float duration, float delayTime, bool doKill) {
  if (doKill) KillTweens(buttonTransform);
  // Set at once, so the start scale is already visible during a delay.
  buttonTransform.SetLocalScale(startScale);
  return TweenScale(buttonTransform, targetScale, duration).Ease(std::move(ease)).Delay(delayTime);
}

Tween PopupAnimationUtility::AnimadeAlpha(CanvasGroup& canvasGroup, Easing ease, float sourceAlpha,
                                          float targetAlpha, float duration, float delayTime, bool doKill) {
  if (doKill) KillTweens(canvasGroup);
  canvasGroup.alpha = sourceAlpha;
  return TweenFade(canvasGroup, targetAlpha, duration).Ease(std::move(ease)).Delay(delayTime);
}

void AnimatedPopup::Show() {
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, kFadeTime);
  PopIn();
}

void AnimatedPopup::Close(bool forceDestroying) {
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 1, 0, kFadeTime);
  ShrinkAway(forceDestroying);
}

void AnimatedPopup::PopIn() {
  // The gate stays shut until the pop-in ends 0.25 seconds later, when OnShown decides whether to
  // open it.
  canClose = false;
  PopupAnimationUtility::AnimateScale(node(), Ease::OutBack, 0.25f, 1, kPopInTime).OnComplete([this] {
    OnShown();
  });
}

// The scale tween kills a pop-in that is still running on this node. The popup is destroyed or
// hidden when the 0.1 second shrink is over, so it outlives the call to Close.
void AnimatedPopup::ShrinkAway(bool forceDestroying) {
  PopupAnimationUtility::AnimateScale(node(), Ease::OutQuart, 1, 0.8f, kShrinkTime)
      .OnComplete([this, forceDestroying] { TerminateInternal(forceDestroying); });
}

}  // namespace tavik
