#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "decor/rooms/room_data.h"

namespace tavik {

/// The rooms of the home in their order, read from "rooms/rooms.json".
class RoomDataTable {
 public:
  std::vector<RoomData> data;

  static constexpr std::string_view kPath = "rooms/rooms.json";

  /// Read once. A missing or damaged table is logged and leaves the home without rooms.
  static RoomDataTable& Instance();

  /// The rows of a table's text; rows that are not rooms are logged and skipped.
  static RoomDataTable FromJson(const nlohmann::json& json);

  /// Null when there is no such room.
  RoomData* GetRoomDataWithId(int id);
};

}  // namespace tavik
