#pragma once

// What the screens around a level are made of.

#include <vector>

#include "core/popups/popup_system.h"

namespace tavik {

/// The booster panels and the quit confirmation, as children of the card scene's panel manager.
void BuildLevelFlowPanels(Node& panelManager);

// One builder a popup.
void BuildPreLevelPopup(Node& node);
void BuildToolStore(Node& node);
void BuildWinPopup(Node& node);
void BuildOutOfMovesPopup(Node& node);
void BuildLevelLostPopup(Node& node);
void BuildLevelMenu(Node& node);

}  // namespace tavik
