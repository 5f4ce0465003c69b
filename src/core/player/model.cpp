/*
 * Moves the player's progress between the file, `PlayerData::current` and the loaded room's items.
 * `Load` reads, repairs and then publishes the record. `UpdateCurrentRoomItemData` copies saved
 * progress into the items, and `UpdatePlayerHomeDesignData` copies it back. `Save` writes the
 * record alone, so the copy back has to run first for changes in the room to reach the file.
 */
#include "core/player/model.h"

#include <spdlog/spdlog.h>

#include "core/player/player_json.h"
#include "core/player/player_repair.h"
#include "engine/assets/files.h"
#include "engine/base/date_time.h"

namespace tavik {
namespace {

constexpr std::string_view kFileName = PlayerData::kFileName;

/// The look that an unlocked item keeps in the file. A look it does not own is only being tried on in the
/// variant picker: the one saved before stays until the new one is paid for.
int VariantToKeep(const DesignItemData& item, const std::vector<UnlockedDesignItemData>& saved) {
  // With bits 5, variants 0 and 2 are owned: index 2 is returned here, while index 1 gives way to
  // the saved record's.
  if (item.IsVariantUnlocked(item.variantIndex)) return item.variantIndex;
  for (const UnlockedDesignItemData& record : saved) {
    if (record.id == item.id) return record.variantIndex;
  }
  return item.variantIndex;
}

}  // namespace

void Model::Load() {
  PlayerData player = ReadFile();
  // Repaired while still a local value, so that the game does not see the record as it was read.
  Repair(
      player, roomExists ? roomExists : [](int) { return true; });

  if (player.tempData.buyStaminaCooldownReduce) Stamina::StaminaFillDuration = Stamina::kReducedFillDuration;
  if (player.localFirstActiveTime.empty()) {
    player.localFirstActiveTime = DateTime::Now().ToString();
    player.localLastActiveTime = player.localFirstActiveTime;
  }

  PlayerData::current = std::move(player);
  isLoaded = true;
}

PlayerData Model::ReadFile() {
  // Reset for each read, or an earlier failure to move a file would still count against this one.
  damagedFileInPlace_ = false;
  if (!Files::Exists(kFileName)) {
    ClearData();
    return {};
  }

  if (const auto text = Files::Read(kFileName)) {
    // An empty file means a new player. Passed on to the parser it would fail and be treated as
    // damaged.
    if (text->empty()) return {};
    if (auto player = ParsePlayerData(*text)) return std::move(*player);
  }

  spdlog::error("{} is damaged: keeping it aside and starting afresh", kFileName);
  damagedFileInPlace_ = !Files::KeepAside(kFileName);
  return {};
}

bool Model::CanSave() const {
  if (!isLoaded || PlayerData::current.homeDesignData.currentRoomId < PlayerHomeDesignData::kFirstRoomId)
    return false;
  // `ClearCurrentRoomItemData` leaves no items, so after it nothing is saved until a whole room is
  // loaded again.
  return std::ssize(playRoomData.GetDictionary()) >= kFewestItemsToSave;
}

bool Model::Save() {
  PlayerData& player = PlayerData::current;
  if (!CanSave()) return false;

  // Tries again to move a damaged file that the load could not. Until that works nothing is
  // written, and the old text survives.
  if (damagedFileInPlace_ && !Files::KeepAside(kFileName)) return false;
  damagedFileInPlace_ = false;

  player.localLastActiveTime = DateTime::Now().ToString();
  return Files::Write(kFileName, ToJson(player));
}

void Model::ClearData() {
  Files::Write(kFileName, "");
}

void Model::UpdateCurrentRoomItemData(const PlayRoomData::Items& adesignItemDatas) {
  PlayerHomeDesignData& home = PlayerData::current.homeDesignData;
  itemsRoomId_ = home.currentRoomId;
  playRoomData.id = home.currentRoomId;
  playRoomData.UpdateData(adesignItemDatas);

  const UnlockedRoomData* room = home.GetCurrentUnlockedRoomData();
  // A locked room has no progress to copy, so its items stay as they were handed in.
  if (!room) return;

  for (const UnlockedDesignItemData& bought : room->boughtItemData) {
    DesignItemData* item = playRoomData.GetItemData(bought.id);
    if (!item) continue;

    item->Unlock();
    item->variantIndex = bought.variantIndex;
    item->variantUnlockedBits = bought.variantUnlockedBits;
  }
}

void Model::ClearCurrentRoomItemData() {
  itemsRoomId_ = 0;
  playRoomData.id = 0;
  playRoomData.UpdateData({});
}

bool Model::UpdatePlayerHomeDesignData() {
  if (playRoomData.id == 0) return false;

  PlayerHomeDesignData& home = PlayerData::current.homeDesignData;
  if (UnlockedRoomData* room = home.GetUnlockedRoomData(itemsRoomId_)) {
    // The old records are moved out first because `VariantToKeep` still needs them while the list
    // is rebuilt.
    const std::vector<UnlockedDesignItemData> saved = std::move(room->boughtItemData);
    room->boughtItemData.clear();
    for (const auto& item : playRoomData.GetDictionary()) {
      if (item->unlocked)
        room->boughtItemData.push_back({item->id, VariantToKeep(*item, saved), item->variantUnlockedBits});
    }
  }

  home.currentRoomId = playRoomData.id;
  return true;
}

}  // namespace tavik
