#pragma once

#include "platform/device.h"

namespace tavik {

class DesktopDevice : public Device {
 public:
  DesktopDevice();

  std::string SystemLanguage() const override { return language; }
  Region SystemRegion() const override { return region; }
  bool IsNetworkReachable() const override;

 private:
  bool Launch(const std::string& url) override;

  std::string language;
  Region region;
};

}  // namespace tavik
