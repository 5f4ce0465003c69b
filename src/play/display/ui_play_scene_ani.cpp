/*
 * Hides both bars on enable, then slides them in from 300 units beyond their resting heights.
 */
#include "play/display/ui_play_scene_ani.h"

#include "engine/tween/tweens.h"

namespace tavik {

void UI_PlaySceneAni::OnCreate() {
  // Taken once at creation, since a later enable may find the bars in the middle of a slide.
  topY = top->LocalPosition().y;
  bottomY = bottom->LocalPosition().y;
}

void UI_PlaySceneAni::OnEnable() {
  top->SetActive(false);
  bottom->SetActive(false);
  Invoke(kShowDelay, [this] { SlideIn(); });
}

void UI_PlaySceneAni::SlideIn() {
  top->SetActive(true);
  bottom->SetActive(true);
  top->SetLocalPosition(top->LocalPosition().x, topY + kSlideDistance);
  bottom->SetLocalPosition(bottom->LocalPosition().x, bottomY - kSlideDistance);
  TweenLocalMoveY(*top, topY, kSlideTime).Ease(Ease::OutQuad).Delay(kSlideDelay);
  TweenLocalMoveY(*bottom, bottomY, kSlideTime).Ease(Ease::OutQuad).Delay(kSlideDelay);
}

}  // namespace tavik
