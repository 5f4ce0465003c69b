/*
 * Sends one timed web request at start and keeps in InternetConnected whether it succeeded, which
 * the rectangle banner reads before it hides the bottom banner.
 */
#include "services/ads/internet_tracking.h"

#include "core/utility/service_utility.h"
#include "engine/assets/http.h"
#include "engine/assets/settings.h"
#include "engine/scene/node.h"

namespace tavik {
namespace {

constexpr float kProbeTimeout = 5;

}  // namespace

void InternetTracking::OnCreate() {
  if (Instance) {
    node().Destroy();
  } else {
    Instance = this;
  }
}

void InternetTracking::Start() {
  // The identity check keeps a duplicate from probing.
  if (Instance.Get() == this && ServiceUtility::InternetAvailable()) StartRoutine(Probe());
}

Routine InternetTracking::Probe() {
  const HttpRequest request = Http::Get(Settings::Address("ads.probeAddress"), {.timeout = kProbeTimeout});
  while (!request.IsDone()) co_await NextFrame();
  InternetConnected = request.Ok();
}

}  // namespace tavik
