/*
 * Maps panel types to texts and back through one table, so that the two directions agree. The
 * texts double as node names: `PanelManager` finds a panel's child node by what `PanelTypeName`
 * returns.
 */
#include "core/panels/panel_type.h"

#include "core/utility/enum_names.h"

namespace tavik {
namespace {

using enum PanelType;

// A new enumerator needs a row here to have a name. Changing a text also changes the node that
// `PanelManager` searches for, so the scene has to change with it.
constexpr EnumName<PanelType> kNames[] = {
    {JokerPack, "JokerPack"},
    {BallCatGift, "BallCatGift"},
    {PiggyBank, "PiggyBank"},
    {PiggyBankBonus, "PiggyBankBonus"},
    {Pause, "Pause"},
    {ToolUnLock, "ToolUnLock"},
    {ToolShop2, "ToolShop2"},
    {Gift, "Gift"},
    {GiftBonus, "GiftBonus"},
    {Help, "Help"},
    {Level, "Level"},
    {Fail, "Fail"},
    {FailHard, "FailHard"},
    {Skin, "Skin"},
    {Pass, "Pass"},
    {PassHard, "PassHard"},
    {QuitLevel, "QuitLevel"},
    {GoldShop, "GoldShop"},
    {GoldGet, "GoldGet"},
    {SaleOff, "SaleOff"},
    {ToolUseTip, "ToolUseTip"},
    {Language, "Language"},
    {BonusGet, "BonusGet"},
    {BoxBonus, "BoxBonus"},
    {BoxBonusPanel, "BoxBonusPanel"},
    {Continue, "Continue"},
    {Fish, "Fish"},
    {Food, "Food"},
    {FarmCapacity, "FarmCapacity"},
    {DailyTask, "DailyTask"},
    {Achievement, "Achievement"},
    {Spin, "Spin"},
    {Animal, "Animal"},
    {Retry, "Retry"},
    {Download, "Download"},
    {HardLevel, "HardLevel"},
    {PanelGiftBonus, "PanelGiftBonus"},
    {MoreGame, "MoreGame"},
    {SaleOffBonus, "SaleOffBonus"},
};

}  // namespace

std::string_view PanelTypeName(PanelType type) {
  return NameIn(kNames, type);
}

// Knows the node names, not the button texts: "PoolCapacity" has no row in this table.
std::optional<PanelType> ParsePanelType(std::string_view name) {
  return ValueIn(kNames, name);
}

}  // namespace tavik
