#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tavik {

/// The contents of a WAV, Ogg Vorbis or MP3 file. It is decoded while it plays.
struct Sound {
  std::string name;
  std::string bytes;
  float seconds = 0;
};

/// Nothing when the bytes are not a sound.
std::shared_ptr<const Sound> OpenSound(std::string name, std::string bytes);

/// Plays any number of sounds at once.
class SoundDevice {
 public:
  /// One playing of a sound. 0 is none, and a voice that has ended is ignored.
  using Voice = std::uint64_t;

  virtual ~SoundDevice() = default;

  /// A gain of 1 is the sound as recorded; it may be greater.
  virtual Voice Play(std::shared_ptr<const Sound> sound, float gain, bool loop) = 0;
  virtual void SetGain(Voice voice, float gain) = 0;
  virtual void SetLoop(Voice voice, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  /// Holds every voice where it is, while the application is paused.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace tavik
