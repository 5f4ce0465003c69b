/*
 * Mutes or unmutes the home's music or effects source, then has the card game's player, if there
 * is one, apply the stored music setting to its layers.
 */
#include "core/audio/audio_setting_interface.h"

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"

namespace tavik {
namespace {

void RefreshCardGameMusic() {
  if (const auto& player = TavikSolitaire::AudioManager::instance) player->ChangeBGMVolume();
}

}  // namespace

void AudioSettingInterface::SetMusicEnabled(bool flag) {
  AudioManager::Instance().SetMusicEnable(flag);
  RefreshCardGameMusic();
}

void AudioSettingInterface::SetSFXEnabled(bool flag) {
  AudioManager::Instance().SetEffectEnable(flag);
  RefreshCardGameMusic();
}

}  // namespace tavik
