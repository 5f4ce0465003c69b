#pragma once

#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_consent.h"
#include "platform/sandbox/sandbox_host.h"
#include "platform/sandbox/sandbox_notifications.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "platform/sandbox/sandbox_reporting.h"
#include "platform/sandbox/sandbox_store.h"

namespace tavik {

/// Local stand-ins for all the outside services. They are the `CurrentServices` for as long as this exists.
class Sandbox : public SandboxContext {
 public:
  SandboxMediation mediation{*this};
  SandboxAdNetwork adNetwork{*this};
  SandboxConsent consent{*this};
  SandboxStore store{*this};
  SandboxReporting reporting{*this};
  SandboxNotifications notifications{*this};
  SandboxHost host{*this};
  SandboxRemoteConfig remoteConfig{*this};

  explicit Sandbox(FileSystem& files);
  ~Sandbox();

  static Sandbox& Get();
};

}  // namespace tavik
