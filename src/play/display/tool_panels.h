#pragma once

// The inputs of the tool panels that the tool bar opens: each reads its tool number when it is entered.

namespace tavik {

/// The shop of one in-play tool.
struct PanelToolShop2 {
  static inline int toolIndex = 0;
};

/// The panel that unlocks a tool and grants its first unit.
struct PanelToolUnLock {
  static inline int toolIndex = 0;
};

}  // namespace tavik
