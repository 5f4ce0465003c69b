/*
 * Builds the popup that shows won goods on a dark sheet and collects them on a tap. The tiles are
 * not built with the popup: a shared table keeps one template per reward type, and the popup gets
 * a pointer to it. The table is filled on the first build and left alone on later ones. A tile's
 * template adds a RewardItemController and hands it the glow, icon and count text.
 */
#include <array>

#include "economy/reward/popup_reward.h"
#include "engine/ui/button.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"

namespace tavik {
namespace {

constexpr Vec2 kTileIconSize = {118, 118};
constexpr float kDarkness = 0.72f;

const char* IconOf(RewardType type) {
  // The pictures stand in the order of the RewardType values, which serve as the index. A type
  // added without a picture leaves a null entry at the end, and a value outside the range makes
  // at() throw.
  static constexpr std::array<const char*, kRewardTypeCount> kIcons = {
      "ui/coin",   "ui/flower", "ui/heart",  "ui/heart_infinite", "ui/tool_0", "ui/tool_1",
      "ui/tool_2", "ui/tool_3", "ui/tool_4", "ui/tool_5",         "ui/undo",
  };
  return kIcons.at(static_cast<int>(type));
}

Kit::Tone ToneOf(RewardType type) {
  return IsCurrency(type) ? Kit::Tone::Orange : Kit::Tone::Blue;
}

/// A tile: a glow, the good's picture and its count.
Template TileOf(RewardType type) {
  // The type is copied, as the template runs after this call has returned.
  return [type](Node& node) {
    node.name = "RewardTile";
    node.SetSize({170, 190});
    auto& tile = node.Add<RewardItemController>();
    tile.glow = Kit::AddImage(node, "Glow", "ui/glow", {0, 10}, {220, 220}).node();
    Image& icon = Kit::AddImage(node, "Icon", IconOf(type), {0, 14}, kTileIconSize);
    icon.preserveAspect = true;
    tile.icon = icon;
    tile.countText = Kit::AddHeading(node, "Count", "", {0, -66}, {170, 50}, 42, ToneOf(type));
    tile.type = type;
  };
}

void FillTileTable(RewardItemTable& table) {
  // The table is shared, so a second popup would otherwise append each type again.
  if (!table.data.empty()) return;
  for (int kind = 0; kind < kRewardTypeCount; ++kind) {
    const auto type = static_cast<RewardType>(kind);
    table.data.push_back({type, TileOf(type)});
  }
}

}  // namespace

void BuildRewardPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupReward>();
  FillTileTable(RewardItemTable::Instance());
  popup.rewardItemTable = &RewardItemTable::Instance();

  // The sheet covers the back blocker, so that a tap anywhere collects.
  Image& dark = EconomyKit::AddDarkSheet(node, kDarkness);
  popup.darkBgImage = dark;
  dark.node().Add<Button>().onClick.Connect(&popup, [&popup] { popup.PlayCollectItems(); });

  // Warm rays behind the prizes, with a soft glow at their heart.
  Kit::AddImage(node, "Rays", "ui/rays", {0, 20}, {680, 680}).color.a = 0.75f;
  Kit::AddImage(node, "Light", "ui/glow", {0, 20}, {420, 420}).color.a = 0.8f;
  Node& ribbon = Kit::AddImage(node, "Ribbon", "ui/ribbon", {0, 330}, {520, 120}).node();
  Kit::AddHeading(ribbon, "Title", "Rewards", {0, 8}, {370, 80}, 52, Kit::Tone::Rose);
  Text& hint = Kit::AddHeading(node, "Hint", "Tap to collect", {0, -360}, {460, 50}, 34, Kit::Tone::Orange);
  // The hint lies over the sheet, so it must let taps through to the button there.
  hint.raycastTarget = false;
}

}  // namespace tavik
