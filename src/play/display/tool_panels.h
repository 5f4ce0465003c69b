#pragma once

// The inputs of the tool panels that the tool bar opens: each reads its tool number when it is entered.
// The panels themselves belong to the level flow; until their header is there, the tool bar keeps the two
// inputs here, under the same names.

#if __has_include("levelflow/boosters/booster_panels.h")
#include "levelflow/boosters/booster_panels.h"
#else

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

#endif
