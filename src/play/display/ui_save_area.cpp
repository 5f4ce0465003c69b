/*
 * Puts the panel back at its hidden place and prepares the slide, which waits until it is played.
 */
#include "play/display/ui_save_area.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tavik {

void UI_SaveArea::Initialize() {
  Node& panel = node();
  // A slide left from an earlier level must not move the panel again.
  ani.Kill();
  panel.SetActive(false);
  panel.SetLocalPosition({kHiddenX, panel.LocalPosition().y, 0});
  ani = TweenLocalMoveX(panel, kShownX, kSlideTime)
            .Ease(Ease::InOutQuad)
            .OnStart([&panel] { panel.SetActive(true); })
            .OnComplete([&panel] { panel.SetActive(true); })
            .Hold();
}

}  // namespace tavik
