/*
 * Runs the lucky wheel, where one button both stops the wheel and starts it again. A stopping
 * press draws the sector and takes the payment, then brakes the wheel onto that sector; `Rest`
 * gives the prize when it halts. The next press only sets the wheel turning again. `isSpining`
 * tells the two presses apart, and the wheel's angle never decides the prize.
 */
#include "economy/older/panel_spin.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "levelflow/older/panel_continue.h"
#include "play/game_manager.h"

namespace tavik {
namespace {

constexpr float kIdleTurnTime = 1;
constexpr float kBrakeTime = 6, kBrakeTurns = 1080;
constexpr float kPointerRest = 20, kPointerSwing = 30, kPointerStep = 0.1f;
constexpr float kPointerBackAfter = 5, kPointerBackTime = 1;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kWandSector = 2, kJokerSector = 3;

// These numbers index `spinBonus` and are also passed to `UseTool`, so they must match both.
enum Tool { kJoker = 0, kWand = 1, kExtraCards = 2 };

/// The tools that each sector applies, in order. Sector 6 gives seven more hand cards, as it counts.
const std::vector<int> kPrizes[PanelSpin::kSectorCount] = {
    {kExtraCards}, {kJoker}, {kWand}, {kJoker}, {kJoker, kExtraCards}, {kJoker}, {kExtraCards}, {kJoker},
};

}  // namespace

bool PanelSpin::IsFree() {
  return Prefs::GetInt("CanSpin") == 1 && Prefs::GetInt("FreeSpin") == 0;
}

// The wand can be won once per opening of the panel. Later draws of its sector become sector 3, a
// joker, so the wheel also stops there.
int PanelSpin::DrawSector() {
  int sector = Random::Range(0, kSectorCount);
  if (sector == kWandSector) {
    if (canSpinTool2) {
      canSpinTool2 = false;
    } else {
      sector = kJokerSector;
    }
  }
  return sector;
}

void PanelSpin::Bonus(int sector) {
  TavikSolitaire::AudioManager::Play(SoundName::BonusGet);
  for (const int tool : kPrizes[sector]) {
    // The bonus is counted even with no game running; only the immediate use needs a
    // `GameManager`. Sector 4 counts and uses two tools, a joker and then extra cards.
    ++PanelContinue::spinBonus[tool];
    if (!GameManager::instance) continue;
    GameManager::instance->UseTool(tool);
    if (tool == kWand && GameManager::instance->eventSystem)
      GameManager::instance->eventSystem->node().SetActive(true);
  }
}

void PanelSpin::OnEnter() {
  PanelBase::OnEnter();
  for (const Ref<Node>& each : light) each->SetActive(false);
  TurnIdly();
  KillTweens(*pointer);
  pointer->SetLocalAngles(Vec3(0));
  SwingPointer();
  ShowButton();
  canSpinTool2 = true;
}

void PanelSpin::TurnIdly() {
  // The old turn must end before the angle is reset, or the two would fight over the wheel.
  KillTweens(*spinBg);
  spinBg->SetLocalAngles(Vec3(0));
  TweenTurn(*spinBg, {0, 0, -360}, kIdleTurnTime).Ease(Ease::Linear).Loops(kForever, Loop::Restart);
}

void PanelSpin::SwingPointer() {
  KillTweens(*pointer);
  const Sequence swing(*pointer);
  swing.Append(TweenRotate(*pointer, {0, 0, kPointerRest}, kPointerStep).Ease(Ease::OutQuad));
  // The first swing goes from 0 to 20 degrees; from there the pointer flutters between 20 and 30
  // until it is killed.
  swing.OnComplete([this] {
    TweenRotate(*pointer, {0, 0, kPointerSwing}, kPointerStep)
        .Ease(Ease::OutQuad)
        .Loops(kForever, Loop::Yoyo);
  });
}

void PanelSpin::ShowButton() {
  const bool free = IsFree();
  textStop->SetActive(free);
  textStopGold->SetActive(!free);
  textPlayOn->SetActive(false);
}

void PanelSpin::SetStopButtonColor(Color color) {
  for (Graphic* each : stopButton->GetAllInChildren<Graphic>(true)) each->color = color;
}

void PanelSpin::Spin() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  const int sector = DrawSector();
  for (const Ref<Node>& each : light) each->SetActive(false);

  // The wheel is at rest, so this press costs nothing: it puts away the prize, allows leaving
  // again and restarts the idle turn.
  if (!isSpining) {
    PanelManager::canExitPanel = true;
    SwingPointer();
    mask->SetActive(false);
    exitButton->color = kWhite;
    isSpining = true;
    ShowButton();
    TurnIdly();
    return;
  }

  const bool free = IsFree();
  // Checked before anything is locked or charged, so a player short of coins goes to the shop
  // while the wheel keeps turning.
  if (!free && DataManager::GetGoldCount() < DataManager::spinPrice) {
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
    CoreSignals::hideBannerRectangle.Emit();
    return;
  }

  // From here until `Rest`, the click mask blocks a second press, which would find `isSpining`
  // still true and pay again.
  clickMask->SetActive(true);
  PanelManager::canExitPanel = false;
  exitButton->color = kGrey;
  if (!free) DataManager::ChangeGoldCount(-DataManager::spinPrice, node().name, "free", false);
  SetStopButtonColor(kGrey);
  KillTweens(*spinBg);
  StartRoutine(PointerBack());
  const float angle = spinBg->LocalAngles().z;
  // Taking off the current angle cancels wherever the wheel was stopped. From 90 degrees with
  // sector 3 it turns 1080 + 90 + 3 sector angles backwards, ending three full turns and three
  // sectors from zero.
  TweenTurn(*spinBg, {0, 0, -kBrakeTurns - angle - kSectorAngle * sector}, kBrakeTime)
      .Ease(Ease::OutQuad)
      .OnComplete([this, sector] { Rest(sector); });
  if (free) Prefs::SetInt("FreeSpin", 1);
}

// Five seconds of waiting and one of turning fill the six-second brake, so the pointer is straight
// again as the wheel stops.
Routine PanelSpin::PointerBack() {
  co_await Seconds(kPointerBackAfter);
  KillTweens(*pointer);
  TweenRotate(*pointer, Vec3(0), kPointerBackTime);
}

void PanelSpin::Rest(int sector) {
  clickMask->SetActive(false);
  for (const Ref<Node>& each : light) each->SetActive(true);
  textStop->SetActive(false);
  textStopGold->SetActive(false);
  textPlayOn->SetActive(true);
  // Makes the next press a restart. Leaving stays blocked until that press.
  isSpining = false;
  SetStopButtonColor(kWhite);

  mask->SetActive(true);
  toolImage->sprite = toolSprite[sector];
  toolImage->SetNativeSize();
  Bonus(sector);
}

void PanelSpin::Exit() {
  if (!PanelManager::canExitPanel) return;
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace tavik
