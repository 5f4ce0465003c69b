/*
 * Looks a room id up in the shared table; null means false.
 */
#include "scenes/home/home_rooms.h"

#include "decor/rooms/room_data_table.h"

namespace tavik::HomeRooms {

bool Exists(int roomId) {
  return RoomDataTable::Instance().GetRoomDataWithId(roomId) != nullptr;
}

}  // namespace tavik::HomeRooms
