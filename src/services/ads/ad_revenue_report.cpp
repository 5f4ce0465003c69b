/*
 * Passes the revenue of one ad impression to event analytics, the social service, attribution and
 * the second analytics service. Mediation impressions arrive through OfMediation with an amount
 * labelled USD, and ads of the other network through OfNetworkAd with micros and a currency code,
 * plus a format that picks the names. Both do nothing without paid data, and both send their
 * reports inside ReportingCrashes. Only mediation revenue then goes to Accumulate, whose running
 * sum lives in Prefs and so links one call to the next.
 */
#include "services/ads/ad_revenue_report.h"

#include <spdlog/spdlog.h>

#include "engine/assets/prefs.h"
#include "services/analytics/crash_guard.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr const char* kMediationName = "mediation";
constexpr const char* kNetworkName = "ad_network";
// Holds the sum not yet reported; under another key, the sum saved so far would no longer be
// found.
constexpr const char* kRevenueCacheKey = "TroasCache";
constexpr float kRevenueWorthReporting = 0.01f;

// The names that differ by ad format in the reports of OfNetworkAd. The pointers refer to string
// literals, so copies of the struct may be kept without owning anything.
struct NetworkAdNames {
  const char* format;
  const char* placement;
  const char* placementName;
  const char* crashLabel;
};

NetworkAdNames NamesOf(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen:
      return {"app_open", "open_game", "OPEN_AD", "ad_impression app_open"};
    case AdFormat::Rectangle:
      return {"app_banner_rectangle", "app_banner_rectangle", "BANNER_RECTANGLE",
              "ad_impression rectangle_banner"};
    // Interstitial has no case of its own and lands here, as would every format added later
    // without one.
    default:
      return {"interstitial", "first_play", "INTERSTITIAL_FOR_PLAY", "ad_impression interstitial for play"};
  }
}

void TellSocial(const std::string& contentType, double amount) {
  CurrentServices().social->LogAdImpression(
      static_cast<float>(amount),
      {{"content_type", contentType}, {"currency", "USD"}, {"max_rating_value", amount}});
}

// Small amounts are saved until they reach 0.01, then sent as one event. With 0.006 saved, a
// revenue of 0.003 gives 0.009, which is only stored; a further 0.004 gives 0.013, which is sent
// whole, and the saved sum goes back to 0.
void Accumulate(double revenue) {
  const auto sum = static_cast<float>(revenue + Prefs::GetFloat(kRevenueCacheKey));
  const bool due = sum >= kRevenueWorthReporting;
  if (due) LogAnalyticsEvent("Daily_Ads_Revenue", {{"revenue", double{sum}}, {"currency", "USD"}});
  Prefs::SetFloat(kRevenueCacheKey, due ? 0 : sum);
}

}  // namespace

void AdRevenueReport::OfMediation(const std::string& adUnitId, const std::optional<AdInfo>& info) {
  if (!info) return;
  const Services& services = CurrentServices();

  ReportingCrashes("ad_impression", [&] {
    const std::string waterfallName = info->waterfallName.value();
    LogAnalyticsEvent("ad_impression", {{"ad_platform", kMediationName},
                                        {"ad_format", info->adFormat},
                                        {"currency", "USD"},
                                        {"value", info->revenue},
                                        {"ad_unit_name", adUnitId},
                                        {"ad_unit_id", info->adUnitId},
                                        {"country", services.mediation->CountryCode()},
                                        {"ad_source", info->networkName},
                                        {"placement", info->placement},
                                        {"network_placement", info->networkPlacement},
                                        {"revenue_precision", info->revenuePrecision},
                                        {"creative_identifier", info->creativeIdentifier},
                                        {"dsp_name", info->dspName},
                                        {"waterfall_info_name", waterfallName}});
    TellSocial(kMediationName, info->revenue);
    services.attribution->TrackAdRevenue(
        kMediationName, info->revenue, "USD",
        {{"network", info->networkName}, {"ad_unit", info->adUnitId}, {"placement", info->placement}});
    services.secondAnalytics->ReportAdRevenue(info->revenue, {{"ad_network", info->networkName},
                                                              {"ad_placement_id", info->placement},
                                                              {"ad_placement_name", info->networkPlacement},
                                                              {"ad_type", "other"},
                                                              {"ad_unit_id", info->adUnitId},
                                                              {"ad_unit_name", adUnitId},
                                                              {"precision", info->revenuePrecision}});
  });
  // Runs after the reports and outside their guarded block. OfNetworkAd has no such step, so its
  // amounts never enter the sum.
  Accumulate(info->revenue);
}

void AdRevenueReport::OfNetworkAd(AdFormat format, const NetworkAd& ad, const std::string& adUnitId,
                                  const std::optional<AdValue>& paid) {
  if (!paid) return;
  const Services& services = CurrentServices();
  const NetworkAdNames names = NamesOf(format);
  // Millionths of the currency unit: 2500 micros become 0.0025. A float holds every whole number
  // exactly only up to 16,777,216, so amounts above about 16.8 units may be rounded slightly.
  const auto micros = static_cast<float>(paid->micros);
  const double value = micros * 0.000001f;

  ReportingCrashes(names.crashLabel, [&] {
    if (format != AdFormat::AppOpen) spdlog::debug("Ad paid {} {}", paid->micros, paid->currencyCode);
    LogAnalyticsEvent("ad_impression", {{"ad_platform", kNetworkName},
                                        {"ad_format", names.format},
                                        {"currency", paid->currencyCode},
                                        {"value", value},
                                        {"ad_unit_name", adUnitId},
                                        {"ad_unit_id", adUnitId},
                                        {"ad_source", kNetworkName},
                                        {"placement", names.placement},
                                        {"revenue_precision", paid->precision}});

    // Exactly one of the two TellSocial calls below runs: before attribution for interstitials,
    // after it for the other formats. Change both tests together, or an impression is told twice
    // or not at all.
    const bool socialFirst = format == AdFormat::Interstitial;
    if (socialFirst) TellSocial(names.format, value);
    services.attribution->TrackAdRevenue(kNetworkName, micros / 1000000.0f, paid->currencyCode,
                                         {{"network", ad.AdSourceName()}});
    if (!socialFirst) TellSocial(names.format, value);

    services.secondAnalytics->ReportAdRevenue(value, {{"ad_network", kNetworkName},
                                                      {"ad_placement_id", adUnitId},
                                                      {"ad_placement_name", names.placementName},
                                                      {"ad_type", "banner"}});
    if (format == AdFormat::AppOpen)
      spdlog::error("App open ad paid {} {}", paid->micros, paid->currencyCode);
  });
}

}  // namespace tavik
