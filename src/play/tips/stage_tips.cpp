/*
 * Runs the level scripts as coroutines that react to two play signals. The first draw starts
 * InitializeTip, which plays step 1, and each advanceTip signal closes the step on show and starts
 * the next one. The step number lives in GameManager as currentTipStep, and its tipStep table
 * holds the last step of each level. A step switches the cards off, waits, lights its targets
 * through TipManager, and finally asks EndIfDone whether the script is over.
 */
#include "play/tips/stage_tips.h"

#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/tips/tip_manager.h"

namespace tavik {
namespace {

constexpr float kFirstStepWait = 0.6f;
constexpr float kStepWait = 0.4f;
constexpr float kShortStepWait = 0.3f;
constexpr int kDrawStep = 3;
constexpr int kSavedCardStep = 3;
constexpr int kFourthFromEnd = 4;

}  // namespace

void StageTips::OnCreate() {
  PlayEvents::firstDraw.Connect(this, [this] { StartRoutine(InitializeTip()); });
  PlayEvents::advanceTip.Connect(this, [this] { AdvanceTip(); });
}

GameManager& StageTips::Game() {
  return *GameManager::instance;
}

// InitializeTip and ShowStageTip list the same three levels again, so a new script has to be
// entered in all three places.
bool StageTips::HasScript(int stage) {
  return stage == 1 || stage == 17 || stage == 34;
}

Routine StageTips::InitializeTip() {
  GameManager& game = Game();
  const int stage = DataManager::stage;
  if (HasScript(stage)) {
    // Step 1 is passed as a literal below, so the counter has to stand at 0 here for the next
    // AdvanceTip to reach step 2.
    game.currentTipStep += 1;
    game.isTiping = true;
    if (stage == 1) co_await Stage_1_Tip(1);
    if (stage == 17) co_await Stage_17_Tip(1);
    if (stage == 34) co_await Stage_34_Tip(1);
  }
  // The first level with blue cards is remembered by number, so the blue tip shows again whenever
  // that level is replayed, but on no other.
  if (Prefs::GetInt("BlueTip") == 0 && game.blueCardCount > 0) {
    Prefs::SetInt("BlueTip", 1);
    Prefs::SetInt("BlueTipStage", stage);
  }
  if (Prefs::GetInt("SkinTip") == 0 && stage == kSkinTipLevel) {
    Prefs::SetInt("SkinTip", 1);
    TipManager::instance->ShowCardSkinTip();
  }
  if (stage > 0 && stage == Prefs::GetInt("BlueTipStage")) {
    co_await Seconds(kBlueTipDelay);
    TipManager::instance->ShowBlueTip();
  }
}

void StageTips::AdvanceTip() {
  // Leaves the mask dark and the cards untappable, because another step follows; at the end of a
  // script EndIfDone replaces this fade with one that clears both.
  TipManager::instance->ExitTip(false, false);
  Game().currentTipStep += 1;
  ShowStageTip(DataManager::stage);
}

void StageTips::ShowStageTip(int stage) {
  const int step = Game().currentTipStep;
  if (stage == 1) StartRoutine(Stage_1_Tip(step));
  if (stage == 17) StartRoutine(Stage_17_Tip(step));
  if (stage == 34) StartRoutine(Stage_34_Tip(step));
}

void StageTips::BeginStep() {
  GameManager& game = Game();
  game.ClearUnDo();
  for (const Ref<Collider>& collider : game.allCardList) {
    if (collider) collider->SetEnabled(false);
  }
}

void StageTips::EndIfDone(int tipIndex) {
  GameManager& game = Game();
  // The last step still has to be played by the player, so the script ends one call later: with a
  // tipStep of 4, steps 1 to 4 return here and step 5 goes on.
  if (game.tipStep.at(DataManager::stage - 1) >= tipIndex) return;
  game.isTiping = false;
  if (DataManager::stage == 17) game.canSave = true;
  TipManager::instance->ExitTip(true, true);
}

// Lights the table card `fromEnd` places from the end of the table list, and the waste top beside it.
void StageTips::ShowTableCardOnWaste(int fromEnd) {
  GameManager& game = Game();
  // Counts back from the end: with 28 table cards, 4 gives index 24. A list that is too short
  // gives a negative index and no tip.
  const int index = static_cast<int>(game.tableCardList.size()) - fromEnd;
  if (index < 0 || game.usedCardList.empty()) return;
  const Ref<Card> card = game.tableCardList[index];
  TipManager::instance->ShowTip({card, game.usedCardList.back()}, {card->node().Position(), game.usedPos()});
}

Routine StageTips::Stage_1_Tip(int tipIndex) {
  BeginStep();
  if (tipIndex <= Game().tipStep[0]) {
    // Both waits outlast the 0.25 s fade of ExitTip, whose callback switches every collider off
    // and lowers the old cards. ShowTip has to come after that, or its own changes would be
    // undone.
    co_await Seconds(tipIndex == 1 ? kFirstStepWait : kStepWait);
    GameManager& game = Game();
    if (tipIndex == kDrawStep) {
      if (!game.handCardList.empty())
        TipManager::instance->ShowTip({game.handCardList.back()}, {game.handPos()});
    } else {
      ShowTableCardOnWaste(1);
    }
  }
  EndIfDone(tipIndex);
}

// Step 1 points at the save slot, step 2 at the last table card, step 3 pairs the saved card with
// the fourth card from the end, and later steps light that place with the waste top. Saving is
// barred in step 2 and from step 4 on, until EndIfDone allows it again.
Routine StageTips::Stage_17_Tip(int tipIndex) {
  BeginStep();
  if (tipIndex <= Game().tipStep[16]) {
    co_await Seconds(kShortStepWait);
    GameManager& game = Game();
    if (tipIndex == 1) {
      TipManager::instance->ShowSaveAreaTip();
    } else if (tipIndex == kSavedCardStep) {
      game.canSave = true;
      const int index = static_cast<int>(game.tableCardList.size()) - kFourthFromEnd;
      if (game.savedCard && index >= 0) {
        const Ref<Card> card = game.tableCardList[index];
        TipManager::instance->ShowTip({game.savedCard, card}, {game.savePos(), card->node().Position()});
      }
    } else {
      game.canSave = false;
      ShowTableCardOnWaste(tipIndex == 2 ? 1 : kFourthFromEnd);
    }
  }
  EndIfDone(tipIndex);
}

Routine StageTips::Stage_34_Tip(int tipIndex) {
  BeginStep();
  if (tipIndex <= Game().tipStep[33]) {
    co_await Seconds(kShortStepWait);
    TipManager::instance->ShowComboTip();
  }
  EndIfDone(tipIndex);
}

}  // namespace tavik
