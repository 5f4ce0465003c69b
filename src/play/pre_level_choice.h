#pragma once

#include <array>

namespace tavik {

/// What the pre-level popup chose for the coming level: seven extra hand cards for a watched video, and
/// the three boosters (flip all, show the next hand card, clear the specials). A replay applies them again.
struct PreLevelChoice {
  static inline bool extraCard = false;
  static inline std::array<bool, 3> isUseLevelTool{};

  /// The tool that the tool toast (the panel ToolUseTip) shows, set before it is entered.
  static inline int toolUseTipIndex = 0;
};

}  // namespace tavik
