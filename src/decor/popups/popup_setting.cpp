/*
 * Switches music, sound and vibration and hands the typed code on. Each toggle flips its flag in
 * the current player's settings, passes the new value to the audio for music and sound, and
 * redraws its switch from the stored flag. OnEnable redraws all three, so the popup opens with the
 * stored values.
 */
#include "decor/popups/popup_setting.h"

#include "core/audio/audio_setting_interface.h"
#include "core/player/player_data.h"
#include "core/popups/popup_lite_message.h"
#include "decor/popups/developer_code.h"

namespace tavik {
namespace {

void ShowSwitch(const Ref<Node>& on, const Ref<Node>& off, bool value) {
  if (on) on->SetActive(value);
  if (off) off->SetActive(!value);
}

// Gives a reference, so the toggles write into the player data itself and not into a copy.
PlayerSetting& Setting() {
  return PlayerData::current.playerSetting;
}

}  // namespace

void PopupSetting::OnEnable() {
  MusicUpdate();
  SourceUpdate();
  VibrateUpdate();
}

void PopupSetting::OnMusicChange() {
  Setting().musicSetting = !Setting().musicSetting;
  AudioSettingInterface::SetMusicEnabled(Setting().musicSetting);
  MusicUpdate();
}

void PopupSetting::OnSourceChange() {
  Setting().soundSetting = !Setting().soundSetting;
  AudioSettingInterface::SetSFXEnabled(Setting().soundSetting);
  SourceUpdate();
}

void PopupSetting::OnVibrationChange() {
  Setting().vibrateSetting = !Setting().vibrateSetting;
  VibrateUpdate();
}

void PopupSetting::ApplyInputCode() {
  if (!inputField) return;
  // Empty when the code has no toast, as for "live_2".
  if (const auto toast = ApplyDeveloperCode(inputField->Value()))
    ShowToast(*toast, CurrentPopupBehaviour::KeepShowing);
}

void PopupSetting::MusicUpdate() {
  ShowSwitch(musicOn, musicOff, Setting().musicSetting);
}

void PopupSetting::SourceUpdate() {
  ShowSwitch(soundOn, soundOff, Setting().soundSetting);
}

void PopupSetting::VibrateUpdate() {
  ShowSwitch(vibrationOn, vibrationOff, Setting().vibrateSetting);
}

}  // namespace tavik
