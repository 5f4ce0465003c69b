#include <gmock/gmock.h>

#include <cmath>

#include "core/audio/audio_setting_interface.h"
#include "core/audio/sound_name.h"
#include "core/player/player_data.h"
#include "platform/desktop/sound_decoder.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

constexpr int kRate = SoundMixer::kRate;
constexpr double kMatchedSeconds = 0.25;  // Of each effect's beginning.
constexpr int kSlack = kRate / 30;        // Samples: a sound starts in the mix at the frame's end.

/// Left and right summed.
std::vector<float> Mono(std::span<const float> stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
  return mono;
}

std::vector<float> Beginning(const Sound& sound) {
  SoundDecoder decoder(sound.bytes);
  EXPECT_EQ(decoder.Rate(), kRate) << sound.name;
  std::vector<float> samples(static_cast<std::size_t>(kMatchedSeconds * kRate) * decoder.Channels());
  samples.resize(decoder.Read(samples));
  if (decoder.Channels() == 2) return Mono(samples);
  return samples;
}

double Decibels(double level) {
  return 20 * std::log10(std::max(level, 1e-9));
}

double Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

double Rms(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return Decibels(std::sqrt(sum / std::max<std::size_t>(1, samples.size())));
}

/// How alike the effect and the mix are where it started, from 0 to 1: the best normalised correlation
/// within a frame or two of its start.
double Match(std::span<const float> mix, const Recording::Start& start) {
  const std::vector<float> effect = Beginning(*start.sound);
  double effectEnergy = 0;
  for (float sample : effect) effectEnergy += sample * sample;

  const auto at = static_cast<long>(start.at * kRate);
  double best = 0;
  for (long lag = -kSlack; lag <= kSlack; ++lag) {
    const long from = at + lag;
    if (from < 0 || from + static_cast<long>(effect.size()) > static_cast<long>(mix.size())) continue;
    double product = 0, mixEnergy = 0;
    for (std::size_t i = 0; i < effect.size(); ++i) {
      const float heard = mix[from + i];
      product += effect[i] * heard;
      mixEnergy += heard * heard;
    }
    if (mixEnergy > 0) best = std::max(best, product / std::sqrt(effectEnergy * mixEnergy));
  }
  return best;
}

bool IsTheCardGames(const std::string& name) {
  if (name == "play" || name == "ambience") return true;
  for (int i = 0; i < kSoundNameCount; ++i) {
    if (NameOf(SoundName{i}) == name) return true;
  }
  return false;
}

/// Level 2 played to its win, as the mixer would have put it out.
class RecordedLevel : public PlayJourney {
 protected:
  void PlayAndRecord(bool music, bool sound) {
    StartLevel(2);
    // As the settings' switches do.
    PlayerData::current.playerSetting.musicSetting = music;
    PlayerData::current.playerSetting.soundSetting = sound;
    AudioSettingInterface::SetMusicEnabled(music);
    AudioSettingInterface::SetSFXEnabled(sound);

    static const auto lines = ReadWinningLines();
    platform.sound.StartRecording();
    for (const std::string& tap : lines.at(2).taps) PlayTap(tap);
    Wait(6);  // The win's stars, score and popup.
    recording = platform.sound.StopRecording();
    mix = Mono(recording.samples);
  }

  std::vector<std::string> Started(bool cardGames) const {
    std::vector<std::string> names;
    for (const Recording::Start& start : recording.starts) {
      if (IsTheCardGames(start.sound->name) == cardGames) names.push_back(start.sound->name);
    }
    return names;
  }

  /// Each sound started on that side is in the mix, or none is.
  void ExpectHeard(bool cardGames, bool heard) const {
    for (const Recording::Start& start : recording.starts) {
      if (start.sound->name == "ambience" || IsTheCardGames(start.sound->name) != cardGames) continue;
      const double match = Match(mix, start);
      EXPECT_EQ(match > kHeard, heard) << start.sound->name << " at " << start.at << " s matches " << match;
    }
  }

  static constexpr double kHeard =
      0.2;  // A sound in the mix matches from 0.25 up, a place without it to 0.19.

  Recording recording;
  std::vector<float> mix;
};

TEST_F(RecordedLevel, TheCardsSnapAndTheCombosClimbOverTheCardGamesOwnMusic) {
  PlayAndRecord(/*music=*/true, /*sound=*/true);

  EXPECT_THAT(Started(/*cardGames=*/true),
              testing::IsSupersetOf({"play", "ambience", "PickTableCard", "PickHandCard", "PickCombo1",
                                     "PickCombo2", "PickCombo3", "PickCombo8", "PlayStar"}));
  EXPECT_THAT(Started(/*cardGames=*/true), testing::Not(testing::Contains("home")));
  ExpectHeard(/*cardGames=*/true, /*heard=*/true);
  ExpectHeard(/*cardGames=*/false, /*heard=*/true);

  // Loud and busy at the win, but never clipped, and the music's level all through.
  EXPECT_LT(Peak(recording.samples), -1);
  EXPECT_GT(Rms(recording.samples), -28);
  EXPECT_LT(Rms(recording.samples), -17);
}

TEST_F(RecordedLevel, TheMusicSwitchSilencesTheWholeCardGame) {
  PlayAndRecord(/*music=*/false, /*sound=*/true);

  ASSERT_THAT(Started(/*cardGames=*/false), testing::Contains("Confetti"));
  const Recording::Start& firstOfTheHome = *std::ranges::find_if(
      recording.starts, [](const auto& start) { return !IsTheCardGames(start.sound->name); });
  const auto before = static_cast<std::size_t>(firstOfTheHome.at * kRate) * 2;
  EXPECT_LT(Peak(std::span(recording.samples).first(before)), -120) << "until " << firstOfTheHome.at << " s";
  ExpectHeard(/*cardGames=*/false, /*heard=*/true);
}

TEST_F(RecordedLevel, TheSoundSwitchSilencesOnlyTheHomesEffects) {
  PlayAndRecord(/*music=*/true, /*sound=*/false);

  ASSERT_THAT(Started(/*cardGames=*/false), testing::Contains("Confetti"));
  ExpectHeard(/*cardGames=*/true, /*heard=*/true);
  ExpectHeard(/*cardGames=*/false, /*heard=*/false);
}

}  // namespace
}  // namespace tavik
