#pragma once

#include <functional>

#include "core/player/play_room_data.h"
#include "core/player/player_data.h"
#include "core/utility/singleton.h"

namespace tavik {

/// Loads and saves `PlayerData::current`, and carries the home's progress between it and the loaded room.
class Model : public Singleton<Model> {
 public:
  /// A room with fewer items is taken to be half loaded, and is never saved.
  static constexpr int kFewestItemsToSave = 5;

  bool isLoaded = false;
  PlayRoomData playRoomData;

  /// Tells `Load` which rooms the game has. The owner of the room table sets it before the first load;
  /// while it is empty, every room counts as one.
  std::function<bool(int roomId)> roomExists;

  /// Replaces `PlayerData::current` with the file, dropping what was not saved. A missing or empty file
  /// gives a new player; so does a damaged one, which is kept aside under another name.
  void Load();

  /// Replaces the file, whole or not at all. False when nothing was written.
  bool Save();

  /// Whether a save would write the file: a player is loaded and the home has shown a whole room.
  bool CanSave() const;

  /// Empties the file, so that the next load starts afresh.
  void ClearData();

  /// Makes these the items of the current room, and copies the saved progress into them.
  void UpdateCurrentRoomItemData(const PlayRoomData::Items& adesignItemDatas);

  /// Copies the progress out of the loaded items, and makes `playRoomData.id` the current room. False,
  /// with nothing changed, before a room has been loaded.
  bool UpdatePlayerHomeDesignData();

  /// After a room that could not be loaded: no items are loaded, and no room's saved progress belongs to
  /// them any more, so that the next copy-out writes into no room.
  void ClearCurrentRoomItemData();

 private:
  PlayerData ReadFile();

  /// The room that the loaded items belong to. While the player changes rooms it is neither the current
  /// room nor `playRoomData.id`, and a save may come in between.
  int itemsRoomId_ = 0;

  /// The file is damaged and could not be moved yet, so it must not be written over.
  bool damagedFileInPlace_ = false;
};

}  // namespace tavik
