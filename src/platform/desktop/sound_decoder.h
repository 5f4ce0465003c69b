#pragma once

#include <memory>
#include <span>

#include "platform/sound_device.h"

struct sf_private_tag;

namespace tavik {

// Reads the samples of a sound file that lies in memory. The bytes must outlive it.
class SoundDecoder {
 public:
  explicit SoundDecoder(std::string_view bytes);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  bool IsOpen() const { return file != nullptr; }
  int Channels() const { return channels; }
  int Rate() const { return rate; }
  float Seconds() const { return seconds; }

  // Fills `samples` with interleaved frames, and answers how many samples there were: 0 at the end.
  std::size_t Read(std::span<float> samples);
  void Rewind();

 private:
  struct Cursor {
    std::string_view bytes;
    std::size_t position = 0;
  };

  Cursor cursor;
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
  int channels = 0;
  int rate = 0;
  float seconds = 0;
};

}  // namespace tavik
