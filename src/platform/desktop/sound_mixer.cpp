/*
 * Mixes any number of voices into blocks of interleaved float samples. Each voice is a Stream that
 * decodes and converts its sound as Mix asks for it, and is dropped once it runs dry. The lock
 * lets Mix run on another thread than the calls that control the voices. Those find a voice by its
 * number, so a call for one that has ended does nothing.
 */
#include "platform/desktop/sound_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/desktop/sound_decoder.h"

namespace tavik {
namespace {

// Adds up to 2 in a second, so the limiter climbs from 0.5 back to 1 in a quarter of a second.
constexpr float kLimiterRecovery = 2.0f / (SoundMixer::kRate * SoundMixer::kChannels);  // For each sample.

}  // namespace

// One voice: decodes a sound and converts it to the mixer's rate and channels.
class SoundMixer::Stream {
 public:
  // A sound that cannot be decoded leaves the converter null, and the next unpaused Mix removes
  // the voice.
  Stream(std::shared_ptr<const Sound> source, float gain, bool loop)
      : gain(gain), loop(loop), sound_(std::move(source)), decoder_(sound_->bytes), heardGain_(gain) {
    if (!decoder_.IsOpen()) return;
    converter_.reset(SDL_NewAudioStream(AUDIO_F32SYS, decoder_.Channels(), decoder_.Rate(), AUDIO_F32SYS,
                                        kChannels, kRate));
  }

  // False once the sound has ended.
  bool AddTo(std::span<float> output, std::span<float> scratch) {
    if (!converter_) return false;
    const int wanted = static_cast<int>(output.size_bytes());
    while (!ended_ && SDL_AudioStreamAvailable(converter_.get()) < wanted) Decode();
    // SDL answers -1 on an error, which counts here as no samples and so ends the voice.
    const int got = std::max(0, SDL_AudioStreamGet(converter_.get(), scratch.data(), wanted));

    // A change of gain is spread over the block, so that it does not click.
    const float step = (gain - heardGain_) / static_cast<float>(output.size());
    // From gain 1 to 0 over 1000 samples the step is -0.001, and sample 500 is scaled by 0.5.
    for (std::size_t i = 0; i < got / sizeof(float); ++i) {
      output[i] += scratch[i] * (heardGain_ + step * static_cast<float>(i));
    }
    heardGain_ = gain;
    // Decoding stops early only at the end of the sound, so a short block is the last one.
    return got == wanted;
  }

  float gain;
  bool loop;

 private:
  void Decode() {
    std::array<float, 2048> block;
    std::size_t count = decoder_.Read(block);
    // If nothing comes even after the rewind, the voice ends, so that an empty sound cannot loop
    // forever.
    if (count == 0 && loop) {
      decoder_.Rewind();
      count = decoder_.Read(block);
    }
    const int bytes = static_cast<int>(count * sizeof(float));
    ended_ = count == 0 || SDL_AudioStreamPut(converter_.get(), block.data(), bytes) != 0;
    // Lets out the samples that the converter holds back while it waits for more input.
    if (ended_) SDL_AudioStreamFlush(converter_.get());
  }

  std::shared_ptr<const Sound> sound_;
  SoundDecoder decoder_;
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter_{nullptr, SDL_FreeAudioStream};
  float heardGain_;
  bool ended_ = false;
};

SoundMixer::SoundMixer() = default;
SoundMixer::~SoundMixer() = default;

SoundDevice::Voice SoundMixer::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
  // Built before the lock is taken, so that opening a sound does not hold up Mix.
  auto stream = std::make_unique<Stream>(std::move(sound), gain, loop);
  const std::scoped_lock lock(mutex_);
  streams_.emplace(++lastVoice_, std::move(stream));
  return lastVoice_;
}

void SoundMixer::SetGain(Voice voice, float gain) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = streams_.find(voice); found != streams_.end()) found->second->gain = gain;
}

void SoundMixer::SetLoop(Voice voice, bool loop) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = streams_.find(voice); found != streams_.end()) found->second->loop = loop;
}

void SoundMixer::Stop(Voice voice) {
  const std::scoped_lock lock(mutex_);
  streams_.erase(voice);
}

bool SoundMixer::IsPlaying(Voice voice) const {
  const std::scoped_lock lock(mutex_);
  return streams_.contains(voice);
}

void SoundMixer::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
}

void SoundMixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex_);
  // The block is already silent, and the voices keep their places.
  if (paused_) return;

  scratch_.resize(output.size());
  std::erase_if(streams_, [&](const auto& entry) { return !entry.second->AddTo(output, scratch_); });

  // Turns a sum that is too loud down, rather than cutting its peaks off.
  for (float& sample : output) {
    // Drops at once and recovers slowly: a sample of 2 sets the limiter to at most 0.5 and comes
    // out no louder than 1. The limiter itself cannot exceed 1, so quiet sound is not raised.
    limiter_ = std::min(limiter_ + kLimiterRecovery, 1 / std::max(1.0f, std::abs(sample)));
    sample *= limiter_;
  }
}

}  // namespace tavik
