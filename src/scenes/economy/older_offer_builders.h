#pragma once

#include "engine/scene/node.h"

namespace tavik {

/// The older offers, the windows of the host's purchases and the lucky wheel, under the panel manager.
void BuildOlderOfferPanels(Node& panelManager);

/// The promotion panel, and the first load of its picture.
void BuildPromotionPanel(Node& panelManager);

}  // namespace tavik
