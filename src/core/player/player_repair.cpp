/*
 * Works in place on a loaded record, numbers before rooms. Values outside their range are moved to
 * the nearest bound and never cause a rejection. The room pass relies on a caller-supplied
 * predicate to tell which ids exist, so this code needs no table of rooms itself.
 */
#include "core/player/player_repair.h"

#include <algorithm>

#include "core/player/design_item_data.h"

namespace tavik {
namespace {

// Far more than play can reach, and low enough that counting on from it cannot overflow.
constexpr int kCounterLimit = 1'000'000'000;
constexpr int kLastLadderStep = 6;
constexpr int kLastDailyBonusDay = 6;

void Limit(int& value, int most) {
  value = std::clamp(value, 0, most);
}

void RepairNumbers(PlayerData& player) {
  TempData& temp = player.tempData;

  // Balances get a lower bound alone: -5 becomes 0, while a large balance is kept as it is.
  for (int* balance : {&player.cointCount, &player.flowerCount, &player.stamina.count}) {
    *balance = std::max(0, *balance);
  }
  for (int* counter : {&player.solitaireData.lastLevelPlay, &player.solitaireData.totalStar,
                       &player.collectionData.currentThemeSelected, &temp.totalSession, &temp.totalTimePlay,
                       &temp.extra3MovesRewardCount, &temp.winLevelCount}) {
    Limit(*counter, kCounterLimit);
  }
  // Both steps run from 0 to 6, so 9 becomes 6 and -1 becomes 0.
  Limit(player.freeFlowerAdCounter, kLastLadderStep);
  Limit(player.currentDailyBonusDay, kLastDailyBonusDay);
}

void RepairRoom(UnlockedRoomData& room) {
  Limit(room.enterTimeCount, kCounterLimit);
  for (UnlockedDesignItemData& item : room.boughtItemData) {
    // A negative index marks no variant. The OR adds the shown variant and leaves those already
    // owned.
    if (item.variantIndex >= 0) item.variantUnlockedBits |= VariantBit(item.variantIndex);
  }
}

void RepairHome(PlayerHomeDesignData& home, const std::function<bool(int)>& roomExists) {
  constexpr int kFirstRoomId = PlayerHomeDesignData::kFirstRoomId;

  // Must come before the search below, whose fallback is this room.
  home.SetUnlockRoom(kFirstRoomId);
  for (UnlockedRoomData& room : home.unlockedRoomData) RepairRoom(room);

  auto canEnter = [&](int id) {
    return id >= kFirstRoomId && roomExists(id) && home.GetUnlockedRoomData(id);
  };
  if (canEnter(home.currentRoomId)) return;

  // Show the furthest room that the player has reached.
  home.currentRoomId = kFirstRoomId;
  // The highest id that passes wins, whatever the order of the list. An unlocked room that the
  // predicate rejects is passed over.
  for (const UnlockedRoomData& room : home.unlockedRoomData) {
    if (room.roomId > home.currentRoomId && canEnter(room.roomId)) home.currentRoomId = room.roomId;
  }
}

}  // namespace

void Repair(PlayerData& player, const std::function<bool(int roomId)>& roomExists) {
  RepairNumbers(player);
  RepairHome(player.homeDesignData, roomExists);
}

}  // namespace tavik
