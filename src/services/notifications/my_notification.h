#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tavik {

class Text;

/// The ids of the pushes that `MyNotification` has scheduled, kept in the preferences.
struct NotificationData {
  std::vector<int> notificationID;

  static NotificationData GetInstance();
  void SaveInstance() const;
  std::string ToJson() const;
};

/// Pushes through the host's own plugin.
struct MyNotification {
  static void SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                       const std::string& callBack);
  static void CancelAllDisplayNotification();
  static void CancelAllScheduleNotification();

  /// The callback text of the push that launched the app, once.
  static std::string GetNotificationCallback();
};

/// Developers' buttons for `MyNotification`.
class TestPush : public Component {
 public:
  Ref<Text> textCallBack;

  void SendNormal() {
    MyNotification::SendPush("This is tittle", "Day la mo ta cua noti", 5, false, "normal noti");
  }
  void SendSpecial() {
    MyNotification::SendPush("This is tittle1", "Day la mo ta cua noti1", 5, true, "special noti");
  }
  void CancelDisplayed() { MyNotification::CancelAllDisplayNotification(); }
  void CancelScheduled() { MyNotification::CancelAllScheduleNotification(); }
  void ShowCallback();
};

}  // namespace tavik
