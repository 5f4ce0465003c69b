#include <gmock/gmock.h>

#include <cmath>

#include "core/audio/sound_name.h"
#include "engine/assets/resources.h"
#include "platform/desktop/sound_decoder.h"
#include "platform/desktop/sound_mixer.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using BakedSounds = EngineTest;

// Every effect, loop and song as the game's own decoder reads it: the mixer's rate, stereo, as long as the
// file says, and nowhere at full scale.
TEST_F(BakedSounds, DecodeAtTheMixersRateToTheirFullLength) {
  int checked = 0;
  for (const std::string_view folder : {"sound", "music", "cloud/Music"}) {
    for (const std::string& path : Resources::List(folder)) {
      const auto sound = OpenSound(path, Resources::LoadText(path));
      ASSERT_TRUE(sound) << path;
      SoundDecoder decoder(sound->bytes);
      EXPECT_EQ(decoder.Rate(), SoundMixer::kRate) << path;
      EXPECT_EQ(decoder.Channels(), SoundMixer::kChannels) << path;

      std::vector<float> block(8192);
      std::size_t samples = 0;
      float peak = 0;
      for (std::size_t count; (count = decoder.Read(block)) > 0;) {
        samples += count;
        for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(block[i]));
      }
      const double seconds = static_cast<double>(samples) / (SoundMixer::kRate * SoundMixer::kChannels);
      EXPECT_NEAR(seconds, sound->seconds, 0.05) << path;
      EXPECT_LT(peak, 0.9f) << path;  // Not clipped: the levels as played are measured by `check`.
      ++checked;
    }
  }
  // The card game's effects, the home's (every clip id but its music), three loops and six songs.
  EXPECT_EQ(checked, kSoundNameCount + 26 + 3 + 6);
}

}  // namespace
}  // namespace tavik
