/*
 * Plays the mixer's output through SDL's default audio device. `OpenDesktopSound` creates the
 * device object and opens it; from then on SDL calls `Fill` on its own audio thread, which has
 * `Mix` write the samples straight into SDL's buffer. If any step of opening fails, the caller
 * gets null and the destructor undoes the steps that succeeded.
 */
#include "platform/desktop/desktop_sound.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <spdlog/spdlog.h>

#include <array>
#include <cstdarg>

#include "platform/desktop/sound_mixer.h"

namespace tavik {
namespace {

constexpr int kBlockFrames = 1024;

// ALSA writes each of its failures to the terminal, eight lines of them when there is no sound card. They go
// to the debug log instead; the game says in one line what their outcome is.
void KeepInTheDebugLog(const char* file, int line, const char* function, int error, const char* format, ...) {
  std::array<char, 512> message{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message.data(), message.size(), format, arguments);
  va_end(arguments);
  spdlog::debug("ALSA {}:{} ({}): {}{}{}", file, line, function, message.data(), error != 0 ? ": " : "",
                error != 0 ? snd_strerror(error) : "");
}

class DesktopSound : public SoundMixer {
 public:
  ~DesktopSound() override {
    // Closing the device ends the callbacks, so it must happen here, while the mixer base that
    // `Fill` uses still exists. Id 0 means that no device was opened.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    // Set before SDL starts its audio, which can already make ALSA report failures.
    snd_lib_error_set_handler(KeepInTheDebugLog);
    initialized_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialized_) return false;

    const SDL_AudioSpec format{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = kBlockFrames,
                               .callback = Fill,
                               .userdata = this};
    // No format changes are allowed, so SDL converts for the hardware and the mixer can rely on
    // its own rate, channels and float samples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return false;
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void Fill(void* self, Uint8* bytes, int count) {
    // SDL counts bytes and the mixer floats: 4096 bytes are 1024 samples over all channels.
    static_cast<DesktopSound*>(self)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
  }

  bool initialized_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenDesktopSound() {
  auto sound = std::make_unique<DesktopSound>();
  if (sound->Open()) return sound;
  // Read while `sound` still exists, before its destructor makes further SDL calls.
  spdlog::debug("The sound library's reason: {}", SDL_GetError());
  spdlog::warn("No sound device, so the game is silent");
  return nullptr;
}

}  // namespace tavik
