#pragma once

#include <string>
#include <vector>

namespace tavik {

/// A design item that the player has unlocked.
struct UnlockedDesignItemData {
  std::string id;
  int variantIndex = 0;         // the variant on show
  int variantUnlockedBits = 0;  // bit i: variant i is owned

  bool operator==(const UnlockedDesignItemData&) const = default;
};

struct UnlockedRoomData {
  int roomId = 0;
  int enterTimeCount = 0;
  std::vector<UnlockedDesignItemData> boughtItemData;

  bool operator==(const UnlockedRoomData&) const = default;
};

/// The saved progress of the home. A room is unlocked exactly when it has an entry.
struct PlayerHomeDesignData {
  static constexpr int kFirstRoomId = 1;

  int currentRoomId = kFirstRoomId;
  std::vector<UnlockedRoomData> unlockedRoomData;

  /// Null while the room is locked. The pointer is good until the next room is unlocked.
  UnlockedRoomData* GetUnlockedRoomData(int id);
  UnlockedRoomData* GetCurrentUnlockedRoomData() { return GetUnlockedRoomData(currentRoomId); }

  /// Leaves a room that is already unlocked as it is.
  void SetUnlockRoom(int id);

  bool operator==(const PlayerHomeDesignData&) const = default;
};

}  // namespace tavik
