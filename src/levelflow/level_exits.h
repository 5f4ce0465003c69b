#pragma once

// The ways into a level and out of it that several screens share.

#include <functional>

namespace tavik {

/// Loads the home behind the curtain with no actions, and counts the return for the app-open ad.
void GoHomeFromLevel();

/// Returns every card to the pool and plays the next level again, with the boosters last chosen.
void ReloadLevel();

/// Loads the card scene behind the curtain and starts the next level there. `afterStart` runs in the new
/// scene, so it must not capture anything of the old one.
void StartNextLevel(std::function<void()> afterStart = {});

}  // namespace tavik
