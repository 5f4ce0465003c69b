#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/sound_mixer.h"
#include "platform/simulated/silent_sound.h"

namespace tavik {

/// What a speaker would have played: interleaved stereo at the mixer's rate, each sample from -1 to 1.
struct Recording {
  struct Start {
    std::shared_ptr<const Sound> sound;
    float gain = 1;
    double at = 0;  // Seconds from the start of the recording.
  };

  std::vector<float> samples;
  std::vector<Start> starts;

  double Seconds() const;
  /// A 32-bit float WAV file. False when it can't be written.
  bool Save(const std::filesystem::path& path) const;
};

/// A silent sound device that can also record, on simulated time, what the real mixer would put out.
class RecordingSound : public SilentSound {
 public:
  explicit RecordingSound(const Clock& clock) : SilentSound(clock), clock_(clock) {}

  Voice Play(std::shared_ptr<const Sound> sound, float gain, bool loop) override;
  void SetGain(Voice voice, float gain) override;
  void SetLoop(Voice voice, bool loop) override;
  void Stop(Voice voice) override;
  void SetPaused(bool paused) override;

  /// Voices that are playing already join the recording from their beginning.
  void StartRecording();
  bool IsRecording() const { return mixer_ != nullptr; }
  /// What was heard since `StartRecording`, up to now.
  Recording StopRecording();

 private:
  struct Known {
    std::shared_ptr<const Sound> sound;
    float gain = 1;
    bool loop = false;
    Voice mixed = 0;
  };

  void CatchUp();  // Mixes up to the clock's present.
  void Forget();   // Drops the voices that have ended.

  const Clock& clock_;
  std::map<Voice, Known> known_;
  std::unique_ptr<SoundMixer> mixer_;
  Recording recording_;
  double startedAt_ = 0;
  bool paused_ = false;
};

}  // namespace tavik
