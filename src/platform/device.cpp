/*
 * Holds the checks that an address must pass before a back end's Launch gets it.
 */
#include "platform/device.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace tavik {

std::string Device::AppVersion() {
  return TAVIK_VERSION;
}

bool Device::OpenLink(std::string_view url) {
  const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  // Unsigned, since a signed char would make the bytes of non-ASCII text negative and so less than
  // a space.
  const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
  if (!known || !printable) {
    spdlog::warn("Not a link that can be opened: \"{}\"", url);
    return false;
  }
  return Launch(std::string(url));
}

}  // namespace tavik
