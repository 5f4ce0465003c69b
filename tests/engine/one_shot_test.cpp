// A source that only plays one-shots counts as playing while one of them sounds.

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using OneShots = EngineTest;

TEST_F(OneShots, KeepTheirSourcePlayingUntilTheLastEnds) {
  auto& source = NewNode().Add<AudioSource>();
  const AudioClip knife = AudioClip::Load("sound/Knife");
  const float length = knife.Length();
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(knife);
  Wait(length / 2);
  source.PlayOneShot(knife);  // a second, half a clip later
  Wait(length / 2 + 0.05);
  EXPECT_TRUE(source.IsPlaying());
  Wait(length / 2);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace tavik
