/*
 * Builds a node with three child sources and plays the card game's sounds through them. Effects
 * are loaded by name when first played and kept, while the music and ambience start together and
 * share one mute. The static Play reaches the player through the instance that OnCreate sets.
 */
#include "core/audio/solitaire_audio_manager.h"

#include <fmt/format.h>

#include "core/audio/audio_clip_table.h"
#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"

namespace tavik::TavikSolitaire {
namespace {

// The children that carry the sources.
enum SourceIndex { kSound, kMusic, kAmbience };

float VolumeScaleOf(SoundName sound) {
  switch (sound) {
    case SoundName::PassStar1:
    case SoundName::PassStar2:
    case SoundName::PassStar3:
    case SoundName::LevelNext:
      return 2.5f;
    case SoundName::PassScore:
      return 0.25f;
    case SoundName::Knife:
      return 10;
    default:
      return 1;
  }
}

bool IsMusicOn() {
  return PlayerData::current.playerSetting.musicSetting;
}

}  // namespace

void AudioManager::Build(Node& node) {
  BuildWithoutMusic(node);
  node.Child(kMusic).Get<AudioSource>()->SetClip(LoadClipOrSilence("music/play"));
  node.Child(kAmbience).Get<AudioSource>()->SetClip(LoadClipOrSilence("music/ambience"));
}

void AudioManager::BuildWithoutMusic(Node& node) {
  // Children are found by position, so they must be added in the order of SourceIndex: sound 0,
  // music 1, ambience 2.
  node.name = "SolitaireAudio";
  node.AddChild("Sound").Add<AudioSource>();
  node.AddChild("Music").Add<AudioSource>().SetLoop(true);
  node.AddChild("Ambience").Add<AudioSource>().SetLoop(true);
  node.Add<AudioManager>();
}

void AudioManager::OnCreate() {
  if (!instance) instance = this;
}

void AudioManager::Start() {
  // A player built without music has no clip here, so it leaves the home's music playing.
  if (!Source(kMusic).Clip()) return;
  if (const auto& home = ::tavik::AudioManager::instance) home->StopMusic();
  ChangeBGMVolume();
}

void AudioManager::Play(SoundName soundName) {
  if (instance) instance->PlaySound(soundName);
}

void AudioManager::PlaySound(SoundName soundName) {
  // Only the first play of a sound loads it. A missing one is kept as an empty clip, so its error
  // is logged once.
  const auto [entry, isNew] = soundClip_.try_emplace(soundName);
  if (isNew) entry->second = LoadClipOrSilence(fmt::format("sound/{}", NameOf(soundName)));

  Source(kSound).PlayOneShot(entry->second, IsMusicOn() ? VolumeScaleOf(soundName) : 0);
}

void AudioManager::ChangeBGMVolume() {
  // Read before the loop: once the music has started, asking again would give true and the
  // ambience would never be started.
  const bool wasPlaying = Source(kMusic).IsPlaying();
  for (SourceIndex layer : {kMusic, kAmbience}) {
    Source(layer).SetMute(!IsMusicOn());
    if (!wasPlaying) Source(layer).Play();
  }
}

}  // namespace tavik::TavikSolitaire
