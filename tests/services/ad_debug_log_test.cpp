/*
 * Attaches an in-memory sink to the default logger and checks that the interstitial manager logs
 * its response while an ad is held and adds no line once it is destroyed.
 */
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "services/ads/inactivity_interstitial.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class AdDebugLog : public JourneyTest {};

TEST_F(AdDebugLog, TheHeldInterstitialLogsItsResponseOnlyWhileOneIsHeld) {
  BootToHome();
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  spdlog::default_logger()->sinks().push_back(sink);
  AppInterstitialAdManager_Second_For_Play& ads = AppInterstitialAdManager_Second_For_Play::Instance();
  ads.LogResponseInfo();
  EXPECT_THAT(sink->last_formatted(), testing::Contains(testing::HasSubstr("test ad")));

  ads.DestroyAd();
  // Counted after DestroyAd, so lines logged by the destruction itself do not matter.
  const std::size_t lines = sink->last_formatted().size();
  ads.LogResponseInfo();
  EXPECT_EQ(sink->last_formatted().size(), lines);
  spdlog::default_logger()->sinks().pop_back();
}

}  // namespace
}  // namespace tavik
