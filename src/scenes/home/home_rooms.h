#pragma once

#include "core/player/play_room_data.h"

namespace tavik::HomeRooms {

// The rooms that the home knows, until it reads them from the room bundles.

bool Exists(int roomId);

/// The design items of a room as its data describes them, before the player's progress is copied in.
/// Items that the player owns in that room are kept even where the data no longer lists them.
PlayRoomData::Items Items(int roomId);

}  // namespace tavik::HomeRooms
