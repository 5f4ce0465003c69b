#pragma once

#include "core/panels/panel_base.h"

namespace tavik {

/// Asks for a rating. At level 54 it can only be left by rating.
class PanelRate : public PanelBase {
 public:
  Ref<Node> exitButton;

  void OnEnter() override;
  void Star1_4();
  void Star5();
  void Exit();
};

/// The older skin page: a window with nothing of its own to choose yet.
class PanelSkin : public PanelBase {
 public:
  void Exit();
};

}  // namespace tavik
