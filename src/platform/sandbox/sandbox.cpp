#include "platform/sandbox/sandbox.h"

#include <stdexcept>

#include "platform/services/services.h"

namespace tavik {
namespace {

Sandbox* current = nullptr;

}  // namespace

Sandbox::Sandbox(FileSystem& files) : SandboxContext(files) {
  current = this;
  // The members are already built when this body runs. One reporting object fills five of the
  // roles.
  CurrentServices() = {.mediation = &mediation,
                       .adNetwork = &adNetwork,
                       .consent = &consent,
                       .store = &store,
                       .analytics = &reporting,
                       .secondAnalytics = &reporting,
                       .social = &reporting,
                       .attribution = &reporting,
                       .crashReporter = &reporting,
                       .notifications = &notifications,
                       .host = &host,
                       .remoteConfig = &remoteConfig};
}

Sandbox::~Sandbox() {
  current = nullptr;
  // Cleared here because the members that these pointers name are destroyed right after this body.
  CurrentServices() = {};
}

Sandbox& Sandbox::Get() {
  if (!current) throw std::logic_error("there is no sandbox");
  return *current;
}

}  // namespace tavik
