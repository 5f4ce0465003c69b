/*
 * Records what the real mixer would put out, while the silent device goes on keeping time. Each
 * change to a voice goes to SilentSound, which decides when voices end, and during a recording
 * also to a SoundMixer. Samples are mixed late: CatchUp fills in the time up to now, so it must
 * run before a change reaches the mixer, or the change would be heard too early.
 */
#include "platform/simulated/recording_sound.h"

#include <sndfile.h>

#include <cmath>

namespace tavik {

double Recording::Seconds() const {
  return static_cast<double>(samples.size()) / (SoundMixer::kRate * SoundMixer::kChannels);
}

bool Recording::Save(const std::filesystem::path& path) const {
  SF_INFO format{.samplerate = SoundMixer::kRate,
                 .channels = SoundMixer::kChannels,
                 .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  if (!file) return false;
  const auto count = static_cast<sf_count_t>(samples.size());
  // sf_write_float counts single samples, not frames, so the whole size is passed. The file is
  // closed even after a short write, and a failed close also gives false.
  const bool written = sf_write_float(file, samples.data(), count) == count;
  return sf_close(file) == 0 && written;
}

SoundDevice::Voice RecordingSound::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
  CatchUp();
  Forget();
  const Voice voice = SilentSound::Play(sound, gain, loop);
  // Kept even when nothing records, so that StartRecording can add this voice later. The mixer's
  // own number for it goes into `mixed`.
  Known& known = known_[voice] = {sound, gain, loop};
  if (mixer_) {
    known.mixed = mixer_->Play(sound, gain, loop);
    recording_.starts.push_back({sound, gain, clock_.Uptime() - startedAt_});
  }
  return voice;
}

void RecordingSound::SetGain(Voice voice, float gain) {
  CatchUp();
  SilentSound::SetGain(voice, gain);
  if (const auto found = known_.find(voice); found != known_.end()) {
    found->second.gain = gain;
    if (mixer_) mixer_->SetGain(found->second.mixed, gain);
  }
}

void RecordingSound::SetLoop(Voice voice, bool loop) {
  CatchUp();
  SilentSound::SetLoop(voice, loop);
  if (const auto found = known_.find(voice); found != known_.end()) {
    found->second.loop = loop;
    if (mixer_) mixer_->SetLoop(found->second.mixed, loop);
  }
}

void RecordingSound::Stop(Voice voice) {
  CatchUp();
  SilentSound::Stop(voice);
  if (const auto found = known_.find(voice); found != known_.end()) {
    if (mixer_) mixer_->Stop(found->second.mixed);
    known_.erase(found);
  }
}

void RecordingSound::SetPaused(bool paused) {
  CatchUp();
  SilentSound::SetPaused(paused);
  paused_ = paused;
  if (mixer_) mixer_->SetPaused(paused);
}

void RecordingSound::StartRecording() {
  Forget();
  mixer_ = std::make_unique<SoundMixer>();
  mixer_->SetPaused(paused_);
  recording_ = {};
  startedAt_ = clock_.Uptime();
  for (auto& [voice, known] : known_) {
    known.mixed = mixer_->Play(known.sound, known.gain, known.loop);
    recording_.starts.push_back({known.sound, known.gain, 0});
  }
}

Recording RecordingSound::StopRecording() {
  // Must come before the mixer goes, since CatchUp does nothing without one.
  CatchUp();
  mixer_.reset();
  return std::move(recording_);
}

void RecordingSound::CatchUp() {
  if (!mixer_) return;
  // Counted from the start of the recording, not from the last call, so that rounding errors don't
  // add up.
  const auto frames =
      static_cast<std::size_t>(std::llround((clock_.Uptime() - startedAt_) * SoundMixer::kRate));
  const std::size_t wanted = frames * SoundMixer::kChannels;
  if (wanted <= recording_.samples.size()) return;

  const std::size_t from = recording_.samples.size();
  recording_.samples.resize(wanted);
  mixer_->Mix(std::span(recording_.samples).subspan(from));
}

void RecordingSound::Forget() {
  std::erase_if(known_, [this](const auto& entry) { return !SilentSound::IsPlaying(entry.first); });
}

}  // namespace tavik
