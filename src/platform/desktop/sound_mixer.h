#pragma once

#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound_device.h"

namespace tavik {

/// Streams every voice into one stereo signal. `Mix` may be called from another thread than the rest.
class SoundMixer : public SoundDevice {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  SoundMixer();
  ~SoundMixer() override;

  Voice Play(std::shared_ptr<const Sound> sound, float gain, bool loop) override;
  void SetGain(Voice voice, float gain) override;
  void SetLoop(Voice voice, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetPaused(bool paused) override;

  /// Writes the next interleaved samples, each from -1 to 1.
  void Mix(std::span<float> output);

 private:
  class Stream;

  mutable std::mutex mutex_;
  std::map<Voice, std::unique_ptr<Stream>> streams_;
  std::vector<float> scratch_;
  Voice lastVoice_ = 0;
  bool paused_ = false;
  float limiter_ = 1;  // Below 1 while the sum is too loud.
};

}  // namespace tavik
