#pragma once

#include <vector>

#include "platform/device.h"

namespace tavik {

/// A device that is the same on every machine, and opens no link.
class SimulatedDevice : public Device {
 public:
  std::string SystemLanguage() const override { return language; }
  Region SystemRegion() const override { return region; }
  bool IsNetworkReachable() const override { return networkReachable; }

  std::string language = "en";
  Region region;
  bool networkReachable = true;
  std::vector<std::string> openedLinks;

 private:
  bool Launch(const std::string& url) override {
    openedLinks.push_back(url);
    return true;
  }
};

}  // namespace tavik
