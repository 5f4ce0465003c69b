/*
 * Lists the card scene's panels and declares the conversion between a member and its text.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tavik {

/// A panel's node is named after its member.
enum class PanelType {
  // The values run from 0 to 38 without a gap. Adding a new member at the end leaves the existing
  // numbers as they are.
  JokerPack = 0,
  BallCatGift = 1,
  PiggyBank = 2,
  PiggyBankBonus = 3,
  Pause = 4,
  ToolUnLock = 5,
  ToolShop2 = 6,
  Gift = 7,
  GiftBonus = 8,
  Help = 9,
  Level = 10,
  Fail = 11,
  FailHard = 12,
  Skin = 13,
  Pass = 14,
  PassHard = 15,
  QuitLevel = 16,
  GoldShop = 17,
  GoldGet = 18,
  SaleOff = 19,
  ToolUseTip = 20,
  Language = 21,
  BonusGet = 22,
  BoxBonus = 23,
  BoxBonusPanel = 24,
  Continue = 25,
  Fish = 26,
  Food = 27,
  FarmCapacity = 28,
  DailyTask = 29,
  Achievement = 30,
  Spin = 31,
  Animal = 32,
  Retry = 33,
  Download = 34,
  HardLevel = 35,
  PanelGiftBonus = 36,
  MoreGame = 37,
  SaleOffBonus = 38,
};

/// The member's name, and the way back.
std::string_view PanelTypeName(PanelType type);
// Empty when no member has that name.
std::optional<PanelType> ParsePanelType(std::string_view name);

}  // namespace tavik
