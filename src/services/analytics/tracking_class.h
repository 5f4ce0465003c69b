#pragma once

#include <string>

#include "platform/services/reporting.h"

namespace tavik {

/// Reports to the analytics service. Each `...Tracking` event is followed by the four user properties.
struct TrackingClass {
  static void LevelStartTracking(const std::string& btn, int booster);
  static void LevelActionTracking(const std::string& btn, int booster, int turn);
  static void LevelEndTracking(const std::string& btn, const std::string& isWin, int turn);
  static void AdsTracking(const std::string& type, const std::string& postion, const std::string& result);
  static void IapTracking(const std::string& position, const std::string& product, const std::string& result);
  static void CoinTracking(const std::string& type, const std::string& position, const std::string& item,
                           const std::string& value);
  static void BoosterTracking(const std::string& type, const std::string& position, int boostername);

  /// -1 is the undo.
  static std::string GetBoosterName(int boosterIndex);
  static void UpdateAndPushUserProperties();
};

/// An event by itself, without the user properties.
void LogAnalyticsEvent(const std::string& name, const EventParameters& parameters = {});

}  // namespace tavik
