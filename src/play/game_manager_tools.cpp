// The tools of the tool bar, the pre-level boosters and the combo bonuses.

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/pre_level_choice.h"
#include "play/rules/board_layout.h"
#include "play/rules/cell_code.h"
#include "play/rules/score_rule.h"

namespace tavik {
namespace {

// Must stay equal to the wand's case in UseTool, since the refund in UseTool2 is booked under this
// index.
constexpr int kWandTool = 1;
constexpr float kToolStartY = -17;
constexpr float kJokerJump = 0.75f;
constexpr float kUiBack = 0.1f;
constexpr float kWandStroke = 0.5f;
constexpr float kWandLift = 0.5f;
constexpr float kWandMarks = 0.5f;
constexpr float kWandFlight = 0.5f;
constexpr float kStraighten = 0.3f;
constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.5f;
constexpr float kExtraGap = 0.125f;
constexpr float kExtraFlight = 1;
constexpr float kAfterExtra = 0.8f;
constexpr float kBonusGap = 0.2f;
constexpr float kBonusFlight = 1;
constexpr float kTurnTime = 0.2f;
constexpr float kAfterTurn = 0.25f;
constexpr float kBoosterToast = 1.5f;
constexpr float kAfterSweep = 1;
constexpr float kAfterBooster = 0.5f;
constexpr Vec3 kBonusStart{8, 11, 0};

void Play(SoundName sound) {
  TavikSolitaire::AudioManager::Play(sound);
}

// The index is stored before the panel is opened, so it is already there when the panel comes up.
void EnterToolToast(int toolIndex) {
  PreLevelChoice::toolUseTipIndex = toolIndex;
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::ToolUseTip);
}

}  // namespace

// A missing picture falls back to the x of the hand pile. The index itself must be valid for
// toolImage.
float GameManager::ToolX(int index) const {
  const Ref<Node>& picture = toolImage[index];
  return picture ? picture->Position().x : handPos().x;
}

// The undo is cleared whichever tool was used, so no step can be taken back across a tool.
void GameManager::UseTool(int index) {
  switch (index) {
    case 0:
      StartRoutine(UseTool1());
      break;
    case 1:
      isUseTool2 = true;
      UseTool2();
      break;
    case 2:
      // Seven hand cards, no jokers, and the last two fitted to table cards.
      StartRoutine(UseTool3(7, 0, 2));
      break;
    default:
      break;
  }
  ClearUnDo();
}

Routine GameManager::UseTool1() {
  Play(SoundName::PickTableCard);
  SetUiInput(false);
  const Ref<Card> joker = NewCard();
  joker->SetCard(kJokerCellCode);
  joker->cardType = CardType::JokerLeft;
  bossCardList.push_back(joker);
  allCardList.emplace_back(joker->node().Get<Collider>());
  Node& jokerNode = joker->node();
  jokerNode.SetLocalAngles(Vec3(0));
  // Taken after the push, so the first joker of an empty pile lies one card height up and each
  // later one above it.
  const float depth = -kCardHigh * bossCardList.size();
  jokerNode.SetPosition({ToolX(0), kToolStartY, depth});
  joker->endPos = bossPos() + Vec3(0, 0, depth);
  TweenJump(jokerNode, joker->endPos, jokerNode.Position().y + 4, 1, kJokerJump).Ease(Ease::OutSine);
  ShowBossCount();
  // Buttons come back after 0.1 seconds while the jump still runs for 0.75; canTouch is not
  // changed at all here.
  co_await Seconds(kUiBack);
  SetUiInput(true);
}

static bool IsWandTarget(const Card& card) {
  return !card.isPressed && card.cardType != CardType::Hand && card.cardType != CardType::JokerLeft;
}

bool GameManager::HasWandTarget() const {
  return std::ranges::any_of(tableCardList, [](const Ref<Card>& card) { return IsWandTarget(*card); });
}

// Only opens the choice. When there is a target, touch and buttons stay locked on return, and it
// is OnTool2Touch that releases them after a card has been taken.
void GameManager::UseTool2() {
  SetUiInput(false);
  canTouch = false;
  isUseTool2 = true;
  tool2CardList.clear();
  for (const Ref<Card>& card : tableCardList) {
    if (IsWandTarget(*card)) tool2CardList.push_back(card);
  }
  // With nothing to take the wand is not spent: the unit that paid for it comes back, and the board is
  // given back at once.
  if (tool2CardList.empty()) {
    DataManager::ChangeToolCount(kWandTool, 1, "WandWithoutTarget");
    GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);
    isUseTool2 = false;
    canTouch = true;
    SetUiInput(true);
    return;
  }
  PlayEvents::showTool2Tip.Emit(tool2CardList);
}

// The exits before isUseTool2 is cleared leave the wand waiting, so a miss or a refused card costs
// nothing and the next touch can choose again.
Routine GameManager::OnTool2Touch() {
  if (!isUseTool2 || !Input::BoardPointerDown()) co_return;
  const std::vector<RaycastHit> hits = Raycast(Input::PointerPosition());
  // Only the front hit counts; a card lying behind something else is not tried.
  if (hits.empty() || !hits.front().collider) co_return;
  tool2HitInfo = hits.front();
  Card* hit = tool2HitInfo.collider->node().Get<Card>();
  if (!hit || hit->isUsed) co_return;
  // The same conditions as IsWandTarget, plus the hand. A card already used was dropped silently
  // above, while these get the refusal.
  if (hit->isPressed || hit->cardType == CardType::Hand || hit->cardType == CardType::JokerLeft ||
      IsInHand(*hit)) {
    CantPickCard(*hit);
    co_return;
  }
  const Ref<Card> card = hit;
  // Cleared before the first wait, so a second touch during the stroke stops at the test on top
  // and cannot take another card.
  isUseTool2 = false;
  PlayEvents::exitTool2Tip.Emit();
  tool2CardList.clear();
  Node& cardNode = card->node();
  PlayEvents::showTool2AniEffect.Emit(cardNode.Position(), kWandStroke);
  co_await Seconds(kWandStroke);
  // The card may be gone after a wait. The Ref is tested each time before cardNode, a plain
  // reference into the card, is used again.
  if (!card) co_return;

  // Smaller z is higher in the piles, so this lifts the card over its neighbours before it jumps
  // in place.
  cardNode.SetPosition(cardNode.Position() + Vec3(0, 0, -1));
  TweenJump(cardNode, cardNode.Position(), cardNode.Position().y + 2, 1, kWandLift);
  co_await Seconds(kWandLift);
  if (!card) co_return;

  // The card changes lists before its mark is handled, so the loops below meet only the cards that
  // stay, and the waste depth further down already counts it.
  usedCardList.push_back(card);
  std::erase(tableCardList, card);
  DropValueMove(card);
  // One field with several meanings: the colour for keys and locks, the group index for moss and
  // vines.
  const int colour = card->specialValue;
  bool marked = true;
  // The wand bypasses the Pick methods and their value test, so each kind's mark and its effect on
  // other cards are dealt with here.
  switch (card->cardType) {
    case CardType::Bandage:
      card->SetBandage(false, true);
      break;
    case CardType::Key:
      card->SetKey(false, true, colour);
      for (const Ref<Card>& other : tableCardList) {
        if (other->cardType == CardType::Key && other->specialValue == colour && other->isKey) {
          other->SetKey(false, true, colour);
        }
      }
      // The locks open only when the punch has ended, so the key is seen to act first.
      TweenPunchScale(cardNode, Vec3(kPunch), kPunchTime, 10, 1).OnComplete(Guard([this, colour] {
        OpenLocksOf(colour);
      }));
      break;
    case CardType::Lock:
      card->SetLock(false, true, colour);
      break;
    case CardType::Moss:
    case CardType::MossUpDown: {
      // The card is already off the table, so any moss of the index still found there keeps the
      // vines closed.
      const bool last = !OtherMossOfIndex(*card);
      if (card->cardType == CardType::MossUpDown) {
        card->SetMossUpDown(false, true, colour, card->upDownValue);
      } else {
        card->SetMoss(false, true, colour);
      }
      if (last) {
        TweenPunchScale(cardNode, Vec3(kPunch), kPunchTime, 10, 1).OnComplete(Guard([this, colour] {
          for (const Ref<Card>& other : tableCardList) {
            if (other->specialValue != colour) continue;
            if (other->cardType == CardType::Vine) other->SetVine(false, true, colour);
            if (other->cardType == CardType::VineUpDown)
              other->SetVineUpDown(false, true, colour, other->upDownValue);
          }
        }));
      }
      break;
    }
    case CardType::Vine:
      card->SetVine(false, true, colour);
      break;
    case CardType::VineUpDown:
      card->SetVineUpDown(false, true, colour, card->upDownValue);
      break;
    case CardType::UpDown:
      card->SetUpDown(false, true, card->upDownValue);
      break;
    case CardType::Chain:
      card->SetChain(0);
      break;
    case CardType::Kelp:
      card->SetKelp(0);
      break;
    default:
      marked = false;
      break;
  }
  // A plain card has no mark to play out and skips this half second.
  if (marked) co_await Seconds(kWandMarks);
  if (!card) co_return;

  cardNode.SetParent(&PlayRoot(), true);
  TweenScale(cardNode, 1, kStraighten);
  TweenRotate(cardNode, Vec3(0), kStraighten);
  const float depth = -kCardHigh * usedCardList.size();
  // The path first reaches a point one unit above the resting depth and then settles, so the card
  // comes down on the waste pile from above.
  TweenPath(cardNode, {{usedPos().x, usedPos().y, depth - 1}, {usedPos().x, usedPos().y, depth}}, kWandFlight)
      .Ease(Ease::InOutQuad);

  // The combo is raised first, because the target and the score below read currentCombo again.
  SetCombo(currentCombo + 1, true);
  SetComboTarget(currentCombo);
  card->isUsed = true;
  card->SetOtherPressed(true);
  // The next pick is matched against the card the wand took, whatever lay on the waste before.
  currentValue = card->cardValue;
  SetChain();
  SetKelp(-1);

  AddScore(WandScore(card->isGold, currentCombo));
  if (card->isGold) {
    ++currentTargetCard;
    PlayEvents::showTargetCard.Emit(currentTargetCard, true);
  }
  // Gold and blue are tested apart, so a card that is both counts for both targets.
  if (card->isBlue) {
    ++currentBlueCard;
    PlayEvents::showBlueCard.Emit(currentBlueCard, true);
  }
  OnPickComplete();
  canTouch = true;
  SetUiInput(true);
  ++step;
}

// Gives the card the value one below its neighbour, with 0 going up to 1 instead: 12 gives 11, 5
// gives 4, 0 gives 1. Beside a joker or a value above 12 the card keeps the value it had. The
// index is clamped to the table.
void GameManager::FixNextTo(Card& card, int tableIndex) const {
  // Has to come before the clamp: an empty table would make the upper bound -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (tableCardList.empty()) {
    spdlog::error("No table card to fit the new hand card to");
    return;
  }
  const Card& neighbour =
      *tableCardList[std::clamp(tableIndex, 0, static_cast<int>(tableCardList.size()) - 1)];
  if (neighbour.cardType == CardType::Joker || neighbour.cardValue > 12) return;
  card.SetValue(neighbour.cardValue == 0 ? 1 : neighbour.cardValue - 1);
}

// Deals onto the hand pile with input locked throughout. The fitted cards and the jokers both come
// at the end of the batch, so they are the ones on top and played first.
Routine GameManager::UseTool3(int cardCount, int jokerCount, int fixedCard) {
  const int before = static_cast<int>(handCardList.size());
  const Vec3 start{ToolX(2), kToolStartY, -kCardHigh * (before + cardCount)};
  SetUiInput(false);
  canTouch = false;
  if (canSeeNext) TurnTopHandCard(false);

  CardList batch;
  int fixed = 0;
  int jokers = 0;
  for (int i = 0; i < cardCount; ++i) {
    Play(SoundName::PickTableCard);
    const Ref<Card> card = NewCard();
    card->endPos = {handPos().x, handPos().y, -kCardHigh * (handCardList.size() + cardCount)};
    card->SetCard(kHandCellCode);
    if (fixed < fixedCard && i >= cardCount - fixedCard) {
      // Lines the end of the batch up with the end of the table. With 20 table cards and a batch
      // of 7, i = 5 gives 18 and i = 6 gives 19; with a single table card, i = 5 gives -1, which
      // is raised to 0.
      const int index = std::max(0, static_cast<int>(tableCardList.size()) - cardCount + i);
      // The bound matters for an empty table, where index is 0 and there is nothing to read.
      if (index < std::ssize(tableCardList) && tableCardList[index]->cardType != CardType::Joker) ++fixed;
      FixNextTo(*card, index);
    }
    // Runs after the fitting, so where the two ranges overlap the card ends as a joker: with one
    // joker and two fitted cards, the last card is the joker.
    if (jokers < jokerCount && i >= cardCount - jokerCount) {
      ++jokers;
      card->SetCard(kJokerCellCode);
      card->cardType = CardType::JokerLeft;
      card->node().SetLocalAngles(Vec3(0));
    }
    batch.push_back(card);
    // The batch flies on layer 1 and is put back on layer 0 together once the waits are over.
    card->SetLayer(1);
    handCardList.push_back(card);
    allCardList.emplace_back(card->node().Get<Collider>());
    card->node().SetPosition(start - Vec3(0, 0, kCardHigh * usedCardList.size() + 1));
    const Vec3 to{handPos().x, handPos().y, -kCardHigh * handCardList.size()};
    // Copied into the callback, since i has moved on by the time the card lands. From 10 cards the
    // count runs 11 to 17.
    const int shown = before + i + 1;
    TweenJump(card->node(), to, handPos().y + 1, 1, kExtraFlight)
        .Ease(Ease::OutSine)
        .OnComplete(Guard([shown] { PlayEvents::showHandCount.Emit(shown); }));
    co_await Seconds(kExtraGap);
  }
  co_await Seconds(kAfterExtra);
  for (const Ref<Card>& card : batch) {
    if (card) card->SetLayer(0);
  }
  if (canSeeNext) {
    TurnTopHandCard(true);
    co_await Seconds(kAfterTurn);
  }
  canTouch = true;
  SetUiInput(true);
}

// Turns up the table cards that lie face down. Like UseTool5 and UseTool6 it does not touch
// canTouch or the buttons, so any locking is up to the caller.
Routine GameManager::UseTool4() {
  EnterToolToast(3);
  co_await Seconds(kBoosterToast);
  PlayEvents::showLevelTool1.Emit();
  co_await Seconds(kAfterSweep);
  for (const Ref<Card>& card : tableCardList) {
    if (!card->isBack) continue;
    // The state changes at once and only the picture follows over kTurnTime, so code that reads
    // isBack need not wait for the turn.
    card->isBack = false;
    TweenTurn(card->node(), {0, -180, 0}, kTurnTime).Ease(Ease::Linear);
  }
  co_await Seconds(kAfterBooster);
}

// The flag stays set after the routine ends. From then on the routines that deal to the hand turn
// the old top card down first and the new one up at the end.
Routine GameManager::UseTool5() {
  EnterToolToast(4);
  co_await Seconds(kBoosterToast);
  canSeeNext = true;
  TurnTopHandCard(true);
  co_await Seconds(kAfterBooster);
}

// Takes the marks off the whole table without the group rules: locks and vines open directly, with
// no key or moss needed.
Routine GameManager::UseTool6() {
  EnterToolToast(5);
  co_await Seconds(kBoosterToast);
  for (const Ref<Card>& card : tableCardList) {
    const int index = card->specialValue;
    if (card->isbandage) card->SetBandage(false, true);
    if (card->isKey) card->SetKey(false, true, index);
    if (card->isLock) card->SetLock(false, true, index);
    if (card->isMoss) card->SetMoss(false, true, index);
    if (card->isVine) card->SetVine(false, true, index);
    if (card->cardType == CardType::UpDown) card->SetUpDown(false, true, card->upDownValue);
    if (card->isMossUpDown) card->SetMossUpDown(false, true, index, card->upDownValue);
    if (card->isVineUpDown) card->SetVineUpDown(false, true, index, card->upDownValue);
    if (card->cardType == CardType::Chain) card->SetChain(0);
    if (card->cardType == CardType::Kelp) card->SetKelp(0);
    // Must come last, because the arrow, chain and kelp tests above go by cardType. Each table
    // card becomes Normal here, marked or not.
    card->cardType = CardType::Normal;
  }
  co_await Seconds(kAfterBooster);
}

// Does nothing once the game is over. Otherwise the undo is cleared, as the dealt cards have no
// step that could take them back.
Routine GameManager::ComboBonusNormal(int cardCount, int fixedCard) {
  if (isGameOver) co_return;
  ClearUnDo();
  const int before = static_cast<int>(handCardList.size());
  const Vec3 start{kBonusStart.x, kBonusStart.y, -kCardHigh * before};
  SetUiInput(false);
  canTouch = false;
  if (canSeeNext) TurnTopHandCard(false);

  int fixed = 0;
  for (int i = 0; i < cardCount; ++i) {
    Play(SoundName::PickTableCard);
    const Ref<Card> card = NewCard();
    card->endPos = {handPos().x, handPos().y, -kCardHigh * (before + cardCount)};
    card->SetCard(kHandCellCode);
    // Here the first cards of the batch are fitted, not the last ones as in UseTool3. An empty
    // table is skipped, so FixNextTo logs no error.
    if (fixed < fixedCard && !tableCardList.empty()) {
      ++fixed;
      // With 20 table cards and a batch of 3, the first card is fitted to index 17 and the second
      // to 18. A table smaller than the batch starts at 0.
      FixNextTo(*card, std::max(0, i + static_cast<int>(tableCardList.size()) - cardCount));
    }
    handCardList.push_back(card);
    allCardList.emplace_back(card->node().Get<Collider>());
    card->node().SetPosition(start);
    const int shown = before + i + 1;
    TweenPath(card->node(), {card->endPos}, kBonusFlight, PathType::CatmullRom)
        .Ease(Ease::OutQuad)
        .OnComplete(Guard([shown] { PlayEvents::showHandCount.Emit(shown); }));
    co_await Seconds(kBonusGap);
  }
  // The last gap of 0.2 and this 0.8 add up to the one-second flight of the last card.
  co_await Seconds(kAfterExtra);
  if (canSeeNext) {
    TurnTopHandCard(true);
    co_await Seconds(kAfterTurn);
  }
  canTouch = true;
  SetUiInput(true);
}

// The jokers go to the boss pile, so the hand and its top card stay as they are and nothing is
// turned.
Routine GameManager::ComboBonusJoker(int cardCount) {
  if (isGameOver) co_return;
  ClearUnDo();
  const int before = static_cast<int>(bossCardList.size());
  const Vec3 start{kBonusStart.x, kBonusStart.y, -kCardHigh * before};
  SetUiInput(false);
  canTouch = false;
  for (int i = 0; i < cardCount; ++i) {
    Play(SoundName::PickTableCard);
    const Ref<Card> joker = NewCard();
    joker->SetCard(kJokerCellCode);
    joker->cardType = CardType::JokerLeft;
    joker->node().SetLocalAngles(Vec3(0));
    bossCardList.push_back(joker);
    allCardList.emplace_back(joker->node().Get<Collider>());
    joker->node().SetPosition(start);
    const Vec3 to = bossPos() + Vec3(0, 0, -kCardHigh * (before + cardCount));
    TweenPath(joker->node(), {to}, kBonusFlight, PathType::CatmullRom)
        .Ease(Ease::OutQuad)
        .OnComplete(Guard([this] { ShowBossCount(); }));
    co_await Seconds(kBonusGap);
  }
  co_await Seconds(kAfterExtra);
  canTouch = true;
  SetUiInput(true);
}

}  // namespace tavik
