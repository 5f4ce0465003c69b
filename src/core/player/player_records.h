#pragma once

#include <vector>

#include "core/utility/saturate.h"

// The small records of the player file. Their field names are the file's keys.

namespace tavik {

struct PlayerSolitaireData {
  int lastLevelPlay = 0;  // the last level won
  int totalStar = 0;      // stars banked towards the star chest

  void AddStar(int star) { totalStar = SaturatingAdd(totalStar, star); }

  bool operator==(const PlayerSolitaireData&) const = default;
};

struct PlayerSetting {
  bool musicSetting = true;
  bool soundSetting = true;
  bool vibrateSetting = true;

  bool operator==(const PlayerSetting&) const = default;
};

/// Counters for analytics, and flags of things that happen once.
struct TempData {
  int totalSession = 0;
  int totalTimePlay = 0;  // seconds
  int fulladscount = 0;
  int rewardedVideoCount = 0;
  int extra3MovesRewardCount = 0;
  int winLevelCount = 0;
  int loseLevelCount = 0;
  bool push_level_gequal44_event = false;
  int earnedFlowerCount = 0;
  bool push_earnedFlowerCount_event = false;
  bool force_open_rate = false;  // once set, the rating popup no longer opens by itself
  bool push_freeGems7th_event = false;
  bool push_retention_day7 = false;
  float spentIAP = 0;
  bool push_spentIAP_event = false;
  int staminaUsed = 0;
  bool pushEventUseStamina = false;
  bool buyStaminaCooldownReduce = false;

  bool operator==(const TempData&) const = default;
};

struct ThemeCollectionData {
  int themeId = 0;
  int currentProgress = 0;

  bool operator==(const ThemeCollectionData&) const = default;
};

struct SoundCollectionData {
  int sid = 0;
  int currentProgress = 0;

  bool operator==(const SoundCollectionData&) const = default;
};

struct CollectionData {
  int currentThemeSelected = 0;  // an index into the table of themes
  int currentSoundSelected = 0;  // the id of a song
  std::vector<ThemeCollectionData> themeCollectionData;
  std::vector<SoundCollectionData> soundCollectionData;

  void AddThemeData(int id) { themeCollectionData.push_back({.themeId = id}); }
  void AddSoundData(int id) { soundCollectionData.push_back({.sid = id}); }

  bool operator==(const CollectionData&) const = default;
};

}  // namespace tavik
