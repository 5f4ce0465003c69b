/*
 * Plays the home's sounds through two sources, one for effects and one for looping music. Creation
 * finds or makes the sources and fills the clip map, which the lookups by key then read. Fades are
 * tweens on the music source's volume, separate from starting and stopping it.
 */
#include "core/audio/audio_manager.h"

#include <spdlog/spdlog.h>

#include "core/audio/audio_clip_table.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kResumeFade = 0.5f;

}  // namespace

void AudioManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate stops here, before it adds sources or copies the clips.
  if (IsDuplicate()) return;

  if (!effectsSource) effectsSource = node().AddChild("Effects").Add<AudioSource>();
  if (!musicSource) musicSource = node().AddChild("Music").Add<AudioSource>();
  musicSource->SetLoop(true);

  for (const auto& [key, clip] : AudioClipTable::Instance().data) audioClipDict_.emplace(key, clip);
}

AudioClip AudioManager::GetClip(AudioClipId key) const {
  if (auto entry = audioClipDict_.find(key); entry != audioClipDict_.end()) return entry->second;

  spdlog::error("The clip table has no sound {}", static_cast<int>(key));
  return {};
}

void AudioManager::PlayMusic(const AudioClip& clip, bool forceReplay) {
  // Asking again for the clip that is playing does not restart it; a different clip, or a stopped
  // source, goes on to Play.
  if (!forceReplay && musicSource->IsPlaying() && musicSource->Clip() == clip) return;

  musicSource->SetClip(clip);
  musicSource->Play();
}

void AudioManager::PlayMusic(AudioClipId key) {
  currentBGMusic = GetClip(key);
  PlayMusic(currentBGMusic, false);
}

void AudioManager::PlayCurrentMusic(bool forceReplay) {
  PlayMusic(currentBGMusic, forceReplay);
  CrossIn(kResumeFade);
}

Tween AudioManager::CrossIn(float duration) {
  return FadeMusic(1, duration);
}

Tween AudioManager::CrossOut(float duration, bool stop) {
  Tween fade = FadeMusic(0, duration);
  // The stop waits for the fade to end, so the music is not cut short. The volume then stays at 0
  // until something raises it, such as CrossIn.
  if (stop) fade.OnComplete([this] { StopMusic(); });
  return fade;
}

Tween AudioManager::FadeMusic(float volume, float duration) {
  const auto get = [this] { return musicSource->Volume(); };
  const auto set = [this](float value) { musicSource->SetVolume(value); };
  return TweenValue(*musicSource, get, set, volume, duration).OwnedBy(this);
}

void AudioManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

void AudioManager::StopEffect() {
  if (effectsSource) effectsSource->Stop();
}

}  // namespace tavik
