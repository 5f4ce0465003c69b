#pragma once

namespace tavik::HomeRooms {

/// Whether the room table has the room, so that a saved game may stand in it.
bool Exists(int roomId);

}  // namespace tavik::HomeRooms
