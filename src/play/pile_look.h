#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "play/game_manager.h"

namespace tavik {

/// Makes the hand pile read as a pile: the edges of the cards beneath its top one show at its left, one
/// for every few cards, in the player's card skin. It also lights the waste so that the card to match
/// stands out, and shows the save slot only in levels that have one.
class PileLook : public Component {
 public:
  static constexpr int kMostEdges = 4;

  std::vector<Ref<SpriteRenderer>> handEdges;  ///< Nearest the top first.
  Ref<SpriteRenderer> wasteGlow;
  Ref<Node> saveSlot;
  Ref<SpriteRenderer> bossSlot;  ///< Shown in levels with a boss pile, and once a joker tool has made one.

  void LateUpdate() override;
};

}  // namespace tavik
