#pragma once

#include <utility>

#include "core/player/player_data.h"
#include "core/remote/remote_config.h"

namespace tavik {

/// The gates that all forced ads share: the purchase that removes them, the master switch and a first level.
inline bool AreAdsAllowedFrom(int firstLevel) {
  const PlayerData& player = PlayerData::current;
  return !player.noAds && RemoteConfig::ads_display && player.solitaireData.lastLevelPlay >= firstLevel;
}

inline void Call(const Action& action) {
  if (action) action();
}

inline void CallOnce(Action& action) {
  Call(std::exchange(action, {}));
}

}  // namespace tavik
