#pragma once

#include <memory>
#include <span>

#include "platform/sound_device.h"

struct sf_private_tag;

namespace tavik {

/// Reads the samples of a sound file that lies in memory. The bytes must outlive it.
class SoundDecoder {
 public:
  explicit SoundDecoder(std::string_view bytes);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  float Seconds() const { return seconds_; }

  /// Fills `samples` with interleaved frames, and answers how many samples there were: 0 at the end.
  std::size_t Read(std::span<float> samples);
  void Rewind();

 private:
  struct Cursor {
    std::string_view bytes;
    std::size_t position = 0;
  };

  Cursor cursor_;
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  int channels_ = 0;
  int rate_ = 0;
  float seconds_ = 0;
};

}  // namespace tavik
