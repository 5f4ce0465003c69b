#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tavik {

struct HttpOptions {
  float timeout = 30;  // Seconds for the whole transfer.
  std::size_t maxBytes = 32 << 20;
};

struct HttpResponse {
  int status = 0;  // 0 when no server answered, and for a file.
  std::string body;
  std::string error;  // Empty on success. A status of 400 or more is an error too.

  bool Ok() const { return error.empty(); }
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;

  /// Starts fetching an http, https or file address. Any other, the empty one too, is a failed request.
  /// `done` is called once, from a later `Poll`.
  virtual void Get(const std::string& url, const HttpOptions& options, Callback done) = 0;
  /// Delivers the answers that have arrived. The engine calls it at the start of each frame.
  virtual void Poll() = 0;
};

}  // namespace tavik
