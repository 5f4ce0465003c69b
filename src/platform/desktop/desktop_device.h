#pragma once

#include <chrono>
#include <optional>

#include "platform/device.h"

namespace tavik {

class DesktopDevice : public Device {
 public:
  DesktopDevice();

  std::string SystemLanguage() const override { return language_; }
  Region SystemRegion() const override { return region_; }
  /// The answer of the system, asked at most once a second: the services ask in every frame, and the list of
  /// the network's interfaces takes longer to read than a frame's work.
  bool IsNetworkReachable() const override;

 private:
  using Clock = std::chrono::steady_clock;

  bool Launch(const std::string& url) override;

  std::string language_;
  Region region_;
  mutable std::optional<Clock::time_point> reachableAsked_;
  mutable bool reachable_ = true;
};

}  // namespace tavik
