/*
 * Schedules and cancels pushes by calling static methods of the host's plugin, and remembers the
 * id of each push it schedules. The plugin is told to cancel one id at a time, so SendPush adds
 * its id to the list in the preferences and CancelAllScheduleNotification later walks that list.
 * The list is read afresh and written back whole on each change, with no copy kept in memory
 * between calls.
 */
#include "services/notifications/my_notification.h"

#include <spdlog/spdlog.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

constexpr const char* kDataKey = "notification_data";

// Every method of the plugin takes the application's context first.
void CallPlugin(const std::string& method, EventParameters arguments = {}) {
  arguments.insert(arguments.begin(), {"context", CurrentPlatform().device->AppId()});
  CurrentServices().host->CallStatic(Settings::Text("push.pluginClass"), method, arguments);
}

}  // namespace

NotificationData NotificationData::GetInstance() {
  // Stored text that does not parse, or that has no integer array under notificationID, throws a
  // json exception and so counts as an empty list.
  try {
    return {nlohmann::json::parse(Prefs::GetString(kDataKey)).at("notificationID").get<std::vector<int>>()};
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void NotificationData::SaveInstance() const {
  Prefs::SetString(kDataKey, ToJson());
}

std::string NotificationData::ToJson() const {
  return nlohmann::json{{"notificationID", notificationID}}.dump();
}

void MyNotification::SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                              const std::string& callBack) {
  const int id = Random::Range(0, std::numeric_limits<int>::max());
  // The id is on record before the plugin is called, so a later cancel can reach this push. It
  // stays on record even after the push has fired, until the whole list is cancelled.
  NotificationData data = NotificationData::GetInstance();
  data.notificationID.push_back(id);
  data.SaveInstance();

  CallPlugin(isSpecial ? "startSpecial" : "start", {{"activity", Settings::Text("push.launchActivity")},
                                                    {"id", std::int64_t{id}},
                                                    {"title", title},
                                                    {"description", des},
                                                    {"delay", std::int64_t{timeDelay}},
                                                    {"callback", callBack}});
}

void MyNotification::CancelAllDisplayNotification() {
  CallPlugin("clearAllNotification");
}

void MyNotification::CancelAllScheduleNotification() {
  const NotificationData data = NotificationData::GetInstance();
  spdlog::info("Cancel Noti - Count {}", data.notificationID.size());
  for (const int id : data.notificationID)
    CallPlugin("CancelScheduledNotification", {{"id", std::int64_t{id}}});
  // A default NotificationData holds no ids, so saving it empties the stored list.
  NotificationData().SaveInstance();
}

std::string MyNotification::GetNotificationCallback() {
  return CurrentServices().host->TakeLaunchExtra("call_back");
}

void TestPush::ShowCallback() {
  textCallBack->SetText("Call back: " + MyNotification::GetNotificationCallback());
}

}  // namespace tavik
