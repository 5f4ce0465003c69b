#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "economy/older/panel_gold_shop.h"

namespace tavik {
namespace {

constexpr float kLightTurnTime = 4;

}  // namespace

void PanelGoldGet::OnEnter() {
  TavikSolitaire::AudioManager::Play(SoundName::BonusGet);
  ShowGoldValue();
  PanelBase::OnEnter();
  LeaveAfterStay();
}

// A panel entered above the toast hides it, which ends its timer: back on top, it stays its time again.
void PanelGoldGet::OnResume() {
  PanelBase::OnResume();
  LeaveAfterStay();
}

void PanelGoldGet::LeaveAfterStay() {
  Invoke(kStay, [this] {
    if (node().IsActive()) Exit();
  });
}

void PanelGoldGet::ShowGoldValue() {
  if (goldValueText) goldValueText->SetText(std::to_string(goldValue));
}

// The toasts leave without a click and without bringing the bottom banner back.
void PanelGoldGet::OnExit() {
  Shrink();
  CompleteButtons();
}

void PanelGoldGet::Exit() {
  PanelManager::instance->ExitPanel();
}

void PanelBonusGet::GetData() {
  PanelBase::GetData();
  if (toolLight) TweenTurn(*toolLight, {0, 0, -360}, kLightTurnTime).Ease(Ease::Linear).Loops(kForever);
}

void PanelBonusGet::OnEnter() {
  TavikSolitaire::AudioManager::Play(SoundName::BonusGet);
  if (toolImage && toolIndex >= 0 && toolIndex < std::ssize(toolSprite)) {
    toolImage->sprite = toolSprite[toolIndex];
    toolImage->SetNativeSize();
  }
  PanelBase::OnEnter();
  LeaveAfterStay();
}

void PanelBonusGet::OnResume() {
  PanelBase::OnResume();
  LeaveAfterStay();
}

void PanelBonusGet::LeaveAfterStay() {
  Invoke(kStay, [this] { Exit(); });
}

void PanelBonusGet::OnExit() {
  Shrink();
  CompleteButtons();
}

void PanelBonusGet::Exit() {
  PanelManager::instance->ExitPanel();
}

}  // namespace tavik
