#include "scenes/levelflow/booster_slot.h"

#include <fmt/format.h>

namespace tavik::LevelFlowKit {
namespace {

constexpr Vec2 kTileSize{132, 132};
constexpr Vec2 kToolSize{104, 104};
constexpr Vec2 kBadgeAt{48, -46};

}  // namespace

BoosterSlot AddBoosterSlot(Node& parent, int tool, Vec2 at) {
  Node& tile = Kit::AddImage(parent, fmt::format("Slot{}", tool), "ui/tile", at, kTileSize).node();
  UiPopupLevel::Slot parts;
  parts.toolImage = Kit::AddImage(tile, "Tool", fmt::format("ui/tool_{}", tool), {0, 4}, kToolSize);
  parts.toolImage->preserveAspect = true;
  parts.lock = Kit::AddImage(tile, "Lock", "ui/lock", {0, 2}, {64, 64}).node();

  Node& count = Kit::AddBox(tile, "Count", kBadgeAt, {46, 40});
  parts.count = count;
  Text& number = Kit::AddBadge(count, "0", {0, 0});
  parts.countText = number;
  parts.countSlot = *number.node().Parent();
  parts.toolAdd = Kit::AddImage(*parts.countSlot, "Plus", "ui/glyph_plus", {0, 1}, {26, 26}).node();

  parts.mark = Kit::AddImage(tile, "Mark", "ui/tick", kBadgeAt + Vec2(2, 4), {58, 58}).node();
  return {tile.Add<Button>(), parts};
}

Node& AddStarPlace(Node& parent, const std::string& name, Vec2 at, float size) {
  Node& place = Kit::AddImage(parent, name, "ui/star_empty", at, {size, size}).node();
  return Kit::AddImage(place, "Star", "ui/star", {0, 0}, {size, size}).node();
}

}  // namespace tavik::LevelFlowKit
