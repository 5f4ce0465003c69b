#pragma once

#include <array>

#include "core/panels/panel_base.h"

namespace tavik {

/// The older language chooser: a tick on one of twelve flags, stored when Done is pressed.
class PanelLanguage : public PanelBase {
 public:
  std::array<Ref<Node>, 12> mark;  ///< In the flag order.
  int languageIndex = 0;           ///< The flag last chosen here, or the stored language's.

  void OnEnter() override;
  void ShowLanguage();
  void Change(int x);
  void Done();
  void Exit();
};

}  // namespace tavik
