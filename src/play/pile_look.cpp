/*
 * Sets the hand pile's edges and the waste, save and boss marks from the game's current state at
 * each LateUpdate, so no other code has to report a change. Parts that are not connected are
 * skipped.
 */
#include "play/pile_look.h"

#include <fmt/format.h>

#include "engine/assets/prefs.h"

namespace tavik {
namespace {

/// One edge for the first card beneath the top, then one for every three more.
int EdgesFor(int cards) {
  // Cards 2 to 4 give one edge, 5 to 7 two, 8 to 10 three, and 11 or more the most, four.
  if (cards <= 1) return 0;
  return std::min(PileLook::kMostEdges, 1 + (cards - 2) / 3);
}

}  // namespace

void PileLook::LateUpdate() {
  const Ref<GameManager>& game = GameManager::instance;
  if (!game) return;

  const int edges = EdgesFor(static_cast<int>(game->handCardList.size()));
  const Sprite* back = Sprites::Find(fmt::format("cards/back_{}", Prefs::GetInt("CardSkin")));
  if (!back) back = Sprites::Find("cards/back_0");
  for (int i = 0; i < std::ssize(handEdges); ++i) {
    if (!handEdges[i]) continue;
    handEdges[i]->sprite = back;
    handEdges[i]->SetEnabled(i < edges);
  }
  if (wasteGlow) wasteGlow->SetEnabled(!game->usedCardList.empty() && !game->isGameOver);
  if (saveSlot && saveSlot->IsActive() != game->isUseSave) saveSlot->SetActive(game->isUseSave);
  if (bossSlot) bossSlot->SetEnabled(game->bossCardCount > 0 || !game->bossCardList.empty());
}

}  // namespace tavik
