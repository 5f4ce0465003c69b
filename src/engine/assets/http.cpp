/*
 * Starts GET requests through the platform's client and builds escaped addresses. A request and
 * its callback share one slot, which stays empty until the answer is moved in.
 */
#include "engine/assets/http.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace tavik {
namespace {

std::string PercentEncoded(std::string_view text, std::string_view marksKept) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || marksKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Without the cast, a byte above 127 could count as negative; "é" in UTF-8 becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace

const HttpResponse& HttpRequest::Response() const {
  // One shared empty answer, so that Body and Error can return references before the request is
  // done.
  static const HttpResponse pending;
  return IsDone() ? **response_ : pending;
}

HttpRequest Http::Get(const std::string& url, const HttpOptions& options) {
  HttpRequest request;
  // The callback owns the slot too, so it can still write after every HttpRequest is gone.
  CurrentPlatform().http->Get(url, options,
                              [slot = request.response_](HttpResponse answer) { *slot = std::move(answer); });
  return request;
}

std::string Http::Escape(std::string_view text) {
  return PercentEncoded(text, "-._~");
}

std::string Http::EscapePath(std::string_view path) {
  return PercentEncoded(path, "-._~/");
}

std::string Http::FileUrl(const std::filesystem::path& file) {
  return "file://" + EscapePath(std::filesystem::absolute(file).string());
}

}  // namespace tavik
