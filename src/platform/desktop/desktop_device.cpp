/*
 * Reads the player's language, number format and first weekday from the environment and the C
 * library, and tells whether a network interface is up. Language and region are read once, on
 * construction, so a later change of locale goes unseen. The network answer is cached and renewed
 * as it ages.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

#include <clocale>
#include <cstdlib>
#include <memory>

#include <spdlog/spdlog.h>

namespace tavik {
namespace {

std::string ReadLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;

    const std::string_view locale = value;
    for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO"}) {
      if (locale.starts_with(traditional)) return "zh-Hant";
    }
    // Cuts off territory, encoding, variant and further list entries: "pt_BR.UTF-8" gives "pt" and
    // "de:fr" gives "de". Traditional Chinese is picked out above because this cut would leave a
    // bare "zh".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    return code == "C" || code == "POSIX" ? "en" : std::string(code);
  }
  return "en";
}

// Asks the player's locale without making it the program's, which would change how files are parsed.
Region ReadRegion() {
  Region region;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
  if (!locale) return region;

  // The plain C locale groups nothing, and keeps the defaults.
  if (const std::string group = nl_langinfo_l(THOUSEP, locale); !group.empty()) {
    region.groupSeparator = group.size() == 1 ? group : "\u00a0";  // Not every font has the narrow spaces.
    region.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
  }
  // Turns a day counted from 1 into one counted from 0: 1 becomes 0 and 2 becomes 1.
  region.firstDayOfWeek = (*nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale) + 6) % 7;
  freelocale(locale);
  return region;
}

bool AskIsNetworkReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Only a definite answer counts as being offline.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address, so that is tested before the family is read. Loopback runs
    // even on a machine that is offline, and would make the answer true there.
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING)) continue;
    if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
  }
  return false;
}

}  // namespace

DesktopDevice::DesktopDevice() : language_(ReadLanguage()), region_(ReadRegion()) {}

bool DesktopDevice::IsNetworkReachable() const {
  constexpr std::chrono::seconds kAnswerKept{1};
  const Clock::time_point now = Clock::now();
  // An answer from 10.0 s serves until 11.0 s, when the system is asked again. The first call
  // finds no time stored and asks at once.
  if (!reachableAsked_ || now - *reachableAsked_ >= kAnswerKept) {
    reachableAsked_ = now;
    reachable_ = AskIsNetworkReachable();
  }
  return reachable_;
}

bool DesktopDevice::Launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace tavik
