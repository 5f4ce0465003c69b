#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace tavik {

/// One room of the home, as the room table describes it. Its items come from its bundle.
struct RoomData {
  /// The bundle's name under "rooms/": "living" is the description "rooms/living.json" and the pictures
  /// of "art/rooms/living".
  std::string assetBundleName;
  int id = 0;
  int nextRoomId = 0;  // the room that finishing this one unlocks; 0 or less for none
  int amountOfItemToUnlockNextRoom = 0;
  std::string name;          // a key of the string table, or the name itself
  int maxItemCount = 0;      // corrected by the home scene to the items the bundle has
  std::string circleSprite;  // the room's picture in the room pager
  std::string description;   // a key of the string table, or the text itself

  /// The parts of every room bundle: the room's template, and its child that holds the design items.
  static constexpr const char* kRoomName = "room";
  static constexpr const char* ItemsOfRoomName = "items";

  /// Loads the bundle on first use; null, and tried again next time, when it cannot be loaded.
  AssetBundle* GetAssetBundle();
  void UnloadAssetBundle(bool unloadAllObjects);

 private:
  AssetBundle* assetBundle_ = nullptr;
};

}  // namespace tavik
