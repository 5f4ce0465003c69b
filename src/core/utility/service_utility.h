#pragma once

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {

struct ServiceUtility {
  /// Whether the device has a network at all. No request is sent.
  static bool InternetAvailable() { return CurrentPlatform().device->IsNetworkReachable(); }
};

}  // namespace tavik
