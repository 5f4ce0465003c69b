/*
 * Schedules the game's local reminders and asks for permission to show them. Initialize registers
 * the channel, clears old notifications and queues three daily reminders and one for a week later.
 * Pausing the app may add a warning about unlimited lives, which uses the same channel, so
 * Initialize has to run first.
 */
#include "services/notifications/game_notification_manager.h"

#include "core/localization/custom_localization.h"
#include "core/player/player_data.h"
#include "engine/assets/settings.h"
#include "engine/base/random.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kTextsPerReminder = 5;
constexpr int kUnlimitedLivesWarning = 300;
constexpr const char* kLargeIcon = "large_icon";

Notifications& Service() {
  return *CurrentServices().notifications;
}

std::string TextOf(const std::string& key) {
  // A key without a translation gives an empty text, and the notification is still sent.
  return CustomLocalization::Get(key).value_or("");
}

std::string AnyKeyOf(const std::string& prefix) {
  return prefix + std::to_string(1 + Random::Range(0, kTextsPerReminder));
}

}  // namespace

void GameNotificationManager::Initialize() {
  channel = {.id = "channel_id",
             .name = "Default Channel",
             .description = "Generic notifications",
             .highImportance = true};
  Service().RegisterChannel(channel);
  Service().CancelAllDisplayed();
  // Clearing comes before the sends below; otherwise each start would add another set of daily
  // reminders.
  Service().CancelAllScheduled();

  SendNotification_8h();
  SendNotification_20h();
  SendNotification_9h_to_20h();
  SendNotification_Rentention_3_7_Day();
}

void GameNotificationManager::SendNotification_8h() {
  SendDaily("good_morning", AnyKeyOf("messages_8h_"), 8);
}

void GameNotificationManager::SendNotification_20h() {
  SendDaily("good_evening", AnyKeyOf("messages_20h_"), 20);
}

void GameNotificationManager::SendNotification_9h_to_20h() {
  // The hour may be fractional: 13.5 means 13:30. It is drawn once per Initialize, and the daily
  // repeat then keeps that time.
  SendDaily("free_gem_noti_tile", "free_gem_noti_text", Random::Range(9.0f, 20.0f));
}

void GameNotificationManager::SendNotification_Rentention_3_7_Day() {
  // Each Initialize cancels the pending one and starts a new seven days, so it reaches players who
  // stay away that long.
  SendOnce("7day_noti_text", DateTime::Now().AddDays(7));
}

void GameNotificationManager::Start() {
  if (Service().Permission() != NotificationPermission::Allowed) StartRoutine(RequestPermission());
}

void GameNotificationManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  const int untilWarning = PlayerData::current.stamina.GetInfinityRemainingTime() - kUnlimitedLivesWarning;
  // With 1000 seconds left the warning is set for 700 seconds from now. At 300 or fewer, none is
  // sent.
  if (untilWarning > 0) SendOnce("5m_inf_live", DateTime::Now().AddSeconds(untilWarning));
}

Routine GameNotificationManager::RequestPermission() {
  Service().RequestPermission();
  while (Service().Permission() == NotificationPermission::RequestPending) co_await NextFrame();
}

void GameNotificationManager::SendDaily(const std::string& titleKey, const std::string& textKey,
                                        double hour) {
  DateTime fireTime = DateTime::Today().AddHours(hour);
  // A time already past today moves to tomorrow: at 10:00, the 8 o'clock reminder is first due the
  // next morning.
  if (DateTime::Now() > fireTime) fireTime = fireTime.AddDays(1);
  Service().Send({TextOf(titleKey), TextOf(textKey), fireTime.ToString(), kSecondsPerDay, kLargeIcon},
                 channel.id);
}

void GameNotificationManager::SendOnce(const std::string& textKey, DateTime fireTime) {
  // The 0 stands where SendDaily passes a day's length, so this one does not repeat.
  Service().Send({Settings::Text("productName"), TextOf(textKey), fireTime.ToString(), 0, kLargeIcon},
                 channel.id);
}

}  // namespace tavik
