/*
 * Plays sounds through the card game's audio manager and the home's, and reads the gains that the
 * simulated platform recorded. The two managers take their effects from different settings: the
 * card game's follow music, the home's follow sound. The card game's player ends with its scene,
 * while the home's lives on across scene loads.
 */
#include "core/audio/audio_clip_table.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_setting_interface.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/core_test.h"
#include "core/player/player_data.h"

namespace tavik {
namespace {

using CardAudio = TavikSolitaire::AudioManager;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayers : public CoreTest {
 protected:
  // Collects the gains of the sounds started since the last call. Taking them empties the record,
  // so the expectations in a test build on one another in order.
  std::vector<float> GainsPlayed() {
    std::vector<float> gains;
    for (const auto& sound : platform.sound.TakePlayed()) gains.push_back(sound.gain);
    return gains;
  }

  // Writes the choice to the saved player settings and also passes it to the running audio, so
  // both places agree before a sound is played.
  void Choose(bool music, bool sound) {
    PlayerData::current.playerSetting = {.musicSetting = music, .soundSetting = sound};
    AudioSettingInterface::SetMusicEnabled(music);
    AudioSettingInterface::SetSFXEnabled(sound);
  }
};

TEST_F(SoundPlayers, EverySoundHasItsFile) {
  for (const auto& [key, clip] : AudioClipTable::Instance().data) EXPECT_TRUE(clip) << static_cast<int>(key);

  Instantiate(CardAudio::Build);
  for (int i = 0; i < kSoundNameCount; ++i) {
    CardAudio::Play(SoundName{i});
    EXPECT_EQ(GainsPlayed().size(), 1u) << NameOf(SoundName{i});
  }

  // An id with no clip in the table starts nothing, not even a muted sound.
  AudioManager::Play_SFX(AudioClipId{999});
  EXPECT_THAT(GainsPlayed(), IsEmpty());
}

TEST_F(SoundPlayers, TheCardGameFollowsTheMusicSettingAndTheHomeTheSoundSetting) {
  Instantiate(CardAudio::Build);
  const auto playEffects = [] {
    CardAudio::Play(SoundName::PassStar2);
    AudioManager::Play_SFX(AudioClipId::AddCoin);
  };

  Choose(/*music=*/false, /*sound=*/true);
  EXPECT_THAT(GainsPlayed(), ElementsAre(0, 0)) << "both layers of music start, muted";
  playEffects();
  // Muted effects are still started, with gain 0, so the list holds two entries: the card game's
  // at 0 as music is off, the home's at 1 as sound is on.
  EXPECT_THAT(GainsPlayed(), ElementsAre(0, 1));

  Choose(/*music=*/true, /*sound=*/false);
  playEffects();
  EXPECT_THAT(GainsPlayed(), ElementsAre(2.5f, 0));
  // Music that was started muted is brought to full gain while it plays, without a new start.
  EXPECT_EQ(platform.sound.NowPlaying().front().gain, 1);

  LoadScene();
  Choose(/*music=*/true, /*sound=*/true);
  playEffects();
  EXPECT_THAT(GainsPlayed(), ElementsAre(1)) << "the card game's player went with its scene";
}

TEST_F(SoundPlayers, HomeMusicGoesOnAcrossScenesAndFades) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic(AudioClipId::DecorMusic);
  LoadScene([](Node& root) { root.AddChild("Second").Add<AudioManager>(); });
  // Asking for the clip that is already playing does not start it again, even after a scene
  // brought a second manager. One start is recorded in all.
  AudioManager::instance->PlayMusic(AudioClipId::DecorMusic);
  EXPECT_THAT(GainsPlayed(), ElementsAre(1));

  audio.CrossOut(1, /*stop=*/true);
  // A little longer than the fade of one second, so the music has reached its stop.
  Wait(1.1);
  EXPECT_THAT(platform.sound.NowPlaying(), IsEmpty());

  // The start with false is recorded at gain 0 and the one with true at gain 1.
  audio.PlayCurrentMusic(false);
  Wait(0.6);
  audio.PlayCurrentMusic(true);
  EXPECT_THAT(GainsPlayed(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace tavik
