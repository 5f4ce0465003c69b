/*
 * Describes local notifications and the interface that schedules them. Send takes the channel's id
 * apart from the notification, so one notification can go out on any channel.
 */
#pragma once

#include <string>

namespace tavik {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool highImportance = false;
  bool bypassesDoNotDisturb = false;
  bool showsBadge = false;
  bool lights = false;
  bool vibration = false;
};

struct Notification {
  std::string title;
  std::string text;
  std::string fireTime;   ///< Local time, as "2026-01-06T08:00:00".
  // A daily reminder has 86400 here and its first showing in fireTime.
  int repeatSeconds = 0;  ///< 0 for once.
  std::string largeIcon;
};

// RequestPending lies between asking and the user's answer, so it must not be read as a refusal.
enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied };

/// Local notifications. The schedule outlasts the program.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual NotificationPermission Permission() const = 0;
  virtual void RequestPermission() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace tavik
