#include "platform/desktop/desktop_sound.h"

#include <SDL.h>

#include <spdlog/spdlog.h>

#include "platform/desktop/sound_mixer.h"

namespace tavik {
namespace {

constexpr int kBlockFrames = 1024;

class DesktopSound : public SoundMixer {
 public:
  ~DesktopSound() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    initialized_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialized_) return false;

    const SDL_AudioSpec format{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = kBlockFrames,
                               .callback = Fill,
                               .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void Fill(void* self, Uint8* bytes, int count) {
    static_cast<DesktopSound*>(self)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
  }

  bool initialized_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenDesktopSound() {
  auto sound = std::make_unique<DesktopSound>();
  if (sound->Open()) return sound;
  spdlog::warn("No sound device, so the game is silent: {}", SDL_GetError());
  return nullptr;
}

}  // namespace tavik
