#pragma once

#include "play/game_manager.h"

namespace tavik {

/// The card template: seven picture layers, the tap area and the `Card`.
void BuildCard(Node& node);

/// The board with its level controller, the piles' places, the felt under them and the save slot. The
/// level starts when the play screen opens and is reset when it closes.
GameManager& BuildBoard(Node& playWorld);

}  // namespace tavik
