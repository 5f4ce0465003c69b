#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/player/home_design_data.h"
#include "core/player/player_records.h"
#include "core/player/stamina.h"

namespace tavik {

/// The root record of the player file. The initial values are those of a new player.
struct PlayerData {
  /// The record that the whole game reads and changes. `Model` loads and saves it.
  static PlayerData current;

  static constexpr std::string_view kFileName = "playerdata.txt";

  std::string localFirstActiveTime;
  std::string localLastActiveTime;
  int enterGameTimeCount = 0;
  int cointCount = 0;
  int flowerCount = 1;
  int freeFlowerAdCounter = 0;  // the next step of the free-coin ladder, 0 to 6
  bool purchasedStartPack = false;
  std::string starterPackExpiredTime;
  int weeklyPackPurchaseNo = -5;
  int monthlyPackPurchaseNo = -5;
  std::string lastReceiveDailyBonusTime;
  int currentDailyBonusDay = 0;  // the day that the next claim grants, 0 to 6
  std::string nextFreeSpinAdsTime;
  std::string lastSpinTime;
  bool noAds = false;
  bool appRated = false;
  Stamina stamina;
  PlayerHomeDesignData homeDesignData;
  PlayerSolitaireData solitaireData;
  PlayerSetting playerSetting;
  TempData tempData;
  CollectionData collectionData;

  static std::filesystem::path GetFilePath();

  /// These take a negative count for spending and stop at zero. They send nothing on the event bus.
  /// `position` and `item` tell analytics where and for what the coins moved, if `pushEvent` is set.
  void AddCoin(int count, const std::string& position, const std::string& item, bool pushEvent);
  void AddFlower(int count);
  void AddStamina(int count);

  bool operator==(const PlayerData&) const = default;
};

}  // namespace tavik
