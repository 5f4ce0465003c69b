#pragma once

#include "platform/services/ads.h"

namespace tavik {

/// Tells the four reporting services of one paid impression.
struct AdRevenueReport {
  /// Also adds it up towards the "Daily_Ads_Revenue" event.
  static void OfMediation(const std::string& adUnitId, const std::optional<AdInfo>& info);

  static void OfNetworkAd(AdFormat format, const NetworkAd& ad, const std::string& adUnitId,
                          const std::optional<AdValue>& paid);
};

}  // namespace tavik
