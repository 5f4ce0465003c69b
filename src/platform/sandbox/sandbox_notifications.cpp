/*
 * Records each notification call, and keeps what was sent in a schedule file that grows by a line
 * with Send and is emptied by CancelAllScheduled. Permission is held in memory only, so each new
 * object starts at NotRequested.
 */
#include "platform/sandbox/sandbox_notifications.h"

namespace tavik {
namespace {

constexpr const char* kService = "notifications";
constexpr const char* kScheduleFile = "notifications.jsonl";

}  // namespace

void SandboxNotifications::RequestPermission() {
  context_.Record(kService, "request_permission");
  // The state stays pending until the deferred call allows it, so the caller sees both steps. No
  // path here leads to Denied.
  permission_ = NotificationPermission::RequestPending;
  context_.Later([this] { permission_ = NotificationPermission::Allowed; });
}

void SandboxNotifications::RegisterChannel(const NotificationChannel& channel) {
  context_.Record(kService, "register_channel", {{"id", channel.id}, {"name", channel.name}});
}

void SandboxNotifications::CancelAllDisplayed() {
  context_.Record(kService, "cancel_displayed");
}

void SandboxNotifications::CancelAllScheduled() {
  context_.Record(kService, "cancel_scheduled");
  context_.WriteFile(kScheduleFile, "");
}

void SandboxNotifications::Send(const Notification& notification, const std::string& channelId) {
  const ServiceReport entry{kService,
                            "send",
                            {{"title", notification.title},
                             {"text", notification.text},
                             {"fire_time", notification.fireTime},
                             {"repeat_seconds", std::int64_t{notification.repeatSeconds}},
                             {"large_icon", notification.largeIcon},
                             {"channel", channelId}}};
  context_.Record(entry.service, entry.name, entry.params);
  // The file is read and written back whole to append one line. Sending the same notification
  // twice leaves two lines.
  context_.WriteFile(kScheduleFile, context_.ReadFile(kScheduleFile) + entry.ToJson() + "\n");
}

}  // namespace tavik
