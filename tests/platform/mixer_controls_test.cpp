// A voice's gain and its looping can change while it plays.

#include <algorithm>

#include "engine/assets/resources.h"
#include "platform/desktop/sound_mixer.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

class MixerControls : public EngineTest {
 protected:
  using Block = std::vector<float>;

  static Block NewBlock() { return Block(SoundMixer::kRate / 50 * SoundMixer::kChannels); }

  static Block Next(SoundMixer& mixer) {
    Block block = NewBlock();
    mixer.Mix(block);
    return block;
  }

  float PeakOfNext(float seconds) {
    float peak = 0;
    for (int left = static_cast<int>(seconds * 50); left > 0; --left) {
      for (const float sample : Next(mixer)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  std::shared_ptr<const Sound> tune = OpenSound("sound/Pass", Resources::LoadText("sound/Pass"));
  SoundMixer mixer;
};

// The same voice in a second mixer, left alone, is what the first is measured against.
TEST_F(MixerControls, AGainSetUnderWayScalesWhatFollows) {
  SoundMixer reference;
  const auto voice = mixer.Play(tune, 1, true);
  reference.Play(tune, 1, true);
  Next(mixer);
  Next(reference);

  for (const float gain : {0.25f, 0.0f, 0.5f}) {
    mixer.SetGain(voice, gain);
    Next(mixer);  // the change glides in over one block
    Next(reference);
    float heard = 0;
    float worst = 0;
    for (int block = 0; block < 10; ++block) {
      const Block changed = Next(mixer);
      const Block plain = Next(reference);
      for (std::size_t i = 0; i < plain.size(); ++i) {
        heard = std::max(heard, std::abs(plain[i]));
        worst = std::max(worst, std::abs(changed[i] - gain * plain[i]));
      }
    }
    ASSERT_GT(heard, 0.001f);
    EXPECT_LT(worst, 1e-4f) << gain;
  }
  EXPECT_TRUE(mixer.IsPlaying(voice));

  mixer.SetGain(voice + 1, 1);  // no such voice: nothing happens
  mixer.SetLoop(voice + 1, true);
  EXPECT_FALSE(mixer.IsPlaying(voice + 1));
}

TEST_F(MixerControls, ALoopLetGoEndsAtTheEndOfItsRound) {
  const auto voice = mixer.Play(tune, 1, true);
  PeakOfNext(tune->seconds * 1.5f);
  EXPECT_TRUE(mixer.IsPlaying(voice));

  mixer.SetLoop(voice, false);
  PeakOfNext(tune->seconds * 0.5f + 0.2f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

}  // namespace
}  // namespace tavik
