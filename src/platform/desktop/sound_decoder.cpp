/*
 * Decodes sound files held in memory with libsndfile, which reaches the bytes through callbacks on
 * a Cursor. The library keeps the address of `cursor_`, so a decoder must stay where it was built.
 */
#include "platform/desktop/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>

namespace tavik {

SoundDecoder::SoundDecoder(std::string_view bytes) : cursor_{bytes}, file_(nullptr, sf_close) {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* source) -> sf_count_t { return static_cast<Cursor*>(source)->bytes.size(); };
  io.tell = [](void* source) -> sf_count_t { return static_cast<Cursor*>(source)->position; };
  io.seek = [](sf_count_t offset, int whence, void* source) -> sf_count_t {
    Cursor& at = *static_cast<Cursor*>(source);
    if (whence == SEEK_CUR) offset += at.position;
    if (whence == SEEK_END) offset += at.bytes.size();
    // Keeps the position within the bytes, since the copy in `read` throws beyond their end. At
    // the end itself it copies 0.
    at.position = std::clamp<sf_count_t>(offset, 0, at.bytes.size());
    return at.position;
  };
  io.read = [](void* target, sf_count_t wanted, void* source) -> sf_count_t {
    Cursor& at = *static_cast<Cursor*>(source);
    const std::size_t count = at.bytes.copy(static_cast<char*>(target), wanted, at.position);
    at.position += count;
    return count;
  };

  SF_INFO info{};
  file_.reset(sf_open_virtual(&io, SFM_READ, &info, &cursor_));
  if (!file_) return;
  channels_ = info.channels;
  rate_ = info.samplerate;
  seconds_ = static_cast<float>(info.frames) / static_cast<float>(rate_);
}

// The library counts frames: 2048 samples of stereo are 1024 frames, and the result is turned back
// into samples. Needs an open decoder, as `channels_` is otherwise 0.
std::size_t SoundDecoder::Read(std::span<float> samples) {
  return sf_readf_float(file_.get(), samples.data(), samples.size() / channels_) * channels_;
}

void SoundDecoder::Rewind() {
  sf_seek(file_.get(), 0, SEEK_SET);
}

std::shared_ptr<const Sound> OpenSound(std::string name, std::string bytes) {
  auto sound = std::make_shared<Sound>(Sound{std::move(name), std::move(bytes)});
  // Views the bytes in their final place, after the move.
  const SoundDecoder decoder(sound->bytes);
  if (!decoder.IsOpen() || decoder.Channels() > 2) return nullptr;
  sound->seconds = decoder.Seconds();
  return sound;
}

}  // namespace tavik
