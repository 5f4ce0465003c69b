#pragma once

#include "engine/scene/node.h"

namespace tavik {

/// The older offers, the windows of the host's purchases and the lucky wheel, under the panel manager.
void BuildOlderOfferPanels(Node& panelManager);

/// The promotion panel, and the first load of its picture.
void BuildPromotionPanel(Node& panelManager);

/// The promoted game's icon on the level map, and the count of new games on the map's menu button.
void AddPromotionIcons(Node& levelCanvas);

}  // namespace tavik
