#pragma once

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/notifications.h"

namespace tavik {

/// Keeps the schedule in the data folder, a line for each notification, and shows nothing.
class SandboxNotifications : public Notifications {
 public:
  explicit SandboxNotifications(SandboxContext& context) : context_(context) {}

  NotificationPermission Permission() const override { return permission_; }
  void RequestPermission() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllDisplayed() override;
  void CancelAllScheduled() override;
  void Send(const Notification& notification, const std::string& channelId) override;

 private:
  SandboxContext& context_;
  NotificationPermission permission_ = NotificationPermission::NotRequested;
};

}  // namespace tavik
