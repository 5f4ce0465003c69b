#include "scenes/home/home_rooms.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/player/player_data.h"

namespace tavik::HomeRooms {
namespace {

constexpr int kLivingRoom = 1;
constexpr std::array<std::string_view, 6> kLivingRoomItems = {"window", "curtains", "sofa",
                                                              "lamp",   "plant",    "rug"};

std::shared_ptr<DesignItemData> MakeItem(std::string_view id) {
  auto item = std::make_shared<DesignItemData>();
  item->id = id;
  return item;
}

}  // namespace

bool Exists(int roomId) {
  return roomId == kLivingRoom;
}

PlayRoomData::Items Items(int roomId) {
  PlayRoomData::Items items;
  if (roomId == kLivingRoom) {
    for (std::string_view id : kLivingRoomItems) items.push_back(MakeItem(id));
  }

  // The same id twice keeps the first, so owned items that the table lists are not doubled.
  if (const UnlockedRoomData* room = PlayerData::current.homeDesignData.GetUnlockedRoomData(roomId)) {
    for (const UnlockedDesignItemData& bought : room->boughtItemData) items.push_back(MakeItem(bought.id));
  }
  return items;
}

}  // namespace tavik::HomeRooms
