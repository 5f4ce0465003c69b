/*
 * Fits the kit's booster slot to the pre-level popup by regrouping its nodes and handing over
 * references to the parts, and builds the places for stars.
 */
#include "scenes/levelflow/booster_slot.h"

#include <fmt/format.h>

#include "core/ui/head_start_booster_view.h"

namespace tavik::LevelFlowKit {

// The kit's slot, with its count and its plus gathered in one badge that the popup shows and hides.
BoosterSlot AddBoosterSlot(Node& parent, int tool, Vec2 at) {
  const Kit::BoosterSlot slot = Kit::AddBoosterSlot(parent, fmt::format("Slot{}", tool), tool, at);
  HeadStartBoosterView& view = slot.view;
  Node& tile = view.node();

  Node& count = Kit::AddBox(tile, "Count");
  view.countBgImage->node().SetParent(&count);
  view.costObject->SetParent(&count);

  UiPopupLevel::Slot parts;
  parts.toolImage = view.iconImage;
  parts.count = count;
  parts.countText = view.countText;
  parts.countSlot = view.countBgImage->node();
  parts.toolAdd = view.costObject;
  parts.mark = view.tickButton->node();
  // The count box was added after the tick, so the tick is moved to the end to stay on top.
  parts.mark->SetAsLastSibling();
  parts.lock = view.lockObject;
  return {slot.button, parts};
}

// Returns the gold star, not the empty one, so the caller can show or hide it alone.
Node& AddStarPlace(Node& parent, const std::string& name, Vec2 at, float size) {
  Node& place = Kit::AddImage(parent, name, "ui/star_empty", at, {size, size}).node();
  return Kit::AddImage(place, "Star", "ui/star", {0, 0}, {size, size}).node();
}

}  // namespace tavik::LevelFlowKit
