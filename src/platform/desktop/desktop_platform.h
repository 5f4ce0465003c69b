#pragma once

#include <memory>

#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/system_clock.h"
#include "platform/sound_device.h"
#include "platform/window.h"

namespace tavik {

/// The current platform for as long as it exists. What fails throws std::runtime_error.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const FileSystem::Path& dataFolder);
  ~DesktopPlatform();

  /// Opens the window and the sound output. Without a sound device the game is silent.
  void Open(const std::string& title, PixelSize size);

 private:
  SystemClock clock_;
  DesktopDevice device_;
  DesktopFileSystem files_;
  CurlHttpClient http_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SoundDevice> sound_;
};

}  // namespace tavik
