// The start of a level: loading, building the board, the deal and the level-start sequence; and the reset.

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/load_scene.h"
#include "core/panels/panel_manager.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "levelflow/level_numbers.h"
#include "play/game_manager.h"
#include "play/level/level_file.h"
#include "play/play_events.h"
#include "play/pre_level_choice.h"
#include "play/rules/board_layout.h"
#include "play/rules/cell_code.h"
#include "play/rules/score_rule.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/tracking_class.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

// Takes a level from its stored number to the moment the board opens. Initialize settles the
// number and starts InitializeMap, which reads the level through GetMap and builds its cards in
// SetMap. SetMap hands over to TableCardAni, and a tap during the deal lets EndTableCardAni finish
// it early; the shared flag isTableAni decides which of the two goes on to start SetCardPressed,
// which ends by opening the board. ResetData has to run before a level is built again in the same
// object, because the card counter and the gold target build on what is there.
constexpr float kLoadPause = 0.2f;
constexpr float kDealFlight = 0.6f;
constexpr float kDealTurnFaceDown = 0.5f;
constexpr float kDealTurn = 0.1f;
constexpr float kDealPulse = 0.15f;
constexpr float kDealPulseGrowth = 0.12f;
constexpr float kBossGrowth = 0.8f;
constexpr float kBossGap = 0.15f;
constexpr float kAfterDeal = 0.2f;
constexpr float kAfterCoverTest = 0.2f;
constexpr float kStartTipShown = 2;
constexpr float kAfterStartTip = 0.5f;
constexpr const char* kBrokenLevelMessage = "This level cannot be opened. Please update the game.";

/// The pause after card j of the deal.
float DealGap(int j) {
  // Shrinks by 0.008 s a card down to a floor of 0.03 s: 0.15 for j = 0, 0.07 for j = 10 and 0.03
  // from j = 15 on, so a long deal speeds up but its cards stay apart.
  return std::max(0.03f, 0.15f - 0.008f * j);
}

// Changes the world z alone, so a card can be stacked without moving sideways; a more negative z
// lies nearer the top of a pile.
void SetDepth(Node& node, float depth) {
  Vec3 at = node.Position();
  at.z = depth;
  node.SetPosition(at);
}

}  // namespace

void GameManager::Initialize() {
  // A positive stage on this object overrides the stored one; zero leaves the stored one in force.
  if (stage > 0) DataManager::stage = stage;
  // After the last level is won, the next one to play stays the last.
  DataManager::stage = std::clamp(DataManager::stage, kFirstLevel, kLastLevel);
  StartRoutine(InitializeMap());
}

// When GetMap returns false it has already asked for the home scene, so the routine stops before
// SetMap and no initialize event goes out.
Routine GameManager::InitializeMap() {
  Vec3 at = node().LocalPosition();
  node().SetLocalPosition({0, at.y, 0});
  co_await Seconds(kLoadPause);

  AdvertisementManager::Instance().ShowBanner("InitializeMap");
  if (!GetMap()) co_return;
  SetMap();
  PlayEvents::initialize.Emit();
}

// Shuts the board first, since OnTouchCard turns taps away on either flag, then shows the message
// and asks for the home scene. Without a toast the player still leaves, just without the message.
void GameManager::LeaveBrokenLevel(const std::string& reason) {
  spdlog::error("Level {} ({}) cannot be played: {}", DataManager::stage, LevelPath(DataManager::stage),
                reason);
  isGameOver = true;
  canTouch = false;
  const Ref<PopupLiteMessage> toast = PopupSystem::GetOpenBuilder()
                                          .SetType(PopupType::PopupLiteMessage)
                                          .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
                                          .Open<PopupLiteMessage>();
  if (toast) toast->SetText(kBrokenLevelMessage);
  LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName);
}

bool GameManager::GetMap() {
  const int level = DataManager::stage;
  std::string key;
  try {
    // An exception from the settings ends in the same false result as a level that cannot be read.
    key = Settings::Text("levelKey");
  } catch (const std::exception& error) {
    LeaveBrokenLevel(error.what());
    return false;
  }
  const LevelReading reading = ReadLevel(level, key);
  if (!reading.level) {
    LeaveBrokenLevel(reading.error);
    return false;
  }
  const LevelData& data = *reading.level;

  // Both failures above return before any of these level fields is written.
  handCardCount = data.handCardCount;
  bossCardCount = data.bossCardCount;
  isUseSave = data.isUseSave;
  targetScore = data.targetScore;
  targetCombo = data.targetCombo;
  kelpMax = data.kelpMax;
  currentKelp = data.kelpMax;
  map = data.map;
  // Added to what is there, so the total is right only when targetCard starts at zero, as
  // ResetData leaves it.
  targetCard += data.targetCard;
  tableCardPos = data.tableCardPos;
  tableCardAngle = data.tableCardAngle;
  needScale = data.needScale;
  blueCardCount = data.blueCardCount;

  const std::string counterKey = EntryCounterKey(level);
  const int raised = RaisedEntryCounter(Prefs::GetInt(counterKey));
  // Stored before the deal is chosen, so an entry counts even if the level is left halfway.
  Prefs::SetInt(counterKey, raised);
  const FixedDeal deal = ChooseFixedDeal(data, EntryNumber(level, raised));
  fixedHandCrad = deal.hand;
  fixedTableCrad = deal.table;
  return true;
}

// Goes over the map twice, since the board's scale and height need the whole span before a card is
// placed on it. The hand and boss piles follow, and the deal starts once all the cards exist. UI
// input stays off until the end of SetCardPressed.
void GameManager::SetMap() {
  SystemPorting::EnterStage(DataManager::stage);
  SetUiInput(false);
  allCardList.clear();

  // The span of the occupied cells sets the board's scale and height.
  CellSpan span{map.Rows(), -1, map.Columns(), -1};
  for (int layer = 0; layer < map.Layers(); ++layer) {
    for (int row = 0; row < map.Rows(); ++row) {
      for (int column = 0; column < map.Columns(); ++column) {
        if (map.At(layer, row, column) == 0) continue;
        // The minimums start past the last index and the maximums at -1, so the first occupied
        // cell sets both: cells in rows 2 and 5 alone give 2 and 5. A map without occupied cells
        // leaves the minimums above the maximums.
        span.minRow = std::min(span.minRow, row);
        span.maxRow = std::max(span.maxRow, row);
        span.minColumn = std::min(span.minColumn, column);
        span.maxColumn = std::max(span.maxColumn, column);
      }
    }
  }
  node().SetLocalScale(BoardScale(span, needScale));
  node().SetLocalPosition({0, BoardY(span, map.Rows(), !tableCardPos.empty()), 0});

  tableCardList.clear();
  tableCardIsPressedList = Grid<Ref<Card>>(map.Layers(), map.Rows(), map.Columns());
  for (int layer = 0; layer < map.Layers(); ++layer) {
    for (int row = 0; row < map.Rows(); ++row) {
      for (int column = 0; column < map.Columns(); ++column) {
        const int code = map.At(layer, row, column);
        if (code == 0) continue;
        const Ref<Card> card = GetCard();
        Node& cardNode = card->node();
        cardNode.SetParent(&node(), false);
        cardNode.SetPosition(handPos());
        // tableCardCount numbers the occupied cells in layer, row, column order, and the level's
        // lists are read with that number. A position or angle list that is not empty therefore
        // needs an entry for each occupied cell, whereas the list of fixed values may be shorter.
        const Vec2 at = tableCardPos.empty() ? GridPosition(row, column, map.Rows(), map.Columns())
                                             : Vec2(tableCardPos[tableCardCount]);
        // Local to the board, with each layer one kCardHigh further forward: layer 2 ends at z =
        // -2 * kCardHigh.
        card->endPos = {at.x, at.y, -kCardHigh * layer};
        card->endAngle = tableCardAngle.empty() ? Vec3(0) : tableCardAngle[tableCardCount];
        card->SetCard(code);
        card->x = layer;
        card->y = row;
        card->z = column;
        // Written after SetCard, so the fixed value is the one that stays.
        if (tableCardCount < std::ssize(fixedTableCrad)) card->SetValue(fixedTableCrad[tableCardCount]);
        ++tableCardCount;
        tableCardIsPressedList.Set(layer, row, column, card);
        tableCardList.push_back(card);
        allCardList.emplace_back(cardNode.Get<Collider>());
      }
    }
  }

  // The hand pile, the last made on top, with the table cards stacked over it until they are dealt.
  handCardList.clear();
  for (int j = 0; j < handCardCount; ++j) {
    const Ref<Card> card = GetCard();
    card->SetCard(kHandCellCode);
    // Draws take the back of the list, so the last card made gets fixed value 0 and the fixed list
    // reads in draw order. With 5 hand cards and 3 fixed values, j = 4, 3, 2 take values 0, 1, 2,
    // while j = 0 and 1 get none.
    const int fixedIndex = handCardCount - 1 - j;
    if (fixedIndex < std::ssize(fixedHandCrad)) card->SetValue(fixedHandCrad[fixedIndex]);
    card->node().SetLocalAngles({0, 180, 0});
    card->node().SetPosition(handPos());
    handCardList.push_back(card);
    SetDepth(card->node(), handPos().z - kCardHigh * handCardList.size());
    allCardList.emplace_back(card->node().Get<Collider>());
  }
  // The table cards go on in reverse, so the back of the stack is the first entry of tableCardList
  // and the deal pops them in list order, with the hand cards left beneath. After 20 hand cards
  // the first table card pushed lies at step 21.
  dealStack_ = handCardList;
  for (auto card = tableCardList.rbegin(); card != tableCardList.rend(); ++card) {
    (*card)->node().SetLocalAngles({0, 180, 0});
    dealStack_.push_back(*card);
    SetDepth((*card)->node(), handPos().z - kCardHigh * dealStack_.size());
  }

  bossCardList.clear();
  for (int k = 1; k <= bossCardCount; ++k) {
    const Ref<Card> card = GetCard();
    card->SetCard(kJokerCellCode);
    card->cardType = CardType::JokerLeft;
    card->node().SetLocalAngles(Vec3(0));
    card->node().SetPosition(bossPos() + Vec3(0, 0, -kCardHigh * k));
    // A world position here, whereas a table card's endPos is local to the board.
    card->endPos = card->node().Position();
    bossCardList.push_back(card);
    allCardList.emplace_back(card->node().Get<Collider>());
  }

  StartRoutine(TableCardAni());
}

// Prepares the sequences of all cards in one go, without a wait, and only then starts them card by
// card. A tap during the waits therefore finds a full set for EndTableCardAni to complete.
Routine GameManager::TableCardAni() {
  for (auto* list : {&tableMoveTween, &tableScaleTween, &tableRotateTween, &tableOverturnTweenRotate,
                     &tableOverturnTweenScale, &bossRotateTween, &bossScaleTween}) {
    list->clear();
  }
  isTableAni = true;
  PlayEvents::showHandCount.Emit(static_cast<int>(dealStack_.size()));
  PlayEvents::showBossCount.Emit(0);

  std::vector<Ref<Card>> dealt;
  // Pops exactly the table cards, which leaves the hand cards on dealStack_ and puts dealt in the
  // order of tableCardList.
  for (int j = 0; j < tableCardCount; ++j) {
    const Ref<Card> card = dealStack_.back();
    dealStack_.pop_back();
    dealt.push_back(card);
    Node& cardNode = card->node();
    // The hand position is converted to the board's space, because SetMap has moved and scaled the
    // board. The depth given by the stack is kept.
    const Vec3 start = node().ToLocal(handPos());
    cardNode.SetLocalPosition({start.x, start.y, cardNode.LocalPosition().z});

    const bool faceDown = card->isBack;
    const float rotateTime = faceDown ? kDealTurnFaceDown : kDealFlight;
    tableMoveTween.push_back(Sequence(cardNode).Append(
        TweenLocalPath(cardNode, {Vec3(0), card->endPos}, kDealFlight).Ease(Ease::Linear)));
    tableScaleTween.push_back(Sequence(cardNode).Append(TweenScale(cardNode, 1, kDealFlight)));
    tableRotateTween.push_back(Sequence(cardNode).Append(
        TweenTurn(cardNode, {0, 0, 360 - card->endAngle.z}, rotateTime).Ease(Ease::OutQuad)));
    tableOverturnTweenRotate.push_back(Sequence(cardNode).Append(
        TweenTurn(cardNode, {0, faceDown ? 0.0f : 180.0f, 0}, kDealTurn).Ease(Ease::InQuad)));
    // The pulse heads for the card's world scale, a little more for a card that turns up, and back.
    const Vec3 worldScale = cardNode.WorldScale();
    const Vec3 pulse = faceDown ? worldScale : worldScale + Vec3(kDealPulseGrowth);
    tableOverturnTweenScale.push_back(Sequence(cardNode).Append(
        TweenScale(cardNode, pulse, kDealPulse).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo)));
    for (auto* list : {&tableMoveTween, &tableScaleTween, &tableRotateTween, &tableOverturnTweenRotate,
                       &tableOverturnTweenScale}) {
      // Held, so that no card moves until the loop below plays its sequences.
      list->back().Hold();
    }
  }
  for (const Ref<Card>& card : bossCardList) {
    Node& cardNode = card->node();
    bossRotateTween.push_back(
        Sequence(cardNode).Append(TweenTurn(cardNode, {0, 0, -360}, kBossGrowth).Ease(Ease::InOutQuad)));
    bossScaleTween.push_back(
        Sequence(cardNode).Append(TweenScale(cardNode, 1, kBossGrowth).Ease(Ease::InOutQuad)));
    bossRotateTween.back().Hold();
    bossScaleTween.back().Hold();
    // Keeps the joker out of sight until its growth is played.
    cardNode.SetLocalScale(0);
  }

  for (int j = 0; j < std::ssize(dealt); ++j) {
    // Tested before each card, as a tap may have finished the deal during the last wait.
    if (!isTableAni) break;
    TavikSolitaire::AudioManager::Play(SoundName::PickTableCard);
    // dealStack_ holds the hand pile alone by now, so the number falls by one a card: with 20 hand
    // and 30 table cards it shows 49 first and 20 last.
    PlayEvents::showHandCount.Emit(static_cast<int>(dealStack_.size()) + tableCardCount - j - 1);
    tableMoveTween[j].Play();
    tableScaleTween[j].Play();
    tableRotateTween[j].Play();
    // Turning over and pulsing wait for the 0.6 s flight to end. The next card does not: it leaves
    // at most 0.15 s later, so several are in the air at once.
    tableOverturnTweenRotate[j].Delay(kDealFlight).Play();
    tableOverturnTweenScale[j].Delay(kDealFlight).Play();
    co_await Seconds(DealGap(j));
  }

  for (const Sequence& growth : bossScaleTween) growth.Play();
  for (int k = 0; k < std::ssize(bossRotateTween) && isTableAni; ++k) {
    TavikSolitaire::AudioManager::Play(SoundName::PickTableCard);
    // The jokers grow together but turn 0.15 s apart, and the count rises by one as each turn
    // ends. k is captured by value because the callback runs after the loop has moved on.
    bossRotateTween[k].OnComplete(Guard([k] { PlayEvents::showBossCount.Emit(k + 1); })).Play();
    co_await Seconds(kBossGap);
  }

  if (isUseSave && isTableAni) PlayEvents::saveAreaSlide.Emit(false);
  co_await Seconds(kAfterDeal);
  // A tap in the last pause means that EndTableCardAni has already started SetCardPressed, and
  // going on would start it a second time.
  if (!isTableAni) co_return;
  isTableAni = false;
  usedCardList.clear();
  StartRoutine(SetCardPressed());
}

// Works only while the deal runs, and lowers the flag before it touches the sequences, so
// TableCardAni stops at its next test.
void GameManager::EndTableCardAni() {
  if (!isTableAni || !Input::BoardPointerDown()) return;
  isTableAni = false;
  for (auto* list : {&tableMoveTween, &tableScaleTween, &tableRotateTween, &tableOverturnTweenRotate,
                     &tableOverturnTweenScale, &bossRotateTween, &bossScaleTween}) {
    for (const Sequence& sequence : *list) {
      // Set playing before it is completed, since a card whose turn had not come still has held
      // sequences.
      sequence.Play();
      sequence.Complete();
    }
  }
  // Every card lies where the deal takes it, whatever the sequences had reached.
  for (const Ref<Card>& card : tableCardList) {
    card->node().SetLocalPosition(card->endPos);
    card->node().SetLocalScale(1);
    card->node().SetLocalRotation(card->DealtRotation());
  }
  for (const Ref<Card>& card : bossCardList) {
    card->node().SetLocalScale(1);
    card->node().SetLocalAngles(Vec3(0));
  }
  // The deal was showing running numbers; these calls put the counts of the finished piles in
  // their place.
  ShowHandCount();
  ShowBossCount();
  if (isUseSave) PlayEvents::saveAreaSlide.Emit(true);
  usedCardList.clear();
  StartRoutine(SetCardPressed());
}

// Awaits the chosen extras one after another, so that each is finished before the next starts, and
// then shows the start tip. With none chosen the board stays shut for 0.2 + 2 + 0.5 = 2.7 s after
// the deal.
Routine GameManager::SetCardPressed() {
  for (const Ref<Card>& card : tableCardList) card->SetSelfPressed(0);
  co_await Seconds(kAfterCoverTest);

  if (PreLevelChoice::extraCard) co_await StartRoutine(UseTool3(7, 0, 0));
  const auto& boosters = PreLevelChoice::isUseLevelTool;
  if (boosters[0]) {
    co_await StartRoutine(UseTool4());
    TrackingClass::LevelStartTracking("game_start_tool1", 0);
    // Shut again after each booster, so the board cannot be played before the start tip has gone.
    canTouch = false;
  }
  if (boosters[1]) {
    co_await StartRoutine(UseTool5());
    TrackingClass::LevelStartTracking("game_start_tool2", 1);
    canTouch = false;
  }
  if (boosters[2]) {
    co_await StartRoutine(UseTool6());
    TrackingClass::LevelStartTracking("game_start_tool2", 2);
    canTouch = false;
  }

  PlayEvents::showStartTip.Emit(targetCard);
  co_await Seconds(kStartTipShown);
  PlayEvents::hideStartTip.Emit();
  co_await Seconds(kAfterStartTip);

  PlayEvents::unLockTool.Emit();
  // The opening draw gives the waste its first card and currentValue something to match; an empty
  // hand pile skips it.
  if (!handCardList.empty()) PickHandCard();
  // A panel that the unlock opened keeps the board closed until it leaves.
  const bool panelOpen = PanelManager::instance && !PanelManager::instance->panelStack.empty();
  canTouch = !panelOpen;
  SetUiInput(true);
}

void GameManager::ResetData() {
  // Routines and delayed calls stop first, so none of them resumes with the old level's cards once
  // the lists are cleared.
  StopAllRoutines();
  CancelInvokes();
  // SetMap counts on from tableCardCount and GetMap adds to targetCard, so both have to be zero
  // before the next level is built.
  step = handCardCount = bossCardCount = tableCardCount = targetScore = targetCombo = targetCard = 0;
  kelpMax = 0;
  isUseSave = needScale = false;
  map = {};
  tableCardIsPressedList = {};
  fixedHandCrad.clear();
  fixedTableCrad.clear();
  tableCardPos.clear();
  tableCardAngle.clear();
  for (CardList* list : {&tableCardList, &handCardList, &bossCardList, &usedCardList, &dealStack_}) {
    list->clear();
  }
  valueMoves_.clear();
  allCardList.clear();
  for (auto* list : {&tableMoveTween, &tableScaleTween, &tableRotateTween, &tableOverturnTweenRotate,
                     &tableOverturnTweenScale, &bossRotateTween, &bossScaleTween}) {
    list->clear();
  }
  isTableAni = canTouch = isGameOver = canSeeNext = isUseTool2 = false;
  currentValue = kNoValue;
  currentScore = currentTargetCombo = currentTargetCard = currentBlueCard = currentCombo = currentKelp = 0;
  currentStarCount = 0;
  isFirstPick = true;
  savedCard = nullptr;
  tool2CardList.clear();
  ClearUnDo();
  currentTipStep = 0;
  isTiping = false;
  failText.clear();
  PlayEvents::resetData.Emit();
  DataManager::isEndGame = false;
  // canPick is raised directly, because the delayed call that lifts the lock after a table pick
  // has been cancelled above.
  canSave = canPick = true;
}

int GameManager::StarsFor(int score) const {
  return StarsForScore(score, targetScore);
}

}  // namespace tavik
