/*
 * Passes numeric messages to the host through a static call on its class, each number being a
 * message code plus an optional offset.
 */
#include "services/host/system_porting.h"

#include <spdlog/spdlog.h>

#include "platform/services/services.h"

namespace tavik {

void SystemPorting::SendMesseageToAndroid(int msg) {
  CurrentServices().host->CallStatic(androidPkg, "saveParam", {{"code", std::int64_t{msg}}});
}

void SystemPorting::OpenMore() {
  Send(HostMessageCode::OpenMore);
  onOpenMore.Emit();
}

void SystemPorting::OpenFullScreenAd() {
  spdlog::info("FullAd");
}

void SystemPorting::SendQuietly(HostMessageCode code, int offset) {
  try {
    // Winning stage 12 sends 30012. A failed send is only logged, so play continues without the
    // host.
    Send(code, offset);
  } catch (const std::exception& error) {
    spdlog::debug("The host took no message: {}", error.what());
  }
}

}  // namespace tavik
