#pragma once

#include "core/panels/panel_base.h"
#include "core/popups/popup_animation.h"

namespace tavik {

/// Asks whether to leave the level. OK costs a life and goes home; Cancel goes back to the board.
class PanelQuitLevel : public PanelBase {
 public:
  // The buttons.
  void OK();
  void Cancel();
  void Exit();

 private:
  Routine Quit();
};

/// A quit confirmation that leaves without spending a life. No popup type opens it.
class PopupQuitLevel : public AnimatedPopup {
 public:
  void QuitLevel();
};

}  // namespace tavik
