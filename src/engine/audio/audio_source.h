#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tavik {

/// Plays one clip of its own, and any number of one-shots over it. It is silent while it is disabled.
class AudioSource : public Component {
 public:
  /// Whether the clip starts each time the source is enabled.
  bool playOnEnable = false;

  const AudioClip& Clip() const { return clip_; }
  /// A different clip stops the one that is playing.
  void SetClip(AudioClip clip);

  bool IsLooping() const { return loop_; }
  void SetLoop(bool loop);

  /// From 0 to 1. It and the mute apply at once, also to one-shots under way.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMute(bool muted);

  /// Starts the clip from its beginning. A muted source plays silently.
  void Play();
  /// `scale` multiplies the volume, and may exceed 1.
  void PlayOneShot(const AudioClip& clip, float scale = 1);
  /// Ends the clip and the one-shots.
  void Stop();
  /// Whether the clip or a one-shot is under way.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct OneShot {
    SoundDevice::Voice voice;
    float scale;
  };

  float Gain() const { return muted_ ? 0 : volume_; }
  bool CanPlay() const;
  void ApplyGain();

  AudioClip clip_;
  bool loop_ = false;
  bool muted_ = false;
  float volume_ = 1;
  SoundDevice::Voice voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace tavik
