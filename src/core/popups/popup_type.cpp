/*
 * Turns popup types into text and text back into popup types through one constant table. Both
 * functions search the same table, so a name got from a type leads back to that type as long as
 * each pair stays unique. Nothing here is changed at run time, so calls need no particular order.
 */
#include "core/popups/popup_type.h"

#include "core/utility/enum_names.h"

namespace tavik {
namespace {

using enum PopupType;

// Holds a row for each enumerator, None included. A new enumerator needs its row added by hand,
// since nothing in this table ties its length to the enum. The text repeats the enumerator's
// spelling, so a rename has to touch both columns.
constexpr EnumName<PopupType> kNames[] = {
    {None, "None"},
    {PopupLiteMessage, "PopupLiteMessage"},
    {PopupGameStart, "PopupGameStart"},
    {PopupGameMessageStart, "PopupGameMessageStart"},
    {PopupGameLose, "PopupGameLose"},
    {PopupGameLoseForceQuit, "PopupGameLoseForceQuit"},
    {PopupGameWin, "PopupGameWin"},
    {PopupGiveup, "PopupGiveup"},
    {PopupLiteTutorial, "PopupLiteTutorial"},
    {PopupSetting, "PopupSetting"},
    {PopupMenu, "PopupMenu"},
    {PopupRequirePlayMatch3, "PopupRequirePlayMatch3"},
    {PopupGameComplete, "PopupGameComplete"},
    {PopupGetMoreGems, "PopupGetMoreGems"},
    {PopupFlowerStore, "PopupFlowerStore"},
    {PopupCoinStore, "PopupCoinStore"},
    {PopupToolStore, "PopupToolStore"},
    {PopupPurchaseBooster, "PopupPurchaseBooster"},
    {PopupStaminaStore, "PopupStaminaStore"},
    {PopupStaminaReduceCooldown, "PopupStaminaReduceCooldown"},
    {PopupStarterPack, "PopupStarterPack"},
    {PopupWeeklyPack, "PopupWeeklyPack"},
    {PopupMonthlyPack, "PopupMonthlyPack"},
    {PopupPiggyBank, "PopupPiggyBank"},
    {PopupFreeGemAds, "PopupFreeGemAds"},
    {PopupDailyBonus, "PopupDailyBonus"},
    {PopupRating, "PopupRating"},
    {PopupReward, "PopupReward"},
    {PopupPiggyBankCollect, "PopupPiggyBankCollect"},
    {PopupDailyQuest, "PopupDailyQuest"},
    {PopupQuitGame, "PopupQuitGame"},
    {PopupRemoveAds, "PopupRemoveAds"},
    {PopupLanguage, "PopupLanguage"},
    {PopupSpin, "PopupSpin"},
    {PopupSelectJewel, "PopupSelectJewel"},
    {PopupLikeFanPage, "PopupLikeFanPage"},
    {PopupNewRoomReward, "PopupNewRoomReward"},
    {PopupCollection, "PopupCollection"},
    {PopupNoti, "PopupNoti"},
    {PopupStarChest, "PopupStarChest"},
    {PopupNoInternet, "PopupNoInternet"},
};

}  // namespace

std::string_view PopupTypeName(PopupType type) {
  return NameIn(kNames, type);
}

// Returns an optional because None cannot mean failure: the text "None" is a valid entry of its
// own.
std::optional<PopupType> ParsePopupType(std::string_view name) {
  return ValueIn(kNames, name);
}

}  // namespace tavik
