#pragma once

#include "engine/scene/node.h"

namespace tavik {

/// The older offers, the windows of the host's purchases and the lucky wheel, under the panel manager.
void BuildOlderOfferPanels(Node& panelManager);

/// The promotion panel, and the first load of its picture.
void BuildPromotionPanel(Node& panelManager);

/// The video gift's icon on the level map, under the ball-cat gift's and moving with it. It opens the gift
/// and shows only while the host has a video; the host bridge takes it as one of its gift icons.
Node& AddVideoGiftIcon(Node& levelCanvas);

/// The promoted game's icon on the level map, and the count of new games on the map's menu button.
void AddPromotionIcons(Node& levelCanvas);

}  // namespace tavik
