#pragma once

#include <memory>

#include "platform/sound_device.h"

namespace tavik {

/// The default sound output. Nothing, after a line in the log, when there is none.
std::unique_ptr<SoundDevice> OpenDesktopSound();

}  // namespace tavik
