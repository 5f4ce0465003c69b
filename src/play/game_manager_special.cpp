// The picks of the special kinds: what refuses them, what taking them does to other cards, what their
// undo puts back, and the leaf's five hand cards.

#include <algorithm>

#include "core/audio/solitaire_audio_manager.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/rules/board_layout.h"
#include "play/rules/cell_code.h"
#include "play/rules/match_rule.h"

namespace tavik {
namespace {

// PickNormal takes this with the action where a pick clears just its own mark; the key, the last
// moss and the leaf pass the longer one below.
constexpr float kMarkDelay = 0.5f;
constexpr float kLastMarkDelay = 0.6f;
constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.5f;
constexpr int kLeafCards = 5;
constexpr float kLeafGap = 0.1f;
constexpr float kLeafJump = 0.8f;
constexpr float kAfterLeafCards = 1.2f;
constexpr float kAfterTurn = 0.25f;

void Punch(Card& card) {
  TweenPunchScale(card.node(), Vec3(kPunch), kPunchTime, 10, 1);
}

}  // namespace

// A wrong value is refused, bandaged or not. A match on a bandaged card only takes the bandage off
// and uses up a hand card, so the card has to be matched a second time to leave the table.
void GameManager::PickBandage(Card& card) {
  if (!MatchRule(card.cardValue, currentValue)) {
    CantPickCard(card);
    return;
  }
  if (card.isbandage) {
    card.SetBandage(false, true);
    // With no hand card to turn there is no PickHandCard call to carry the undo callback, so the
    // undo is dropped instead.
    if (handCardList.empty()) {
      ClearUnDo();
      return;
    }
    // The undo can run long after this call has returned, so it holds a Ref rather than the
    // parameter and tests it before use.
    const Ref<Card> bandaged = card;
    PickHandCard(
        [bandaged] {
          if (bandaged) bandaged->SetBandage(true, true);
        },
        currentCombo);
    return;
  }
  // Read before the pick, so that nothing PickNormal does to the hand can change the answer.
  const bool handWasEmpty = handCardList.empty();
  PickNormal(card);
  if (handWasEmpty) ClearUnDo();
}

// One key serves its whole colour. With two keys of colour 3 on the table, taking either clears
// the mark of both and opens each lock of colour 3; the other key then goes through the plain
// branch.
void GameManager::PickKey(Card& card) {
  if (!card.isKey) {
    PickNormal(card);
    return;
  }
  const Ref<Card> key = card;
  const int colour = card.specialValue;
  PickNormal(
      card,
      [this, key, colour] {
        key->SetKey(false, false, colour);
        for (const Ref<Card>& other : tableCardList) {
          if (other->cardType == CardType::Key && other->specialValue == colour && other->isKey) {
            other->SetKey(false, true, colour);
          }
        }
        Punch(*key);
        OpenLocksOf(colour);
      },
      [this, colour] {
        // The marks are already cleared when this runs, so the test is on type and colour alone.
        // The taken key gets no call of its own: it must be back in tableCardList to have its mark
        // restored.
        for (const Ref<Card>& other : tableCardList) {
          if (other->cardType == CardType::Key && other->specialValue == colour)
            other->SetKey(true, true, colour);
          if (other->cardType == CardType::Lock && other->specialValue == colour)
            other->SetLock(true, true, colour);
        }
      },
      kLastMarkDelay);
}

// Shared by the key pick and the wand. The isLock test leaves locks that are already open alone,
// so their opening is not played again.
void GameManager::OpenLocksOf(int colour) {
  for (const Ref<Card>& other : tableCardList) {
    if (other->cardType == CardType::Lock && other->specialValue == colour && other->isLock) {
      other->SetLock(false, true, colour);
    }
  }
}

// Only the lock is tested here; whether the value fits is left to PickNormal.
void GameManager::PickLock(Card& card) {
  if (card.isLock) {
    CantPickCard(card);
    return;
  }
  PickNormal(card);
}

// Refused until the last moss with the same specialValue is taken, which clears isVine through
// RemoveMossAndFree.
void GameManager::PickVine(Card& card) {
  if (card.isVine) {
    CantPickCard(card);
    return;
  }
  PickNormal(card);
}

void GameManager::PickVineUpDown(Card& card) {
  if (card.isVineUpDown) {
    CantPickCard(card);
    return;
  }
  PickNormal(card);
}

// For a chain specialValue is a state and not a colour: at 2 or 1 the card is refused, at 0 it is
// picked like a plain one.
void GameManager::PickChain(Card& card) {
  if (card.specialValue > 0) {
    CantPickCard(card);
    return;
  }
  PickNormal(card);
}

void GameManager::PickKelp(Card& card) {
  if (card.specialValue > 0) {
    CantPickCard(card);
    return;
  }
  PickNormal(card);
}

// Leaves the card itself out by identity, so the answer is the same whether it is still in
// tableCardList, as in PickMoss, or already erased, as in OnTool2Touch. Both moss types count as
// one group.
bool GameManager::OtherMossOfIndex(const Card& card) const {
  return std::ranges::any_of(tableCardList, [&card](const Ref<Card>& other) {
    const bool moss = other->cardType == CardType::Moss || other->cardType == CardType::MossUpDown;
    return other.Get() != &card && moss && other->specialValue == card.specialValue;
  });
}

// The flag decides more than the look: true clears only this card's mark, while false also frees
// the vines of the index and punches the card. Pass false only for the last moss of its group.
void GameManager::RemoveMossAndFree(Card& card, bool animated) {
  const int index = card.specialValue;
  if (card.cardType == CardType::MossUpDown) {
    card.SetMossUpDown(false, animated, index, card.upDownValue);
  } else {
    card.SetMoss(false, animated, index);
  }
  if (animated) return;
  for (const Ref<Card>& other : tableCardList) {
    if (other->specialValue != index) continue;
    if (other->cardType == CardType::Vine) other->SetVine(false, true, index);
    if (other->cardType == CardType::VineUpDown) other->SetVineUpDown(false, true, index, other->upDownValue);
  }
  Punch(card);
}

void GameManager::PickMoss(Card& card) {
  const Ref<Card> moss = card;
  const int index = card.specialValue;
  const auto showAgain = [moss, index] {
    if (moss->cardType == CardType::MossUpDown) {
      moss->SetMossUpDown(true, true, index, moss->upDownValue);
    } else {
      moss->SetMoss(true, true, index);
    }
  };
  // The list no longer holds the taken card when the action runs, so the test is made now.
  if (OtherMossOfIndex(card)) {
    // With two mosses of index 4, the first one taken ends here and frees nothing; the second
    // finds no other and goes on to free the vines of index 4.
    PickNormal(
        card, [this, moss] { RemoveMossAndFree(*moss, true); }, showAgain, kMarkDelay);
    return;
  }
  PickNormal(
      card, [this, moss] { RemoveMossAndFree(*moss, false); },
      [this, showAgain, index] {
        showAgain();
        for (const Ref<Card>& other : tableCardList) {
          if (other->specialValue != index) continue;
          if (other->cardType == CardType::Vine) other->SetVine(true, true, index);
          if (other->cardType == CardType::VineUpDown)
            other->SetVineUpDown(true, true, index, other->upDownValue);
        }
      },
      kLastMarkDelay);
}

void GameManager::PickMossUpDown(Card& card) {
  PickMoss(card);
}

void GameManager::PickUpDown(Card& card) {
  const Ref<Card> arrow = card;
  PickNormal(
      card, [arrow] { arrow->SetUpDown(false, true, arrow->upDownValue); },
      [arrow] { arrow->SetUpDown(true, true, arrow->upDownValue); }, kMarkDelay);
}

// The position is read before the pick, so the bonus cards start from where the leaf lay on the
// table.
void GameManager::PickLeaf(Card& card) {
  const Ref<Card> leaf = card;
  const Vec3 at = card.node().Position();
  const std::size_t wasteBefore = usedCardList.size();
  PickNormal(
      card,
      [leaf] {
        leaf->SetLeaf(false, false, leaf->specialValue);
        Punch(*leaf);
      },
      {}, kLastMarkDelay);
  // PickNormal returns no result, so a waste pile that has not grown is the sign of a refusal.
  // This relies on the card being pushed there before PickNormal returns.
  if (usedCardList.size() == wasteBefore) return;  // Refused.
  ClearUnDo();
  StartRoutine(LeafBonus(at.x, at.y, at.z));
}

// Touch and buttons stay locked until the last line, so no pick can change the hand between the
// waits. The position comes by value because the coroutine outlives its caller's locals.
Routine GameManager::LeafBonus(float pos_x, float pos_y, float pos_z) {
  canTouch = false;
  SetUiInput(false);
  const int before = static_cast<int>(handCardList.size());
  if (canSeeNext) TurnTopHandCard(false);

  for (int k = 1; k <= kLeafCards; ++k) {
    TavikSolitaire::AudioManager::Play(SoundName::PickTableCard);
    const Ref<Card> card = NewCard();
    handCardList.push_back(card);
    // The size already counts the new card: from a hand of 10 the five cards land at depths of 11
    // to 15 card heights.
    card->endPos = {handPos().x, handPos().y, -kCardHigh * handCardList.size()};
    card->SetCard(kHandCellCode);
    card->node().SetPosition({pos_x, pos_y, pos_z});
    allCardList.emplace_back(card->node().Get<Collider>());
    // The shown count rises as each card lands, not when it is pushed: from 10 it goes 11, 12 and
    // so on to 15.
    TweenJump(card->node(), card->endPos, card->node().Position().y + 10, 1, kLeafJump)
        .Ease(Ease::OutQuad)
        .OnComplete(Guard([before, k] { PlayEvents::showHandCount.Emit(before + k); }));
    co_await Seconds(kLeafGap);
  }
  // The last jump takes 0.8 seconds and the wait after it is 0.1 plus 1.2, so the card is down
  // before the new top is turned.
  co_await Seconds(kAfterLeafCards);
  if (canSeeNext) {
    TurnTopHandCard(true);
    co_await Seconds(kAfterTurn);
  }
  canTouch = true;
  SetUiInput(true);
}

}  // namespace tavik
