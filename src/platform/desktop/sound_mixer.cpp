#include "platform/desktop/sound_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/desktop/sound_decoder.h"

namespace tavik {
namespace {

constexpr float kLimiterRecovery = 2.0f / (SoundMixer::kRate * SoundMixer::kChannels);  // For each sample.

}  // namespace

// One voice: decodes a sound and converts it to the mixer's rate and channels.
class SoundMixer::Stream {
 public:
  Stream(std::shared_ptr<const Sound> source, float gain, bool loop)
      : gain(gain), loop(loop), sound(std::move(source)), decoder(sound->bytes), heardGain(gain) {
    if (!decoder.IsOpen()) return;
    converter.reset(
        SDL_NewAudioStream(AUDIO_F32SYS, decoder.Channels(), decoder.Rate(), AUDIO_F32SYS, kChannels, kRate));
  }

  // False once the sound has ended.
  bool AddTo(std::span<float> output, std::span<float> scratch) {
    if (!converter) return false;
    const int wanted = static_cast<int>(output.size_bytes());
    while (!ended && SDL_AudioStreamAvailable(converter.get()) < wanted) Decode();
    const int got = std::max(0, SDL_AudioStreamGet(converter.get(), scratch.data(), wanted));

    // A change of gain is spread over the block, so that it does not click.
    const float step = (gain - heardGain) / static_cast<float>(output.size());
    for (std::size_t i = 0; i < got / sizeof(float); ++i) {
      output[i] += scratch[i] * (heardGain + step * static_cast<float>(i));
    }
    heardGain = gain;
    return got == wanted;
  }

  float gain;
  bool loop;

 private:
  void Decode() {
    std::array<float, 2048> block;
    std::size_t count = decoder.Read(block);
    if (count == 0 && loop) {
      decoder.Rewind();
      count = decoder.Read(block);
    }
    const int bytes = static_cast<int>(count * sizeof(float));
    ended = count == 0 || SDL_AudioStreamPut(converter.get(), block.data(), bytes) != 0;
    if (ended) SDL_AudioStreamFlush(converter.get());
  }

  std::shared_ptr<const Sound> sound;
  SoundDecoder decoder;
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter{nullptr, SDL_FreeAudioStream};
  float heardGain;
  bool ended = false;
};

SoundMixer::SoundMixer() = default;
SoundMixer::~SoundMixer() = default;

SoundDevice::Voice SoundMixer::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
  auto stream = std::make_unique<Stream>(std::move(sound), gain, loop);
  const std::scoped_lock lock(mutex);
  streams.emplace(++lastVoice, std::move(stream));
  return lastVoice;
}

void SoundMixer::SetGain(Voice voice, float gain) {
  const std::scoped_lock lock(mutex);
  if (const auto found = streams.find(voice); found != streams.end()) found->second->gain = gain;
}

void SoundMixer::SetLoop(Voice voice, bool loop) {
  const std::scoped_lock lock(mutex);
  if (const auto found = streams.find(voice); found != streams.end()) found->second->loop = loop;
}

void SoundMixer::Stop(Voice voice) {
  const std::scoped_lock lock(mutex);
  streams.erase(voice);
}

bool SoundMixer::IsPlaying(Voice voice) const {
  const std::scoped_lock lock(mutex);
  return streams.contains(voice);
}

void SoundMixer::SetPaused(bool value) {
  const std::scoped_lock lock(mutex);
  paused = value;
}

void SoundMixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  if (paused) return;

  scratch.resize(output.size());
  std::erase_if(streams, [&](const auto& entry) { return !entry.second->AddTo(output, scratch); });

  // Turns a sum that is too loud down, rather than cutting its peaks off.
  for (float& sample : output) {
    limiter = std::min(limiter + kLimiterRecovery, 1 / std::max(1.0f, std::abs(sample)));
    sample *= limiter;
  }
}

}  // namespace tavik
