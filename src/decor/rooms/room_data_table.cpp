/*
 * Reads the room table once and looks rooms up by id. Instance loads the JSON on its first call
 * and FromJson turns each row into a room; a row that throws is left out while the others keep
 * their order.
 */
#include "decor/rooms/room_data_table.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace tavik {
namespace {

RoomData RoomOf(const nlohmann::json& row) {
  RoomData room;
  // The id and the bundle's name are required, as at() throws without them; value() fills in a
  // default for the rest.
  room.id = row.at("id").get<int>();
  room.assetBundleName = row.at("assetBundleName").get<std::string>();
  room.nextRoomId = row.value("nextRoomId", 0);
  room.amountOfItemToUnlockNextRoom = row.value("amountOfItemToUnlockNextRoom", 0);
  room.name = row.value("name", room.assetBundleName);
  room.maxItemCount = row.value("maxItemCount", 0);
  room.circleSprite = row.value("circleSprite", "");
  room.description = row.value("description", "");
  return room;
}

}  // namespace

RoomDataTable& RoomDataTable::Instance() {
  static RoomDataTable table = [] {
    try {
      return FromJson(Resources::LoadJson(kPath));
    } catch (const AssetError& error) {
      spdlog::error("The home has no rooms: {}", error.what());
      return RoomDataTable();
    }
  }();
  return table;
}

RoomDataTable RoomDataTable::FromJson(const nlohmann::json& json) {
  RoomDataTable table;
  for (const nlohmann::json& row : json.value("rooms", nlohmann::json::array())) {
    try {
      table.data.push_back(RoomOf(row));
    } catch (const nlohmann::json::exception& error) {
      spdlog::error("{}: a room is not described properly ({})", kPath, error.what());
    }
  }
  return table;
}

// The first match wins if an id occurs twice. The pointer leads into data, so it holds only while
// that vector is not changed.
RoomData* RoomDataTable::GetRoomDataWithId(int id) {
  for (RoomData& room : data) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

}  // namespace tavik
