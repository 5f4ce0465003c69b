/*
 * Runs the level controller's frame loop and holds the card pool, the anchor positions and the
 * helpers that the other topics share. Each Update calls EndTableCardAni before OnTouchCard, and
 * the wand's touch routine comes last. Cards are handed out by GetCard and return through
 * RecycleCard, which resets them with OnRecycle before they are pooled. Changes of score and pile
 * counts are announced through PlayEvents.
 */
#include "play/game_manager.h"

#include "core/core_signals.h"
#include "core/player/player_data.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "play/play_events.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/inactivity_interstitial.h"

namespace tavik {

// The steps of the tutorial of each level, by level number - 1.
constexpr std::array<int, 34> kTipSteps = [] {
  // The array starts zeroed, so a level not named below has 0 steps. Index 16 stands for level 17.
  std::array<int, 34> steps{};
  steps[0] = 6;
  steps[16] = 4;
  steps[33] = 1;
  return steps;
}();

constexpr int kHackCoins = 1000;

GameManager::GameManager() {
  tipStep = kTipSteps;
}

void GameManager::OnCreate() {
  instance = this;
  // A panel that leaves before the level's first draw does not open the board early.
  CoreSignals::boardCanTouch.Connect(this, [this](bool can) { canTouch = can && !isFirstPick; });
}

void GameManager::Start() {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneGamePlay;
}

void GameManager::Update() {
  EndTableCardAni();
  OnTouchCard();
  // The flag is tested on each frame, so a routine is started per frame while it is set, not once
  // per wand.
  if (isUseTool2) StartRoutine(OnTool2Touch());
}

void GameManager::OnDestroy() {
  AdvertisementManager::Instance().HideBanner();
}

// Like the three getters below, this gives the origin when the anchor is not set.
Vec3 GameManager::handPos() const {
  return handTransform ? handTransform->Position() : Vec3(0);
}

Vec3 GameManager::usedPos() const {
  return usedTransform ? usedTransform->Position() : Vec3(0);
}

Vec3 GameManager::bossPos() const {
  return bossTransform ? bossTransform->Position() : Vec3(0);
}

Vec3 GameManager::savePos() const {
  return saveTransform ? saveTransform->Position() : Vec3(0);
}

Node& GameManager::PlayRoot() const {
  // Cards become siblings of the controller when it has a parent, and its children otherwise.
  return node().Parent() ? *node().Parent() : node();
}

// The pool

Ref<Card> GameManager::GetCard() {
  while (!cardPool.empty()) {
    Ref<Card> card = cardPool.back();
    cardPool.pop_back();
    // A pooled card may have been destroyed since it was stored. Such entries are dropped until a
    // live card turns up or the pool is empty and a new card is made.
    if (!card) continue;
    card->node().SetParent(&PlayRoot(), false);
    card->node().SetActive(true);
    return card;
  }
  return NewCard();
}

Ref<Card> GameManager::NewCard() {
  Node& made = Instantiate(cardTemplate, &PlayRoot());
  made.SetLocalAngles({0, 180, 0});
  return made.Get<Card>();
}

void GameManager::RecycleCard(Card& card) {
  card.OnRecycle();
  // A card pooled twice would be handed out twice by GetCard, and two places on the board would
  // then share one node.
  if (std::ranges::find(cardPool, Ref<Card>(card)) == cardPool.end()) cardPool.emplace_back(card);
}

Routine GameManager::RecycleCard(Ref<Card> card, float delay) {
  co_await Seconds(delay);
  // The card may be destroyed during the wait, so it is tested after the delay and not before.
  if (!card) co_return;
  card->OnRecycle();
  cardPool.push_back(card);
}

void GameManager::RecycleAllCard() {
  for (const CardList* list : {&tableCardList, &bossCardList}) {
    // The loop walks a copy, so the list itself may change while its cards are being recycled.
    for (const Ref<Card>& card : CardList(*list)) {
      if (card) RecycleCard(*card);
    }
  }
  for (CardList* pile : {&handCardList, &usedCardList}) {
    while (!pile->empty()) {
      const Ref<Card> card = pile->back();
      // The card leaves its pile before it is recycled, so the loop moves on even past an empty
      // reference.
      pile->pop_back();
      if (card) RecycleCard(*card);
    }
  }
  if (savedCard) RecycleCard(*savedCard);
}

void GameManager::ClearUnDo() {
  // The five stacks are cleared together, because the entries at one height describe the same
  // undo.
  unDoEventList.clear();
  unDoCurrentValue.clear();
  unDoCurrentCombo.clear();
  unDoTargetCombo.clear();
  unDoCurrentLeaf.clear();
  PlayEvents::closeUnDo.Emit();
}

void GameManager::HackGold() {
  PlayerData::current.AddCoin(kHackCoins, "", "free", true);
}

// Small helpers that the topics share

void GameManager::ShowHandCount() const {
  PlayEvents::showHandCount.Emit(static_cast<int>(handCardList.size()));
}

void GameManager::ShowBossCount() const {
  PlayEvents::showBossCount.Emit(static_cast<int>(bossCardList.size()));
}

void GameManager::SetUiInput(bool on) {
  // The control group is optional; the signal goes out with or without it.
  if (eventSystem) eventSystem->interactable = on;
  PlayEvents::canTouchUI.Emit(on);
}

void GameManager::AddScore(int points) {
  currentScore += points;
  // Score and stars are both stored before the signal, so a listener that reads them finds the new
  // values. UI_StarSlider::ShowSlider writes the same star count.
  currentStarCount = StarsFor(currentScore);
  PlayEvents::changeScore.Emit(currentScore);
}

}  // namespace tavik
