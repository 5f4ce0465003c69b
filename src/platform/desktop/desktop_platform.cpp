/*
 * Builds the desktop services and publishes them through `CurrentPlatform()`: clock, device, files
 * and HTTP on construction, window and sound in `Open`.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/desktop_window.h"
#include "platform/platform.h"
#include "platform/simulated/silent_sound.h"

namespace tavik {

DesktopPlatform::DesktopPlatform(const FileSystem::Path& dataFolder)
    : files_(DesktopFileSystem::DefaultAssetFolder(), dataFolder) {
  CurrentPlatform() = {.clock = &clock_, .device = &device_, .files = &files_, .http = &http_};
}

DesktopPlatform::~DesktopPlatform() {
  // Runs before the members are destroyed, so the global holds no pointer to one that is gone.
  CurrentPlatform() = {};
}

void DesktopPlatform::Open(const std::string& title, PixelSize size) {
  window_ = OpenDesktopWindow(title, size);
  sound_ = OpenDesktopSound();
  // `SilentSound` is given the clock, which is declared first and therefore destroyed after it.
  if (!sound_) sound_ = std::make_unique<SilentSound>(clock_);

  CurrentPlatform().window = window_.get();
  CurrentPlatform().sound = sound_.get();
}

}  // namespace tavik
