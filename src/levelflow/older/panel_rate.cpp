/*
 * Handles the buttons of the rating and skin windows, closing either through PanelManager; only
 * the five-star choice stores "Rate" and calls the host.
 */
#include "levelflow/older/panel_rate.h"

#include "core/audio/audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

constexpr int kCompulsoryStage = 54;

void ExitTop() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void HomeClick() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
}

}  // namespace

void PanelRate::OnEnter() {
  PanelBase::OnEnter();
  // Set at each entry, so the button hidden at stage 54 comes back at any other stage.
  if (exitButton) exitButton->SetActive(DataManager::stage != kCompulsoryStage);
}

void PanelRate::Star1_4() {
  HomeClick();
  ExitTop();
}

void PanelRate::Star5() {
  HomeClick();
  Prefs::SetInt("Rate", 1);
  SystemPorting::Open5Star();
  ExitTop();
}

void PanelRate::Exit() {
  ExitTop();
}

void PanelSkin::Exit() {
  ExitTop();
}

}  // namespace tavik
