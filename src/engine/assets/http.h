#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace tavik {

/// A GET under way. Copies share the answer, and it is safe to drop them all before it comes.
///
///   HttpRequest request = Http::Get(url, {.timeout = 5});
///   co_await Until([&] { return request.IsDone(); });
///   if (request.Ok()) Show(request.Body());
class HttpRequest {
 public:
  bool IsDone() const { return response_->has_value(); }
  bool Ok() const { return IsDone() && Response().Ok(); }

  /// Empty, or 0, until the request is done.
  const std::string& Body() const { return Response().body; }
  const std::string& Error() const { return Response().error; }
  int Status() const { return Response().status; }

 private:
  friend class Http;

  const HttpResponse& Response() const;

  std::shared_ptr<std::optional<HttpResponse>> response_ = std::make_shared<std::optional<HttpResponse>>();
};

class Http {
 public:
  /// The answer comes in a later frame, also when the address is empty or bad.
  static HttpRequest Get(const std::string& url, const HttpOptions& options = {});

  /// Percent-encodes a value for a query.
  static std::string Escape(std::string_view text);
  /// The same for a path, whose slashes stay.
  static std::string EscapePath(std::string_view path);
  static std::string FileUrl(const std::filesystem::path& file);
};

}  // namespace tavik
