#pragma once

#include "levelflow/prelevel/ui_popup_level.h"
#include "scenes/kit/kit.h"

namespace tavik::LevelFlowKit {

/// A booster slot of the pre-level popup, on the kit's slot: the tool on a tile, its badge with the count
/// or a plus, the tick of a chosen booster and the padlock of a locked one.
struct BoosterSlot {
  Button& button;
  UiPopupLevel::Slot parts;
};

BoosterSlot AddBoosterSlot(Node& parent, int tool, Vec2 at);

/// A star that may be won: an empty one, with the gold one above it.
Node& AddStarPlace(Node& parent, const std::string& name, Vec2 at, float size);

}  // namespace tavik::LevelFlowKit
