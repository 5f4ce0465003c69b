#pragma once

namespace tavik {

/// Applies the player's settings to both sound players. Store the setting first: the card game's player
/// reads it from the player data.
struct AudioSettingInterface {
  static void SetMusicEnabled(bool flag);
  static void SetSFXEnabled(bool flag);

  static void StopMusic() {}
  static void StopSFX() {}
};

}  // namespace tavik
