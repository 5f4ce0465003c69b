#pragma once

#include "core/utility/singleton.h"
#include "engine/base/date_time.h"
#include "platform/services/notifications.h"

namespace tavik {

/// Schedules the reminders that call the player back.
class GameNotificationManager : public SingletonComponent<GameNotificationManager> {
 public:
  /// Replaces the whole schedule with the three daily reminders and the one a week from now.
  void Initialize();

  void SendNotification_8h();
  void SendNotification_20h();
  void SendNotification_9h_to_20h();
  void SendNotification_Rentention_3_7_Day();

  void Start() override;

  /// A pause during unlimited lives schedules a reminder for five minutes before their end.
  void OnApplicationPause(bool paused) override;

 private:
  Routine RequestPermission();
  void SendDaily(const std::string& titleKey, const std::string& textKey, double hour);
  void SendOnce(const std::string& textKey, DateTime fireTime);

  NotificationChannel channel;
};

}  // namespace tavik
