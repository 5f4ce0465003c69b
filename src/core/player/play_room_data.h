#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/player/design_item_data.h"

namespace tavik {

/// The room last loaded at home. It shares its records with the room's items and keeps them when the
/// home scene is gone, so that the game can be saved from any scene.
class PlayRoomData {
 public:
  using Items = std::vector<std::shared_ptr<DesignItemData>>;

  int id = 0;  // 0 until a room has been loaded

  /// Replaces the items. Of two records with one id the first is kept.
  void UpdateData(const Items& designItemDatas);

  /// Null when the room has no such item.
  DesignItemData* GetItemData(std::string_view key) const;

  /// The items, in the room's order.
  const Items& GetDictionary() const { return designItemDataDict_; }

  /// Forgets the items if `aid` is another room.
  void SetRoomId(int aid);

 private:
  Items designItemDataDict_;
};

}  // namespace tavik
