#pragma once

#include "platform/desktop/curl_http_client.h"
#include "platform/device.h"

namespace tavik {

/// Makes real requests, but answers each in the very next frame, so that a run can be repeated. Only files
/// can be fetched while the device has no network.
class SimulatedHttpClient : public CurlHttpClient {
 public:
  explicit SimulatedHttpClient(const Device& device) : device_(device) {}

  void Get(const std::string& url, const HttpOptions& options, Callback done) override {
    if (device_.IsNetworkReachable() || url.starts_with("file://")) {
      CurlHttpClient::Get(url, options, std::move(done));
    } else {
      Refuse("no network", std::move(done));
    }
  }

  void Poll() override {
    WaitForAll();
    CurlHttpClient::Poll();
  }

 private:
  const Device& device_;
};

}  // namespace tavik
