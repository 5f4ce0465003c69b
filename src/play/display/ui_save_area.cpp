#include "play/display/ui_save_area.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tavik {

void UI_SaveArea::Initialize() {
  Node& panel = node();
  ani.Kill();
  panel.SetActive(false);
  panel.SetLocalPosition({kHiddenX, panel.LocalPosition().y, 0});
  ani = TweenLocalMoveX(panel, kShownX, kSlideTime)
            .Ease(Ease::InOutQuad)
            .OnStart([&panel] { panel.SetActive(true); })
            .OnComplete([&panel] { panel.SetActive(true); })
            .Hold();
}

void UI_PlaySceneAni::OnCreate() {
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
