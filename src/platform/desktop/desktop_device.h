#pragma once

#include "platform/device.h"

namespace tavik {

class DesktopDevice : public Device {
 public:
  DesktopDevice();

  std::string SystemLanguage() const override { return language_; }
  Region SystemRegion() const override { return region_; }
  bool IsNetworkReachable() const override;

 private:
  bool Launch(const std::string& url) override;

  std::string language_;
  Region region_;
};

}  // namespace tavik
