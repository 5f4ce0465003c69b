/*
 * Finds room records by a linear search on their id, and adds missing ones.
 */
#include "core/player/home_design_data.h"

#include <algorithm>

namespace tavik {

UnlockedRoomData* PlayerHomeDesignData::GetUnlockedRoomData(int id) {
  auto room = std::ranges::find(unlockedRoomData, id, &UnlockedRoomData::roomId);
  return room == unlockedRoomData.end() ? nullptr : &*room;
}

void PlayerHomeDesignData::SetUnlockRoom(int id) {
  // The check keeps one record per room.
  if (!GetUnlockedRoomData(id)) unlockedRoomData.push_back({.roomId = id});
}

}  // namespace tavik
