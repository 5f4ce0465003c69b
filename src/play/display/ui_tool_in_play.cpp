/*
 * Draws each tool's lock, count and plus sign from DataManager, and turns a tap into a use of the
 * tool or a visit to its shop. ShowTool is also registered for ToolChange, so the bar redraws when
 * that event is sent. UseTool does the checks and the bookkeeping and leaves the tool's effect to
 * GameManager. The unlock and purchase flights go through EffectManager and redraw the bar when
 * they land.
 */
#include "play/display/ui_tool_in_play.h"

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "play/display/tool_panels.h"
#include "play/effects/effect_manager.h"
#include "play/game_manager.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kFlightTime = 1;
constexpr float kFlightDelay = 0.5f;
constexpr int kWandTool = 1;

// A true status means that the tool is locked, not that it is available.
bool IsLocked(int index) {
  return DataManager::GetToolStatus(index);
}

void EnterPanel(PanelType type) {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

}  // namespace

void UI_ToolInPlay::Initialize() {
  ShowTool();
  // The flag keeps a second Initialize from registering the handler twice.
  if (!subscribed_) {
    subscribed_ = true;
    GlobalEvents().RegisterEvent(GlobalEventId::ToolChange, this, &UI_ToolInPlay::ShowTool);
  }
}

void UI_ToolInPlay::OnDestroy() {
  GlobalEvents().RemoveEvent(GlobalEventId::ToolChange, this, &UI_ToolInPlay::ShowTool);
}

void UI_ToolInPlay::ShowTool() {
  for (int index = 0; index < kToolCount; ++index) {
    Image& cover = *toolSlot[index];
    cover.node().SetActive(IsLocked(index));
    cover.color = kLockedTint;
    ShowToolCount(index);
  }
}

// An unlocked tool with none left shows the plus sign and no number; with 2 left it shows the
// number and no plus sign. A locked tool with none shows neither, and its count slot is hidden
// too.
void UI_ToolInPlay::ShowToolCount(int index) {
  const bool locked = IsLocked(index);
  const int count = DataManager::GetToolCount(index);
  toolAdd[index]->SetActive(!locked && count == 0);
  toolCount[index]->node().SetActive(count != 0);
  toolCount[index]->SetText(std::to_string(count));
  toolCountSlot[index]->SetActive(!locked || count > 0);
}

void UI_ToolInPlay::UseTool(int index) {
  GameManager* game = GameManager::instance.Get();
  if ((game && game->isGameOver) || IsLocked(index)) return;
  if (DataManager::GetToolCount(index) <= 0) {
    AudioManager::Play_SFX(AudioClipId::Buttonclick);
    // The shop panel learns its tool from this static field, so it is set before the panel is
    // entered.
    PanelToolShop2::toolIndex = index;
    AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
    EnterPanel(PanelType::ToolShop2);
    return;
  }
  // A wand with no card to take is neither spent nor counted, and the moves before it stay undoable.
  if (index == kWandTool && game && !game->HasWandTarget()) {
    TavikSolitaire::AudioManager::Play(SoundName::CantPickCard);
    return;
  }
  // The step is read before the tool runs, so the report carries the step at which the button was
  // tapped.
  TrackingClass::LevelActionTracking("booster_click", index, game ? game->step : 0);
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  DataManager::ChangeToolCount(index, -1, "Undobutton");
  if (game) game->UseTool(index);
  Prefs::SetInt("ToolUseCount", Prefs::GetInt("ToolUseCount") + 1);
  ShowToolCount(index);
  ReportBoosterUse(std::string(kToolReportNames[index]));
}

int UI_ToolInPlay::ToolToUnlock(int stage) {
  for (int index = 0; index < kToolCount; ++index) {
    // The lowest index wins. If the unlock levels were 5, 10 and 15, stage 12 with tool 0 already
    // unlocked would give 1.
    if (DataManager::toolUnlockLevel[index] <= stage && IsLocked(index)) return index;
  }
  return -1;
}

void UI_ToolInPlay::UnLockTool() {
  const int index = ToolToUnlock(DataManager::stage);
  if (index < 0) return;
  PanelToolUnLock::toolIndex = index;
  EnterPanel(PanelType::ToolUnLock);
}

// The bar holds the three in-play tools; a pre-level booster (3 to 5) has no button here.
void UI_ToolInPlay::FlyToButton(int index, bool isHigh) {
  if (index < 0 || index >= kToolCount) return;
  // The flight lands 1.5 seconds after the call, 0.5 of delay and 1 of movement, and the callback
  // then redraws the bar.
  EffectManager::instance->ShowToolUnLockEffect(index, toolImage[index]->Position(), kFlightTime,
                                                kFlightDelay, isHigh, Guard([this] { ShowTool(); }));
}

// The routine ends as soon as the flight has been started; waiting on it does not wait for the
// landing.
Routine UI_ToolInPlay::ShowUnLockAni(int index) {
  FlyToButton(index, false);
  co_return;
}

Routine UI_ToolInPlay::ShowBuyToolAni(int index) {
  FlyToButton(index, true);
  co_return;
}

}  // namespace tavik
