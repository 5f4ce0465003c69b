#pragma once

#include <map>

#include "core/audio/audio_clip_id.h"
#include "core/utility/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace tavik {

/// Plays the effects and the music of the home, the popups and the loading curtain, for the whole run.
class AudioManager : public PersistentSingleton<AudioManager> {
 public:
  using PersistentSingleton::instance;

  /// Made as children, unless a builder has wired them.
  Ref<AudioSource> effectsSource;
  Ref<AudioSource> musicSource;

  AudioClip currentBGMusic;

  static void Play_SFX(AudioClipId key) { Instance().PlaySFX(key); }

  /// Effects play once, over whatever is playing.
  void PlaySFX(AudioClipId key) { PlaySFX(GetClip(key)); }
  void PlaySFX(const AudioClip& clip) { effectsSource->PlayOneShot(clip); }
  void PlaySFX(AudioSource& audioSource) { audioSource.Play(); }
  void PlaySFX(AudioSource& audioSource, const AudioClip& clip) { audioSource.PlayOneShot(clip); }

  /// A key that the table lacks is logged, and gives a clip that plays nothing.
  AudioClip GetClip(AudioClipId key) const;

  /// Music that is playing already goes on, unless `forceReplay`.
  void PlayMusic(const AudioClip& clip, bool forceReplay);

  /// Also makes it `currentBGMusic`.
  void PlayMusic(AudioClipId key);
  void Set_BGMusic(const AudioClip& clip) { currentBGMusic = clip; }

  /// Plays `currentBGMusic` and fades it in.
  void PlayCurrentMusic(bool forceReplay);

  /// Fade the music up to full volume, and down to silence.
  Tween CrossIn(float duration);
  Tween CrossOut(float duration, bool stop);

  void SetMusicEnable(bool enabled) { musicSource->SetMute(!enabled); }
  void SetEffectEnable(bool enabled) { effectsSource->SetMute(!enabled); }
  void StopMusic();
  void StopEffect();

  void OnCreate() override;

 private:
  Tween FadeMusic(float volume, float duration);

  std::map<AudioClipId, AudioClip> audioClipDict_;
};

}  // namespace tavik
