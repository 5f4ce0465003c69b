#include "platform/simulated/silent_sound.h"

#include <cmath>

namespace tavik {
namespace {

constexpr std::size_t kRemembered = 1000;

}  // namespace

SoundDevice::Voice SilentSound::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
  std::erase_if(voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
  if (played.size() == kRemembered) played.pop_front();

  played.push_back({sound->name, gain, loop});
  voices[++lastVoice] = {played.back(), Now(), sound->seconds};
  return lastVoice;
}

void SilentSound::SetGain(Voice voice, float gain) {
  if (IsPlaying(voice)) voices[voice].playing.gain = gain;
}

void SilentSound::SetLoop(Voice voice, bool loop) {
  if (!IsPlaying(voice)) return;
  Entry& entry = voices[voice];
  entry.playing.loop = loop;
  if (entry.length > 0) entry.start = Now() - std::fmod(Now() - entry.start, entry.length);
}

bool SilentSound::IsPlaying(Voice voice) const {
  const auto found = voices.find(voice);
  if (found == voices.end()) return false;
  const Entry& entry = found->second;
  return entry.playing.loop || Now() < entry.start + entry.length;
}

void SilentSound::SetPaused(bool value) {
  timeAtSwitch = Now();
  uptimeAtSwitch = clock.Uptime();
  paused = value;
}

std::vector<SilentSound::Playing> SilentSound::NowPlaying() const {
  std::vector<Playing> playing;
  for (const auto& [voice, entry] : voices) {
    if (IsPlaying(voice)) playing.push_back(entry.playing);
  }
  return playing;
}

std::vector<SilentSound::Playing> SilentSound::TakePlayed() {
  std::vector<Playing> taken(played.begin(), played.end());
  played.clear();
  return taken;
}

double SilentSound::Now() const {
  return paused ? timeAtSwitch : timeAtSwitch + clock.Uptime() - uptimeAtSwitch;
}

}  // namespace tavik
