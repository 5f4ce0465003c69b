#include "levelflow/menu/popup_menu.h"

#include "core/audio/audio_setting_interface.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "levelflow/level_exits.h"
#include "levelflow/stores.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

PlayerSetting& Settings() {
  return PlayerData::current.playerSetting;
}

void ShowSwitch(const Ref<Node>& on, const Ref<Node>& off, bool value) {
  on->SetActive(value);
  off->SetActive(!value);
}

}  // namespace

void PopupMenu::OnEnable() {
  SourceUpdate();
  MusicUpdate();
  VibrateUpdate();
}

void PopupMenu::OnSourceChange() {
  Settings().soundSetting = !Settings().soundSetting;
  AudioSettingInterface::SetSFXEnabled(Settings().soundSetting);
  SourceUpdate();
}

void PopupMenu::OnMusicChange() {
  Settings().musicSetting = !Settings().musicSetting;
  AudioSettingInterface::SetMusicEnabled(Settings().musicSetting);
  MusicUpdate();
}

void PopupMenu::OnVibrationChange() {
  Settings().vibrateSetting = !Settings().vibrateSetting;
  VibrateUpdate();
}

void PopupMenu::SourceUpdate() {
  ShowSwitch(soundOn, soundOff, Settings().soundSetting);
}

void PopupMenu::MusicUpdate() {
  ShowSwitch(musicOn, musicOff, Settings().musicSetting);
}

void PopupMenu::VibrateUpdate() {
  ShowSwitch(vibrationOn, vibrationOff, Settings().vibrateSetting);
}

// The menu refuses a close while it grows in, which keeps a tap outside it from closing it before it is
// seen. Its own buttons close it all the same: left open, it would stay over the quit confirmation, whose
// entry a second Quit doubles, or over the replayed level.
void PopupMenu::CloseFromItsButton() {
  canClose = true;
  CloseInternal();
}

void PopupMenu::Replay() {
  const Ref<PopupMenu> self = this;
  AdvertisementManager::Instance().ShowInterstitial("replay", [self] {
    if (!PlayerData::current.stamina.Available()) {
      OpenLivesStore();
      return;
    }
    PlayerData::current.AddStamina(-1);
    if (GameManager::instance) GameManager::instance->RecycleAllCard();
    if (self) self->CloseFromItsButton();
    StartNextLevel();
    ReportStep(LevelStep::Replay);
  });
}

void PopupMenu::QuitLevel() {
  CloseFromItsButton();
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::QuitLevel);
  ReportStep(LevelStep::BackHome);
}

}  // namespace tavik
