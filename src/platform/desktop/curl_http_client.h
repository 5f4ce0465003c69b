#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "platform/http_client.h"

namespace tavik {

/// Runs each transfer on a thread of its own.
class CurlHttpClient : public HttpClient {
 public:
  /// Abandons the transfers under way, without answering them.
  ~CurlHttpClient() override;

  void Get(const std::string& url, const HttpOptions& options, Callback done) override;
  void Poll() override;

 protected:
  /// Blocks until the next `Poll` would answer every request.
  void WaitForAll() const;
  /// Answers a request with an error, without starting it.
  void Refuse(std::string error, Callback done);

 private:
  struct Transfer {
    std::future<HttpResponse> response;
    Callback done;
  };

  std::atomic<bool> closing_ = false;
  std::vector<Transfer> transfers_;
};

}  // namespace tavik
