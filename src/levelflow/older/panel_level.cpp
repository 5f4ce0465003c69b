/*
 * Prepares a level: entering fills the window from the stage's data, and the choices in
 * isUseLevelTool are handed to the play scene by Play. Slots 0 to 2 stand for tools 3 to 5, so
 * ToolOf must be applied before DataManager is asked about one. A newly reached booster takes a
 * detour: UnLockTool opens the unlock panel and notes the tool, and OnResume plays its arrival
 * once that panel is gone.
 */
#include "levelflow/older/panel_level.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "levelflow/boosters/booster_panels.h"
#include "levelflow/level_exits.h"
#include "levelflow/older/older_language.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/prelevel/level_target.h"
#include "play/effects/effect_manager.h"
#include "play/pre_level_choice.h"

namespace tavik {
namespace {

constexpr int kFirstBooster = 3;

constexpr float kUnlockCheckDelay = 0.5f;
constexpr float kMarkGrowFrom = 3;
constexpr float kMarkTime = 0.3f;
constexpr float kMarkPunchTime = 0.5f;
constexpr float kUnlockFlight = 0.5f;
constexpr float kUnlockDelay = 0.5f;
constexpr float kUnlockRest = 1;

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// The stages at which a pre-level booster is unlocked here.
struct BoosterUnlock {
  int stage;
  int tool;
};
// Each entry applies at its exact stage: tool 3 is offered at stage 19, not at 20.
constexpr BoosterUnlock kUnlocks[] = {{19, 3}, {28, 4}, {47, 5}};

int ToolOf(int slot) {
  return slot + kFirstBooster;
}

}  // namespace

// The unlock panel above this one has claimed a pre-level booster: it lands on its slot here, never on the
// play screen's bar of three in-play tools.
void PanelLevel::OnResume() {
  PanelBase::OnResume();
  // The exchange empties the note, so a later resume does not play the arrival again. It plays
  // only if the tool's locked status has been cleared in the meantime.
  const int tool = std::exchange(unlockedTool_, -1);
  if (tool >= 0 && !DataManager::GetToolStatus(tool)) StartRoutine(ShowUnLockAni(tool));
}

void PanelLevel::OnEnter() {
  for (int slot = 0; slot < 3; ++slot) {
    // The choices outlive the window, so one whose tool has run out since is dropped before the
    // slots are drawn.
    if (DataManager::GetToolCount(ToolOf(slot)) < 1) isUseLevelTool[slot] = false;
  }
  ShowParticles(false);
  ShowLevel();
  ShowStar();
  ShowScore();
  ShowAllTool();

  Prepare();
  // The particles stay hidden while the window scales up and are switched on when the pop-in has
  // finished.
  PopIn().AppendCallback([this] { ShowParticles(true); });

  node().SetActive(true);
  Invoke(kUnlockCheckDelay, [this] { UnLockTool(); });
  canPlay = true;
}

void PanelLevel::OnExit() {
  PanelBase::OnExit();
  ShowParticles(false);
}

void PanelLevel::ShowParticles(bool shown) {
  for (const Ref<Node>& each : particle) {
    if (each) each->SetActive(shown);
  }
}

void PanelLevel::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void PanelLevel::ShowLevel() {
  ShowOlderText(*levelText, OlderTexts::kLevelTitle, std::to_string(DataManager::stage));
  if (playText) ShowOlderText(*playText, OlderTexts::kPlay);
}

void PanelLevel::ShowStar() {
  const int stars = DataManager::GetStageStars(DataManager::stage);
  for (int n = 0; n < 3; ++n) star[n]->SetActive(n < stars);
}

void PanelLevel::ShowScore() {
  // A stage without a readable target score shows "-" instead of a number.
  const std::optional<int> target = ReadTargetScore(DataManager::stage);
  ShowOlderText(*scoreText, OlderTexts::kTarget, target ? std::to_string(*target) : "-");
}

void PanelLevel::ShowTool(int toolIndex) {
  const int tool = ToolOf(toolIndex);
  // A true status means locked. The slot's parts follow from lock, choice and units: an unlocked
  // slot with two units shows the number, once chosen it shows the tick instead, and with none it
  // shows the add sign. A locked slot without units loses its count slot as well.
  const bool locked = DataManager::GetToolStatus(tool);
  const int units = DataManager::GetToolCount(tool);
  const bool chosen = isUseLevelTool[toolIndex];

  Node& tick = *mark[toolIndex];
  // This looks at the tick before it is switched on below, so the animation plays only when the
  // tick newly appears and not on every redraw.
  if (!locked && chosen && !tick.IsActive()) {
    KillTweens(tick);
    tick.SetLocalScale(1);
    tick.SetLocalScale(kMarkGrowFrom);
    Sequence(tick)
        .Append(TweenScale(tick, 1, kMarkTime).Ease(Ease::InQuad))
        .Append(TweenPunchScale(tick, Vec3(0.1f), kMarkPunchTime));
  }

  toolImage[toolIndex]->color = locked ? kLockedTint : Color{1, 1, 1, 1};
  toolSlotImage[toolIndex]->sprite = toolSlotSprite[locked ? 0 : 1];
  tick.SetActive(!locked && chosen && units > 0);
  count[toolIndex]->SetActive(!locked && !chosen);
  toolAdd[toolIndex]->SetActive(!locked && units == 0);
  countText[toolIndex]->node().SetActive(!chosen && units != 0);
  countText[toolIndex]->SetText(std::to_string(units));
  countSlot[toolIndex]->SetActive(!locked || units > 0);
  if (lock[toolIndex]) lock[toolIndex]->SetActive(locked);
}

void PanelLevel::ShowAllTool() {
  for (int slot = 0; slot < 3; ++slot) ShowTool(slot);
}

void PanelLevel::UseTool(int toolIndex) {
  const int tool = ToolOf(toolIndex);
  if (DataManager::GetToolStatus(tool)) return;
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  if (DataManager::GetToolCount(tool) > 0) {
    // The choice only toggles here. The unit is spent in Play, so a second tap takes it back at no
    // cost.
    isUseLevelTool[toolIndex] = !isUseLevelTool[toolIndex];
    ShowTool(toolIndex);
  } else {
    PanelToolShop::toolIndex = tool;
  }
}

void PanelLevel::Play() {
  if (!canPlay) return;
  // The flag drops at once, so a second tap cannot spend the boosters twice. It is raised again
  // when the missing life stops the start.
  canPlay = false;
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);

  if (DataManager::GetStrengthCount() < 1) {
    canPlay = true;
    return;
  }
  for (int slot = 0; slot < 3; ++slot) {
    if (!isUseLevelTool[slot]) continue;
    DataManager::ChangeToolCount(ToolOf(slot), -1, nameforTracking);
    Prefs::SetInt("ToolUseCount", Prefs::GetInt("ToolUseCount") + 1);
  }
  // The play scene reads its boosters from this copy, so it is filled before the window closes and
  // the level starts.
  PreLevelChoice::isUseLevelTool = isUseLevelTool;
  Exit();
  StartNextLevel();
}

void PanelLevel::UnLockTool() {
  for (const auto [stage, tool] : kUnlocks) {
    // The stage must match and the tool must still be locked, so returning to stage 19 after tool
    // 3 is unlocked opens nothing.
    if (DataManager::stage != stage || !DataManager::GetToolStatus(tool)) continue;
    PanelToolUnLock::toolIndex = tool;
    // The note is made before the panel opens, because OnResume relies on it when that panel
    // closes.
    unlockedTool_ = tool;
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::ToolUnLock);
    return;
  }
}

Routine PanelLevel::ShowUnLockAni(int index) {
  // The index is a tool number from 3 to 5, so tool 4 lands on slot 1.
  const int slot = index - kFirstBooster;
  if (EffectManager::instance) {
    EffectManager::instance->ShowToolUnLockEffect(index, toolImage[slot]->node().Position(), kUnlockFlight,
                                                  kUnlockDelay, false, {});
  }
  // The pause equals the effect's flight and delay together, 0.5 + 0.5 = 1 second. The slots are
  // redrawn as unlocked only after it.
  co_await Seconds(kUnlockRest);
  ShowAllTool();
}

}  // namespace tavik
