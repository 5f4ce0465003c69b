#pragma once

#include "engine/scene/node.h"

namespace tavik {

/// The farm on its screen group's canvas, and its two panels under the panel manager.
void BuildFarm(Node& feedCanvas);
void BuildFarmPanels(Node& panelManager);

/// The older pass, retry, fail and continue panels, which no step of a level opens.
void BuildOlderResultPanels(Node& panelManager);

}  // namespace tavik
