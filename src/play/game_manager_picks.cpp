// Taps, draws, table picks, boss jokers, the save slot and the counters that every move changes.

#include <algorithm>
#include <cstdlib>

#include "core/audio/solitaire_audio_manager.h"
#include "core/store/data_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/rules/board_layout.h"
#include "play/rules/combo_bonus.h"
#include "play/rules/match_rule.h"
#include "play/rules/score_rule.h"

namespace tavik {
namespace {

// Turns taps into moves and keeps the counters that follow from them. OnTouchCard finds the first
// card under the pointer that still takes taps, sends it to the pick for its type and then has the
// board judged by OnPickComplete. Draws meet in DrawTop and plain and special table picks in
// TakeFromTable; both record an undo before the combo or the value to match changes, then send the
// card to the waste and update the chain and kelp cards. Draws also shift the up-down cards,
// through a queue that waits for their faces to fade.
constexpr float kDrawLock = 0.3f;
constexpr float kDrawFlight = 0.3f;
constexpr float kTurnDelay = 0.1f;
constexpr float kTurnTime = 0.2f;
constexpr float kPickStraighten = 0.3f;
constexpr float kPickFlight = 1.2f;
constexpr float kSaveFlight = 0.5f;
constexpr float kShake = 0.1f;
constexpr float kShakeTime = 0.5f;
constexpr float kHintJump = 0.2f;
constexpr float kValueFade = 0.25f;
constexpr float kScoreRise = 2;
constexpr float kScoreRiseTime = 0.3f;
constexpr float kJokerLightDelay = 0.2f;
constexpr int kChainStart = 4;
constexpr int kComboSounds = 10;

// Gives the middle waypoint of a curved flight. The depth is the caller's choice, so a card can
// pass over the piles instead of through them.
Vec3 Halfway(Vec3 from, Vec3 to, float depth) {
  return {(from.x + to.x) / 2, (from.y + to.y) / 2, depth};
}

Vec3 AtDepth(Vec3 point, float depth) {
  return {point.x, point.y, depth};
}

// Depth of a pile's top card, counted from one: the third card lies at -3 * kCardHigh. To place a
// new card, callers push it first and then read the size.
float PileDepth(std::size_t size) {
  return -kCardHigh * static_cast<float>(size);
}

void Play(SoundName sound) {
  TavikSolitaire::AudioManager::Play(sound);
}

void Whiten(Card& card) {
  for (SpriteRenderer* layer : card.node().GetAllInChildren<SpriteRenderer>(true)) {
    // The alpha is kept, so a layer that is faded out does not reappear.
    layer->color = Color(1, 1, 1, layer->color.a);
  }
}

}  // namespace

// Taps

void GameManager::OnTouchCard() {
  if (isUseTool2 || isGameOver || !canTouch || !Input::BoardPointerDown()) return;
  // Cards on the waste and in the save slot take no taps, and let them through to what lies beneath.
  Node* hit = nullptr;
  for (const RaycastHit& each : Raycast(Input::PointerPosition())) {
    if (!each.collider) continue;
    const Card* touched = each.collider->node().Get<Card>();
    if (touched && touched->isUsed) continue;
    hit = &each.collider->node();
    break;
  }
  if (!hit) return;

  Card* card = hit->Get<Card>();
  if (card) {
    // The marks belong to the board before this tap, so they go even if the card turns out not to
    // be takeable.
    for (const Ref<Node>& mark : testTipList) {
      if (mark) mark->Destroy();
    }
    testTipList.clear();
    // A covered card only shakes. Nothing on the board has changed, so the judging at the end is
    // skipped.
    if (card->isPressed) {
      CantPickCard(*card);
      return;
    }
    // Running tweens are finished first, so the pick starts from the place where the card was
    // heading.
    CompleteTweens(card->node());
    // Being in the hand pile counts before the type, so a card there is drawn whatever its
    // cardType.
    if (IsInHand(*card)) {
      PickHandCard();
    } else {
      switch (card->cardType) {
        case CardType::Hand:
          PickHandCard();
          break;
        case CardType::JokerLeft:
          PickJokerLeft(*card);
          break;
        case CardType::Bandage:
          PickBandage(*card);
          break;
        case CardType::Key:
          PickKey(*card);
          break;
        case CardType::Lock:
          PickLock(*card);
          break;
        case CardType::Moss:
          PickMoss(*card);
          break;
        case CardType::Vine:
          PickVine(*card);
          break;
        case CardType::UpDown:
          PickUpDown(*card);
          break;
        case CardType::Chain:
          PickChain(*card);
          break;
        case CardType::Kelp:
          PickKelp(*card);
          break;
        case CardType::MossUpDown:
          PickMossUpDown(*card);
          break;
        case CardType::Leaf:
          PickLeaf(*card);
          break;
        case CardType::VineUpDown:
          PickVineUpDown(*card);
          break;
        case CardType::Normal:
        case CardType::Joker:
          PickNormal(*card);
          break;
      }
    }
    OnPickComplete();
    return;
  }
  // SaveCard calls OnPickComplete itself, which is why this path does not.
  if (hit->name == "Save") SaveCard();
}

bool GameManager::IsInHand(const Card& card) const {
  // The cast only serves to build a Ref for the comparison; the card is not changed.
  return std::ranges::find(handCardList, Ref<Card>(const_cast<Card&>(card))) != handCardList.end();
}

Ref<Card> GameManager::TopCard(const CardList& pile) const {
  return pile.empty() ? Ref<Card>() : pile.back();
}

// The lists grow together by one entry a move and have to stay equally long. They take the
// counters as they stand, so the call must come before the move changes the value, the combo or
// the kelp count.
void GameManager::PushUnDo(Action undo) {
  unDoCurrentValue.push_back(currentValue);
  unDoCurrentCombo.push_back(currentCombo);
  unDoTargetCombo.push_back(currentTargetCombo);
  unDoCurrentLeaf.push_back(currentKelp);
  unDoEventList.push_back(std::move(undo));
}

// Draws

void GameManager::PickHandCard() {
  // canPick is down for 0.3 s after a plain table pick, so a hasty draw in that time is dropped.
  if (!canPick || handCardList.empty()) return;
  // Has to run before the draw, while currentValue still tells which cards the player is about to
  // pass over.
  if (!isFirstPick) MissTip();
  const Ref<Card> top = TopCard(usedCardList);
  if (top && top->cardType != CardType::Hand) CompleteTweens(top->node());

  DrawTop({}, 0);

  if (isTiping) PlayEvents::advanceTip.Emit();
  if (isFirstPick) {
    isFirstPick = false;
    // The opening draw cannot be taken back: this drops the undo entry that DrawTop has just
    // pushed.
    ClearUnDo();
    PlayEvents::firstDraw.Emit();
  }
}

// For callers that bring their own undo step and combo; it skips the canPick lock, the hints and
// the first-draw handling.
void GameManager::PickHandCard(Action unDo, int combo) {
  if (handCardList.empty()) return;
  DrawTop(std::move(unDo), combo);
}

// Acts on whatever card tops the pile at the time. DrawTop calls it once the drawn card is off the
// pile, and the undo before that card goes back, so both turn the same card.
void GameManager::TurnTopHandCard(bool faceUp) {
  const Ref<Card> top = TopCard(handCardList);
  if (!top) return;
  Node& cardNode = top->node();
  CompleteTweens(cardNode);
  TweenTurn(cardNode, {0, faceUp ? -180.0f : 180.0f, 0}, kTurnTime).Ease(Ease::Linear).Delay(kTurnDelay);
}

// Needs a card in the hand pile, which the callers check. The order matters: the undo entry is
// taken before SetCombo and the new currentValue, and SetChain follows SetCombo because it reads
// the combo.
void GameManager::DrawTop(Action chainedUnDo, int combo) {
  Play(SoundName::PickHandCard);
  const Ref<Card> card = handCardList.back();
  handCardList.pop_back();
  Whiten(*card);
  ShowHandCount();

  PushUnDo([this, card, chainedUnDo = std::move(chainedUnDo)] {
    if (!card) return;
    Node& cardNode = card->node();
    if (canSeeNext) TurnTopHandCard(false);
    CompleteTweens(cardNode);
    std::erase(usedCardList, card);
    handCardList.push_back(card);
    card->isUsed = false;
    ShowHandCount();
    const Vec3 from = cardNode.Position();
    const Vec3 to = AtDepth(handPos(), PileDepth(handCardList.size()));
    // One unit above both piles put together: 19 hand and 6 waste cards give -25 * kCardHigh - 1,
    // so the card flies over either pile.
    const float over = PileDepth(handCardList.size() + usedCardList.size()) - 1;
    TweenPath(cardNode, {Halfway(from, to, over), to}, kDrawFlight, PathType::CatmullRom).Ease(Ease::Linear);
    // With canSeeNext the returned card is again the next one to draw, so it stays face up.
    if (!canSeeNext) TweenTurn(cardNode, {0, 180, 0}, kTurnTime).Ease(Ease::Linear);
    card->SetLayer(0);
    // Runs after the drawn card has left the waste, so that SaveCard's step can lay its parked
    // card back on top.
    if (chainedUnDo) chainedUnDo();
    UnDoSetUpDown();
  });

  SetCombo(combo, true);
  // A draw cannot raise the best combo, and the target row keeps showing the run of the last pick.
  RaiseComboTarget(currentCombo);

  card->isUsed = true;
  usedCardList.push_back(card);
  currentValue = card->cardValue;

  Node& cardNode = card->node();
  const Vec3 from = cardNode.Position();
  const Vec3 to = AtDepth(usedPos(), PileDepth(usedCardList.size()));
  const float over = PileDepth(handCardList.size() + usedCardList.size()) - 1;
  TweenPath(cardNode, {Halfway(from, to, over), to}, kDrawFlight, PathType::CatmullRom).Ease(Ease::Linear);
  // The top hand card already lies face up in this mode, so the card that is now on top of the
  // pile is turned instead of the drawn one.
  if (canSeeNext) {
    TurnTopHandCard(true);
  } else {
    TweenTurn(cardNode, {0, -180, 0}, kTurnTime).Ease(Ease::Linear).Delay(kTurnDelay);
  }

  SetUpDown();
  SetChain();
  // A draw gives one kelp back, and a table pick takes one away.
  SetKelp(1);
}

// Table picks

void GameManager::PickNormal(Card& card) {
  TakeFromTable(card, {}, {}, 0, false);
}

void GameManager::PickNormal(Card& card, const Action& pickEvent, Action unDoEvent, float delayTime) {
  TakeFromTable(card, pickEvent, std::move(unDoEvent), delayTime, true);
}

// The card has to be in usedCardList already, since its landing depth comes from the list's size.
// The waypoints lift it above the waste, carry it across and lower it onto the pile.
void GameManager::FlyToWaste(Card& card, float delayTime) {
  Node& cardNode = card.node();
  cardNode.SetParent(&PlayRoot(), true);
  TweenScale(cardNode, 1, kPickStraighten).Delay(delayTime);
  TweenRotate(cardNode, Vec3(0), kPickStraighten).Delay(delayTime);
  const float over = PileDepth(usedCardList.size()) - 1;
  const Vec3 from = cardNode.Position();
  TweenPath(
      cardNode,
      {AtDepth(from, over), AtDepth(usedPos(), over), AtDepth(usedPos(), PileDepth(usedCardList.size()))},
      kPickFlight)
      .Ease(Ease::OutQuint)
      .Delay(delayTime);
}

void GameManager::TakeFromTable(Card& card, const Action& pickEvent, Action unDoEvent, float delayTime,
                                bool special) {
  if (special) ++step;
  // A mismatch ends in a shake, with the value, the combo and the undo lists as they were.
  if (!MatchRule(card.cardValue, currentValue)) {
    CantPickCard(card);
    return;
  }
  if (!special) {
    ++step;
    // The earlier timer is stopped first. With picks at 0 and 0.2 s it would lift the lock at 0.3
    // s; this way the lock lasts until 0.5 s.
    setCanPickCall_.Stop();
    canPick = false;
    setCanPickCall_ = Invoke(kDrawLock, [this] { SetCanPick(); });
  }
  Play(SoundName::PickTableCard);
  // Relies on ten combo sounds standing in a row in SoundName: a pick at combo 0 plays the first,
  // and from combo 9 on it is the tenth.
  Play(static_cast<SoundName>(static_cast<int>(SoundName::PickCombo1) +
                              std::min(currentCombo, kComboSounds - 1)));

  const Ref<Card> taken = card;
  const int goldBefore = currentTargetCard;
  // Steps that were still waiting for the fade go into the undo entry, because the card leaves
  // with its old value.
  const int unlanded = DropValueMove(taken);
  PushUnDo([this, taken, unDoEvent = std::move(unDoEvent), special, unlanded] {
    UnDoTablePick(taken, unDoEvent, special, unlanded);
  });
  usedCardList.push_back(taken);
  std::erase(tableCardList, taken);

  FlyToWaste(card, delayTime);

  if (special) card.SetOtherPressed(true);
  SetCombo(currentCombo + 1, true);
  SetComboTarget(currentCombo);
  card.isUsed = true;
  if (!special) card.SetOtherPressed(true);
  currentValue = card.cardValue;
  // Runs once currentValue is this card's value, and before the chain and kelp cards are updated.
  if (special && pickEvent) pickEvent();
  SetChain();
  SetKelp(-1);

  if (card.isBlue) {
    ++currentBlueCard;
    PlayEvents::showBlueCard.Emit(currentBlueCard, true);
  }
  // The combo and the blue count already include this card, but the gold count is the one from
  // before the pick. That is why goldBefore is read early and currentTargetCard rises only below.
  const int points = PickScore(card.isGold, currentCombo, currentBlueCard, goldBefore);
  AddScore(points);
  PlayEvents::showPickCardScoreEffect.Emit(points, card.node().Position(), kScoreRise, kScoreRiseTime);
  if (card.isGold) {
    ++currentTargetCard;
    PlayEvents::showTargetCard.Emit(currentTargetCard, true);
  }
  if (!special && isTiping) PlayEvents::advanceTip.Emit();
}

// Needs no match and leaves the combo, the chain and the kelp alone; it only makes the joker the
// value to match.
void GameManager::PickJokerLeft(Card& card) {
  Play(SoundName::PickTableCard);
  const Ref<Card> joker = card;
  PushUnDo([this, joker] {
    if (!joker) return;
    Node& cardNode = joker->node();
    CompleteTweens(cardNode);
    std::erase(usedCardList, joker);
    bossCardList.push_back(joker);
    joker->isUsed = false;
    ShowBossCount();
    const Vec3 from = cardNode.Position();
    const Vec3 to = AtDepth(bossPos(), PileDepth(bossCardList.size()));
    TweenPath(cardNode, {{handPos().x, usedPos().y, (from.z + to.z) / 2}, to}, kDrawFlight,
              PathType::CatmullRom);
  });
  usedCardList.push_back(joker);
  // Erased by card and not popped, so the tapped joker goes wherever it lies in the pile.
  std::erase(bossCardList, joker);

  Node& cardNode = card.node();
  const Vec3 to = AtDepth(usedPos(), PileDepth(usedCardList.size()));
  const float over = PileDepth(handCardList.size() + usedCardList.size()) - 1;
  TweenPath(cardNode, {{handPos().x, usedPos().y, over}, to}, kPickFlight).Ease(Ease::OutQuint);
  PlayEvents::showJokerLightDelay.Emit(kJokerLightDelay);
  ShowBossCount();
  card.isUsed = true;
  currentValue = kJokerValue;
}

// The shake ends by putting a board card back on endPos, which is local to the board. The parent
// is tested at the start and again at the end, because a card taken during the 0.5 s shake hangs
// under PlayRoot by then and must not be pulled back.
void GameManager::CantPickCard(Card& card) {
  Play(SoundName::CantPickCard);
  Node& cardNode = card.node();
  const bool onBoard = cardNode.Parent() == &node();
  TweenPunchPosition(cardNode, {kShake, 0, 0}, kShakeTime, 10, 1)
      .OnComplete(Guard([this, onBoard, target = Ref<Card>(card)] {
        if (target && onBoard && target->node().Parent() == &node())
          target->node().SetLocalPosition(target->endPos);
      }));
}

void GameManager::SetCanPick() {
  canPick = true;
}

// The save slot

void GameManager::SaveCard() {
  if (!canSave) return;
  // With the slot full, the parked card goes onto the waste and becomes the value to match. The
  // combo stays as it is.
  if (savedCard) {
    const Ref<Card> parked = savedCard;
    PushUnDo([this, parked] {
      if (!parked) return;
      CompleteTweens(parked->node());
      std::erase(usedCardList, parked);
      savedCard = parked;
      TweenMove(parked->node(), savePos(), kSaveFlight).Ease(Ease::InOutQuad);
    });
    usedCardList.push_back(parked);
    const Vec3 to = AtDepth(usedPos(), PileDepth(usedCardList.size()));
    TweenPath(parked->node(), {Halfway(usedPos(), savePos(), PileDepth(usedCardList.size()) - 1), to},
              kSaveFlight, PathType::CatmullRom)
        .Ease(Ease::InOutQuad);
    savedCard = nullptr;
    currentValue = parked->cardValue;
  } else if (!handCardList.empty() && !usedCardList.empty()) {
    // Parking takes the top waste card and needs a hand card to replace it. The parked card keeps
    // isUsed, so taps pass through it to the slot.
    const Ref<Card> parked = usedCardList.back();
    usedCardList.pop_back();
    savedCard = parked;
    CompleteTweens(parked->node());
    TweenMove(parked->node(), savePos(), kSaveFlight).Ease(Ease::InOutQuad);
    // The parking is undone as the chained part of this draw, so one undo step takes back both.
    // The combo falls to 0, as with a plain draw.
    DrawTop(
        [this, parked] {
          if (!parked) return;
          CompleteTweens(parked->node());
          savedCard = nullptr;
          usedCardList.push_back(parked);
          const Vec3 to = AtDepth(usedPos(), PileDepth(usedCardList.size()));
          TweenPath(parked->node(), {Halfway(usedPos(), savePos(), PileDepth(usedCardList.size()) - 2), to},
                    kSaveFlight, PathType::CatmullRom)
              .Ease(Ease::InOutQuad);
        },
        0);
  }
  OnPickComplete();
  if (isTiping) PlayEvents::advanceTip.Emit();
}

// Hints

void GameManager::MissTip() {
  bool isFail = false;
  for (const Ref<Card>& card : HaveCardToPick(isFail)) {
    if (card->cardType == CardType::Joker) continue;
    // Finishing the old tween first keeps quick repeated hints from starting in the middle of a
    // jump.
    CompleteTweens(card->node());
    TweenPunchPosition(card->node(), {0, kHintJump, 0}, kShakeTime, 10, 1);
  }
}

// A card can be taken if it matches the current value or the parked card's value, lies uncovered
// and is held by none of the listed obstacles. isFail is only ever lowered here, so the caller has
// to set it beforehand.
GameManager::CardList GameManager::HaveCardToPick(bool& isFail) const {
  CardList takeable;
  for (const Ref<Card>& card : tableCardList) {
    const bool fits = MatchRule(card->cardValue, currentValue) ||
                      (savedCard && MatchRule(card->cardValue, savedCard->cardValue));
    const bool held = card->isLock || card->isVine || card->isVineUpDown || card->isChain || card->isKelp;
    if (fits && !card->isPressed && !held) takeable.push_back(card);
  }
  if (!takeable.empty()) isFail = false;
  return takeable;
}

// Counters

void GameManager::SetCombo(int index, bool canBonus) {
  currentCombo = index;
  PlayEvents::showCurrentCombo.Emit(index, canBonus);
  if (canBonus) ApplyComboBonus(index);
}

// Draws get here as well, with the combo that they set. The bonus routine is started and not
// awaited, so the move that earned it carries on.
void GameManager::ApplyComboBonus(int combo) {
  switch (ComboBonusAt(DataManager::GetVersion(), combo)) {
    case ComboBonus::None:
      break;
    case ComboBonus::HandCard:
      StartRoutine(ComboBonusNormal(1, 1));
      break;
    case ComboBonus::Joker:
      StartRoutine(ComboBonusJoker(1));
      break;
  }
}

// Moves only upwards and stops at the target: with a target of 5 and a best of 3, a combo of 2
// changes nothing, 4 gives 4 and 8 gives 5.
void GameManager::RaiseComboTarget(int index) {
  if (index > currentTargetCombo) currentTargetCombo = std::min(index, targetCombo);
}

void GameManager::SetComboTarget(int index) {
  RaiseComboTarget(index);
  PlayEvents::showTargetCombo.Emit();
}

// Writes the given value as it is, since an undo may have to lower the best combo, which
// RaiseComboTarget never does.
void GameManager::UnDoComboTarget(int index) {
  currentTargetCombo = index;
  PlayEvents::showTargetCombo.Emit();
}

void GameManager::SetChain() {
  // Counts down from 4 as the combo grows: 4 at combo 0, 1 at combo 3, and 0 from combo 4 on. A
  // draw that resets the combo brings it back to 4.
  const int counter = currentCombo < kChainStart + 1 ? kChainStart - currentCombo : 0;
  for (const Ref<Card>& card : tableCardList) {
    if (card->cardType == CardType::Chain) card->SetChain(std::max(counter, 0));
  }
}

void GameManager::SetKelp(int index) {
  // Kept between 0 and kelpMax: at a maximum of 3, a draw at 3 stays at 3 and a pick then gives 2.
  currentKelp = std::clamp(currentKelp + index, 0, kelpMax);
  UoDoSetKelp();
}

void GameManager::UoDoSetKelp() {
  for (const Ref<Card>& card : tableCardList) {
    if (card->cardType == CardType::Kelp) card->SetKelp(currentKelp);
  }
}

void GameManager::SetUpDown() {
  MoveUpDownCards(true);
}

void GameManager::UnDoSetUpDown() {
  MoveUpDownCards(false);
}

// Each up-down card's face fades out, and only then takes its new value and fades in: until its face has
// gone, the old value counts. Moves that come while it fades (a fast second draw, an undo) start the fade
// anew and land together at its end.
void GameManager::MoveUpDownCards(bool forward) {
  for (const Ref<Card>& card : tableCardList) {
    const CardType type = card->cardType;
    if (type != CardType::UpDown && type != CardType::MossUpDown && type != CardType::VineUpDown) continue;
    // Going forward, a card with upDownValue 0 rises and the others fall; an undo turns both
    // around, so it sends -1 where the draw sent +1.
    const bool rises = (card->upDownValue == 0) == forward;
    QueueValueMove(card, rises ? 1 : -1);
  }
}

// A card has at most one entry, and its steps add up: two quick draws make +2 for a rising card,
// and a draw with its undo makes 0. A card without a face to fade takes the sum at once.
void GameManager::QueueValueMove(const Ref<Card>& card, int steps) {
  auto pending = std::ranges::find(valueMoves_, card, &ValueMove::card);
  if (pending == valueMoves_.end()) pending = valueMoves_.insert(valueMoves_.end(), {card, 0});
  pending->steps += steps;
  if (!card->top) return LandValueMove(card);

  SpriteRenderer& face = *card->top;
  KillTweens(face);
  TweenFade(face, 0, kValueFade).Ease(Ease::Linear).OnComplete(Guard([this, card] {
    if (card) LandValueMove(card);
  }));
}

void GameManager::LandValueMove(const Ref<Card>& card) {
  const auto pending = std::ranges::find(valueMoves_, card, &ValueMove::card);
  if (pending == valueMoves_.end()) return;
  const int steps = pending->steps;
  valueMoves_.erase(pending);

  if (steps != 0) {
    int value = card->cardValue;
    // Goes one step at a time, so NextUpDownValue applies its own rule at each value; a sum of -2
    // calls it twice with 1.
    for (int step = 0; step < std::abs(steps); ++step) value = NextUpDownValue(value, steps > 0 ? 0 : 1);
    card->SetValue(value);
  }
  // Also needed when the steps add up to 0, because the face has faded out and has to come back.
  if (card->top) TweenFade(*card->top, 1, kValueFade).Ease(Ease::Linear);
}

// A card taken while its face fades keeps the value that it was taken with, and shows it again at once.
int GameManager::DropValueMove(const Ref<Card>& card) {
  const auto pending = std::ranges::find(valueMoves_, card, &ValueMove::card);
  if (pending == valueMoves_.end()) return 0;
  const int steps = pending->steps;
  valueMoves_.erase(pending);
  if (card->top) {
    KillTweens(*card->top);
    card->top->color.a = 1;
  }
  // The pick hands this to its undo; 0 means that no move was waiting or that the waiting ones
  // cancelled out.
  return steps;
}

}  // namespace tavik
