/*
 * Gives each popup a fixed number and declares the conversions between a popup type and its name.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tavik {

// The numbers are written out, have gaps and do not rise steadily: PopupGameLoseForceQuit is 905
// and the next enumerator, PopupGameWin, is 644. They therefore cannot serve as array indices or
// loop bounds, and sorting by value does not give the order of declaration. Giving each new entry
// its own explicit number leaves the others unchanged.
enum class PopupType {
  None = 0,
  PopupLiteMessage = 12,
  PopupGameStart = 324,
  PopupGameMessageStart = 493,
  PopupGameLose = 904,
  PopupGameLoseForceQuit = 905,
  PopupGameWin = 644,
  PopupGiveup = 252,
  PopupLiteTutorial = 541,
  PopupSetting = 432,
  PopupMenu = 433,
  PopupRequirePlayMatch3 = 658,
  PopupGameComplete = 732,
  PopupGetMoreGems = 821,
  PopupFlowerStore = 883,
  PopupCoinStore = 884,
  PopupToolStore = 890,
  PopupPurchaseBooster = 901,
  PopupStaminaStore = 912,
  PopupStaminaReduceCooldown = 920,
  PopupStarterPack = 1023,
  PopupWeeklyPack = 1052,
  PopupMonthlyPack = 1088,
  PopupPiggyBank = 1102,
  PopupFreeGemAds = 1124,
  PopupDailyBonus = 1293,
  PopupRating = 1355,
  PopupReward = 1467,
  PopupPiggyBankCollect = 1532,
  PopupDailyQuest = 1643,
  PopupQuitGame = 1755,
  PopupRemoveAds = 1848,
  PopupLanguage = 1932,
  PopupSpin = 2041,
  PopupSelectJewel = 2187,
  PopupLikeFanPage = 2198,
  PopupNewRoomReward = 2200,
  PopupCollection = 2202,
  PopupNoti = 2210,
  PopupStarChest = 2212,
  PopupNoInternet = 2213,
};

/// The member's name, and the way back.
std::string_view PopupTypeName(PopupType type);
std::optional<PopupType> ParsePopupType(std::string_view name);

}  // namespace tavik
