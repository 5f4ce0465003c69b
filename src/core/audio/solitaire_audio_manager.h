#pragma once

#include <map>

#include "core/audio/sound_name.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace tavik::TavikSolitaire {

/// Plays the card game's effects and its two layers of music. It lasts for one scene, and all of it
/// follows the player's music setting.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> instance;

  /// Templates of the player with its three sources: for the card game, and for a scene that has music of
  /// its own.
  static void Build(Node& node);
  static void BuildWithoutMusic(Node& node);

  /// `PlaySound` on the scene's player, if it has one.
  static void Play(SoundName soundName);

  void PlaySound(SoundName soundName);

  /// Applies the music setting, and starts the music if it is not playing.
  void ChangeBGMVolume();

  void OnCreate() override;
  /// A player with music of its own plays it in place of the home's.
  void Start() override;

 private:
  AudioSource& Source(int child) const { return *Ref<AudioSource>(node().Child(child).Get<AudioSource>()); }

  std::map<SoundName, AudioClip> soundClip_;
};

}  // namespace tavik::TavikSolitaire
