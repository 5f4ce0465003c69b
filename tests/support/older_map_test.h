#pragma once

#include <string>

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/level_numbers.h"
#include "support/journey_test.h"

namespace tavik {

/// Every reward box of the level map opened, so that none of their panels comes up on the way.
inline void OpenEveryMapBox() {
  for (int box = 12; box < kLastLevel; box += 15) Prefs::SetInt("Box" + std::to_string(box), 1);
}

/// The card scene on its level map, where the older panels open.
class OlderMapTest : public JourneyTest {
 protected:
  /// With `lastWon` levels won and the next one open.
  void OnTheMap(int lastWon = 0) {
    BootToHome();
    PlayerData::current.solitaireData.lastLevelPlay = lastWon;
    for (int level = 1; level <= lastWon + 1; ++level) DataManager::SetStageStatus(level, false);
    OpenEveryMapBox();
    Do("map");
    Wait(3);
  }
};

}  // namespace tavik
