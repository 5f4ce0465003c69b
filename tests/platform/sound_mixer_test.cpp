/*
 * Plays real sound resources through the mixer and judges them by the peak of the mixed samples.
 * Time passes only as blocks are mixed, so measuring a stretch also moves every playing sound
 * forward by it.
 */
#include "platform/desktop/sound_mixer.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

class Mixer : public EngineTest {
 protected:
  static std::shared_ptr<const Sound> Load(const std::string& path) {
    return OpenSound(path, Resources::LoadText(path));
  }

  float PeakOfNext(float seconds) {
    // One block is a fiftieth of a second; 0.1 seconds makes five blocks, and a remainder is
    // dropped.
    std::vector<float> block(SoundMixer::kRate / 50 * SoundMixer::kChannels);
    float peak = 0;
    for (int left = static_cast<int>(seconds * 50); left > 0; --left) {
      mixer.Mix(block);
      for (const float sample : block) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  SoundMixer mixer;
};

TEST_F(Mixer, AmplifiesButNeverBeyondFullScale) {
  const auto knife = Load("sound/Knife");
  const auto peakAt = [&](float gain) {
    mixer.Play(knife, gain, false);
    // The extra tenth lets this play end before the next gain is measured.
    return PeakOfNext(knife->seconds + 0.1f);
  };
  const float recorded = peakAt(1);
  EXPECT_GT(recorded, 0.001f);
  EXPECT_NEAR(peakAt(4), recorded * 4, 1e-4);
  // A recorded peak above 0.001 times 1000 exceeds 1, so the limit must act.
  EXPECT_NEAR(peakAt(1000), 1, 1e-4);
}

TEST_F(Mixer, StreamsEachFormatToItsEndOrRoundAgain) {
  for (const char* path : {"sound/Pass", "music/home", "cloud/Music/TavikMusic1"}) {
    SCOPED_TRACE(path);
    const auto sound = Load(path);
    const auto once = mixer.Play(sound, 1, false);
    const auto looped = mixer.Play(sound, 1, true);

    PeakOfNext(sound->seconds - 0.2f);
    EXPECT_TRUE(mixer.IsPlaying(once));
    // From 0.2 seconds before the end to 0.2 after it.
    PeakOfNext(0.4f);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_GT(PeakOfNext(2), 0.01f);

    mixer.Stop(looped);
    EXPECT_EQ(PeakOfNext(0.1f), 0);
  }
}

}  // namespace
}  // namespace tavik
