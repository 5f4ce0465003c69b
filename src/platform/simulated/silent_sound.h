#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/clock.h"
#include "platform/sound_device.h"

namespace tavik {

/// Makes no sound, but its voices last as long as real ones, and it remembers what was played.
class SilentSound : public SoundDevice {
 public:
  struct Playing {
    std::string name;
    float gain = 1;
    bool loop = false;
  };

  explicit SilentSound(const Clock& clock) : clock_(clock) {}

  Voice Play(std::shared_ptr<const Sound> sound, float gain, bool loop) override;
  void SetGain(Voice voice, float gain) override;
  void SetLoop(Voice voice, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  bool IsPlaying(Voice voice) const override;
  void SetPaused(bool paused) override;

  /// What would be heard now, oldest first.
  std::vector<Playing> NowPlaying() const;
  /// The sounds started since the last call, as they were started. Only the latest are kept.
  std::vector<Playing> TakePlayed();

 private:
  struct Entry {
    Playing playing;
    double start = 0;
    double length = 0;
  };

  double Now() const;  // Stands still during a pause.

  const Clock& clock_;
  std::map<Voice, Entry> voices_;
  std::deque<Playing> played_;
  Voice lastVoice_ = 0;
  bool paused_ = false;
  double timeAtSwitch_ = 0;  // `Now` and the uptime when `paused_` was last set.
  double uptimeAtSwitch_ = 0;
};

}  // namespace tavik
