/*
 * Turns the state of a source into calls on the platform's sound device. The clip has a single
 * voice that `Play` restarts, while each one-shot gets a voice of its own in a list. Volume and
 * mute meet in `Gain`, which new voices start with and `ApplyGain` sends to those under way.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/platform.h"

namespace tavik {
namespace {

SoundDevice& Speakers() {
  return *CurrentPlatform().sound;
}

}  // namespace

void AudioSource::SetClip(AudioClip clip) {
  if (clip == clip_) return;
  Speakers().Stop(voice_);
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Speakers().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetMute(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void AudioSource::Play() {
  // Stopped even when nothing can start afterwards, so a disabled source or an empty clip leaves
  // no old voice running.
  Speakers().Stop(voice_);
  if (clip_ && CanPlay()) voice_ = Speakers().Play(clip_.sound_, Gain(), loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float scale) {
  if (!clip || !CanPlay()) return;
  std::erase_if(oneShots_, [](const OneShot& shot) { return !Speakers().IsPlaying(shot.voice); });
  // The scale is kept so that later volume changes can reapply it: volume 0.5 with scale 1.5 gives
  // 0.75.
  oneShots_.push_back({Speakers().Play(clip.sound_, Gain() * scale, /*loop=*/false), scale});
}

void AudioSource::Stop() {
  Speakers().Stop(voice_);
  for (const OneShot& shot : oneShots_) Speakers().Stop(shot.voice);
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  return Speakers().IsPlaying(voice_) ||
         std::ranges::any_of(oneShots_, [](const OneShot& shot) { return Speakers().IsPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// True already while a component above it is being created, before this one has been enabled.
bool AudioSource::CanPlay() const {
  return IsEnabled() && node().IsActiveInHierarchy();
}

void AudioSource::ApplyGain() {
  Speakers().SetGain(voice_, Gain());
  for (const OneShot& shot : oneShots_) Speakers().SetGain(shot.voice, Gain() * shot.scale);
}

}  // namespace tavik
