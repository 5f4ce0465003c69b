#pragma once

#include <string>

namespace tavik {

struct Const {
  /// With "0" appended, the preference and the analytics event that mark the first run.
  static inline const std::string Clear_Lv = "clear_lv_";
};

/// Counters that last for one run of the program.
struct AppTempData {
  static inline int watch_ads_reward_3moves_limit = 3;
  static inline int watch_ads_reward_3moves_count = 0;
};

}  // namespace tavik
