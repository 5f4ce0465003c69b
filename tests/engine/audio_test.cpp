/*
 * Plays clips through an audio source against the simulated clock and sound device of the fixture.
 * What is heard is read back from the platform's list of playing sounds, so no real output is
 * needed.
 */
#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using Audio = EngineTest;

TEST_F(Audio, AClipLastsItsLengthUnlessItLoopsOrTheGameIsPaused) {
  auto& source = NewNode().Add<AudioSource>();
  source.SetClip(AudioClip::Load("sound/Pass"));
  const float length = source.Clip().Length();

  source.Play();
  // Twice the clip's length passes while paused and must not count towards its end.
  Pause();
  Wait(length * 2);
  Resume();
  // The two waits bracket the end: 0.1 s before it the clip still plays, 0.1 s after it does not.
  Wait(length - 0.1);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  Wait(length * 3);
  EXPECT_TRUE(source.IsPlaying());
  source.node().Destroy();
  RunFrames(1);
  EXPECT_TRUE(platform.sound.NowPlaying().empty());
}

TEST_F(Audio, VolumeAndMuteReachOneShotsUnderWay) {
  auto& source = NewNode().Add<AudioSource>();
  // A one-shot's own scale multiplies the source's volume: 10 * 0.5 = 5, applied while it already
  // plays.
  source.PlayOneShot(AudioClip::Load("sound/Knife"), 10);
  source.SetVolume(0.5f);
  EXPECT_EQ(platform.sound.NowPlaying().at(0).gain, 5);
  source.SetMute(true);
  EXPECT_EQ(platform.sound.NowPlaying().at(0).gain, 0);
}

TEST_F(Audio, ClipsComeFromResourcesOrFilesAndNotFromJunk) {
  EXPECT_EQ(AudioClip::Load("music/home"), AudioClip::Load("Music/Home.ogg"));

  Files::Write("song.mp3", Resources::LoadText("cloud/Music/TavikMusic1"));
  EXPECT_GT(AudioClip::FromFile("song.mp3").Length(), 10);

  EXPECT_FALSE(AudioClip::FromBytes("page", "<html>Not found</html>"));
  EXPECT_FALSE(AudioClip::FromBytes("empty", ""));
  EXPECT_FALSE(AudioClip::TryLoad("sound/Nothing"));
}

}  // namespace
}  // namespace tavik
