#pragma once

#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/offscreen_window.h"
#include "platform/platform.h"
#include "platform/simulated/recording_sound.h"
#include "platform/simulated/simulated_clock.h"
#include "platform/simulated/simulated_device.h"
#include "platform/simulated/simulated_http_client.h"

namespace tavik {

/// The current platform for as long as it exists: real files, but no display, no speaker and no real time.
struct SimulatedPlatform {
  SimulatedPlatform(const FileSystem::Path& dataFolder, Clock::Instant now, PixelSize size)
      : clock(now), files(DesktopFileSystem::DefaultAssetFolder(), dataFolder), window(size) {
    CurrentPlatform() = {.clock = &clock,
                         .device = &device,
                         .files = &files,
                         .http = &http,
                         .sound = &sound,
                         .window = &window};
  }

  ~SimulatedPlatform() { CurrentPlatform() = {}; }

  SimulatedClock clock;
  SimulatedDevice device;
  DesktopFileSystem files;
  SimulatedHttpClient http{device};
  RecordingSound sound{clock};
  OffscreenWindow window;
};

}  // namespace tavik
