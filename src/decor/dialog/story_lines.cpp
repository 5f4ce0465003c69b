/*
 * Gathers the story from two sources. The room table is parsed once into start and complete lists
 * for each room and a pool of random lines, while an item's lines are searched for in the bundle's
 * description at each call. A room or item that is not found gives an empty list.
 */
#include "decor/dialog/story_lines.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "decor/rooms/room_data_table.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"

namespace tavik {
namespace {

// The lookups return references, so the empty answer has to outlive the call.
const std::vector<Dialogue> kNoLines;

}  // namespace

StoryLines& StoryLines::Instance() {
  // The initializer runs on the first call. The empty story made after an AssetError is kept as
  // well, so the load is not tried again.
  static StoryLines lines = [] {
    try {
      return FromJson(Resources::LoadJson(RoomDataTable::kPath));
    } catch (const AssetError& error) {
      spdlog::error("The home has no story: {}", error.what());
      return StoryLines();
    }
  }();
  return lines;
}

StoryLines StoryLines::FromJson(const nlohmann::json& roomTable) {
  StoryLines lines;
  lines.random_.data = Dialogue::ListFromJson(roomTable.value("randomUnlockDialogs", nlohmann::json()));
  for (const nlohmann::json& room : roomTable.value("rooms", nlohmann::json::array())) {
    // An id such as "3" or 3.5 is passed over, since the map is keyed by whole numbers. If an id
    // is repeated, the later room replaces the lines of the earlier.
    if (!room.is_object() || !room.contains("id") || !room["id"].is_number_integer()) continue;
    RoomLines& roomLines = lines.rooms_[room["id"].get<int>()];
    roomLines.start = Dialogue::ListFromJson(room.value("startDialogs", nlohmann::json()));
    roomLines.complete = Dialogue::ListFromJson(room.value("completeDialogs", nlohmann::json()));
  }
  return lines;
}

const std::vector<Dialogue>& StoryLines::StartDialogs(int roomId) const {
  const auto room = rooms_.find(roomId);
  return room == rooms_.end() ? kNoLines : room->second.start;
}

const std::vector<Dialogue>& StoryLines::CompleteDialogs(int roomId) const {
  const auto room = rooms_.find(roomId);
  return room == rooms_.end() ? kNoLines : room->second.complete;
}

std::vector<Dialogue> StoryLines::ItemDialogs(const AssetBundle& bundle, const std::string& itemId) {
  const nlohmann::json& description = bundle.Description();
  const nlohmann::json* items = nullptr;
  if (description.contains("room") && description["room"].contains("items"))
    items = &description["room"]["items"];
  if (!items || !items->is_array()) return {};
  for (const nlohmann::json& item : *items) {
    // The type is checked first because value() throws on anything but an object. The first item
    // with the id wins.
    if (item.is_object() && item.value("id", "") == itemId)
      return Dialogue::ListFromJson(item.value("dialogues", nlohmann::json()));
  }
  return {};
}

}  // namespace tavik
