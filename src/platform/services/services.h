#pragma once

#include "platform/services/ads.h"
#include "platform/services/host.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_config.h"
#include "platform/services/reporting.h"
#include "platform/services/store.h"

namespace tavik {

/// The outside services in use. Whoever owns them fills this in before the first scene is loaded.
struct Services {
  AdMediation* mediation = nullptr;
  AdNetwork* adNetwork = nullptr;
  Consent* consent = nullptr;
  Store* store = nullptr;
  EventAnalytics* analytics = nullptr;
  StepAnalytics* secondAnalytics = nullptr;
  SocialEvents* social = nullptr;
  Attribution* attribution = nullptr;
  CrashReporter* crashReporter = nullptr;
  Notifications* notifications = nullptr;
  Host* host = nullptr;
  RemoteConfigService* remoteConfig = nullptr;
};

inline Services& CurrentServices() {
  static Services services;
  return services;
}

}  // namespace tavik
