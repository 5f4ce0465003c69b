/*
 * Holds the loaded room's items in a vector and scans it by id.
 */
#include "core/player/play_room_data.h"

namespace tavik {

void PlayRoomData::UpdateData(const Items& designItemDatas) {
  // The argument must not be the list from `GetDictionary`, which this would empty.
  designItemDataDict_.clear();
  for (const auto& item : designItemDatas) {
    // Searches the list as it grows, which is how a repeated id is dropped.
    if (!GetItemData(item->id)) designItemDataDict_.push_back(item);
  }
}

DesignItemData* PlayRoomData::GetItemData(std::string_view key) const {
  for (const auto& item : designItemDataDict_) {
    if (item->id == key) return item.get();
  }
  return nullptr;
}

void PlayRoomData::SetRoomId(int aid) {
  if (aid == id) return;
  id = aid;
  designItemDataDict_.clear();
}

}  // namespace tavik
