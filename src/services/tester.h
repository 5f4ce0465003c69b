/*
 * Gives the current player kFlowers flowers on request and tells the game's listeners about it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"

namespace tavik {

/// A developer's cheat. It survives scene loads.
class Tester : public Component {
 public:
  static constexpr int kFlowers = 9999;

  std::string filexml;
  std::vector<std::string> editnamefiles;
  int cardAdd = 5;
  int testLevel = 10;

  void Start() override { node().KeepAcrossLoads(); }

  void hackcoin() {
    PlayerData::current.AddFlower(kFlowers);
    // Sent after the addition, so that listeners receive the count that includes it.
    GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, PlayerData::current.flowerCount);
  }
};

}  // namespace tavik
