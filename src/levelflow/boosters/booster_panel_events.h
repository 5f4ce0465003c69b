#pragma once

#include "engine/base/signal.h"

namespace tavik {

/// What the booster panels ask of the play screen's tool bar, which connects to them.
struct BoosterPanelEvents {
  /// Units of a tool were bought: the bar shows them arriving.
  static inline Signal<int> showBuyToolAni;
  /// A tool was unlocked: the bar shows it opening.
  static inline Signal<int> showUnLockAni;
};

}  // namespace tavik
