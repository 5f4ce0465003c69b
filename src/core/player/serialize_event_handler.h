#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// Saves the game on pause, on loss of focus, before a scene load and on quit. It survives scene loads.
class SerializeEventHandler : public Component {
 public:
  /// Saves now: the player file, once a room has been loaded, and the preferences. Call it after granting
  /// anything that the player must not lose to a crash.
  static void SaveData();

  /// Logs the bought items of the current room.
  static void showData();

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace tavik
