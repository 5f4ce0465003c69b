// The undo: the record that every move pushes, and what undoing a table pick puts back.

#include <spdlog/spdlog.h>

#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/rules/score_rule.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kBackFlight = 0.3f;

}  // namespace

bool GameManager::UnDo() {
  if (unDoEventList.empty()) {
    spdlog::info("无法撤销");
    return false;
  }
  TrackingClass::LevelActionTracking("undo_button", -1, step);

  currentValue = unDoCurrentValue.back();
  unDoCurrentValue.pop_back();
  SetCombo(unDoCurrentCombo.back(), false);
  unDoCurrentCombo.pop_back();
  UnDoComboTarget(unDoTargetCombo.back());
  unDoTargetCombo.pop_back();
  currentKelp = unDoCurrentLeaf.back();
  unDoCurrentLeaf.pop_back();
  UoDoSetKelp();
  SetChain();

  const Action undo = std::move(unDoEventList.back());
  unDoEventList.pop_back();
  if (undo) undo();

  if (unDoEventList.empty()) PlayEvents::closeUnDo.Emit();
  return true;
}

void GameManager::UnDoTablePick(const Ref<Card>& card, const Action& unDoEvent, bool special,
                                int unlandedSteps) {
  if (!card) return;
  Node& cardNode = card->node();
  CompleteTweens(cardNode, !special);

  std::erase(usedCardList, card);
  // Back at the end of the list: the extra cards, the combo's bonus card and the end-of-level count, which
  // take the last cards of the list, then go by the card brought back last.
  tableCardList.push_back(card);
  card->isUsed = false;
  // Back on the table, it moves the values that the draws before it had begun to move when it left.
  if (unlandedSteps != 0) QueueValueMove(card, unlandedSteps);
  cardNode.SetParent(&node(), true);

  TweenScale(cardNode, 1, kBackFlight);
  TweenRotate(cardNode, {0, 0, card->endAngle.z}, kBackFlight);
  const Vec3 from = cardNode.LocalPosition();
  const Vec3 middle{(from.x + card->endPos.x) / 2, (from.y + card->endPos.y) / 2,
                    (from.z + card->endPos.z) / 2 - 1};
  TweenLocalPath(cardNode, {middle, card->endPos}, kBackFlight, PathType::CatmullRom);

  card->SetOtherPressed(false);
  if (special && unDoEvent) unDoEvent();

  if (card->isGold) {
    PlayEvents::showTargetCard.Emit(currentTargetCard, false);
    --currentTargetCard;
  }
  AddScore(-PickScore(card->isGold, currentCombo + 1, currentBlueCard, currentTargetCard));
  if (card->isBlue) {
    PlayEvents::showBlueCard.Emit(currentBlueCard, false);
    --currentBlueCard;
  }
  // A card that comes back covers those below it again; it is itself as covered as before it left.
  card->SetSelfPressed(0);
}

}  // namespace tavik
