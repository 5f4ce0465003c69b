/*
 * Keeps voices and their end times by a clock that stands still during a pause. Nothing signals
 * the end of a voice: IsPlaying works it out from start and length, and Play clears out the ended
 * entries.
 */
#include "platform/simulated/silent_sound.h"

#include <cmath>

namespace tavik {
namespace {

constexpr std::size_t kRemembered = 1000;

}  // namespace

SoundDevice::Voice SilentSound::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
  std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
  if (played_.size() == kRemembered) played_.pop_front();

  played_.push_back({sound->name, gain, loop});
  voices_[++lastVoice_] = {played_.back(), Now(), sound->seconds};
  return lastVoice_;
}

void SilentSound::SetGain(Voice voice, float gain) {
  // The check also keeps operator[] from adding an entry for an unknown voice.
  if (IsPlaying(voice)) voices_[voice].playing.gain = gain;
}

void SilentSound::SetLoop(Voice voice, bool loop) {
  if (!IsPlaying(voice)) return;
  Entry& entry = voices_[voice];
  entry.playing.loop = loop;
  // Keeps the place within the sound. With length 2, start 0 and now 5, start becomes 4, so a loop
  // switched off ends at 6.
  if (entry.length > 0) entry.start = Now() - std::fmod(Now() - entry.start, entry.length);
}

bool SilentSound::IsPlaying(Voice voice) const {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return false;
  const Entry& entry = found->second;
  return entry.playing.loop || Now() < entry.start + entry.length;
}

void SilentSound::SetPaused(bool paused) {
  // Read before `paused_` changes, as Now depends on it.
  timeAtSwitch_ = Now();
  uptimeAtSwitch_ = clock_.Uptime();
  paused_ = paused;
}

std::vector<SilentSound::Playing> SilentSound::NowPlaying() const {
  std::vector<Playing> playing;
  for (const auto& [voice, entry] : voices_) {
    if (IsPlaying(voice)) playing.push_back(entry.playing);
  }
  return playing;
}

std::vector<SilentSound::Playing> SilentSound::TakePlayed() {
  std::vector<Playing> taken(played_.begin(), played_.end());
  played_.clear();
  return taken;
}

double SilentSound::Now() const {
  return paused_ ? timeAtSwitch_ : timeAtSwitch_ + clock_.Uptime() - uptimeAtSwitch_;
}

}  // namespace tavik
