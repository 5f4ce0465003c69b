#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "core/remote/remote_config.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "services/ads/ad_placeholders.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/inactivity_interstitial.h"
#include "services/ads/rectangle_banner.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Ads : public JourneyTest {
 protected:
  Ads() {
    BootToHome();
    PlayerData::current.solitaireData.lastLevelPlay = 10;
    Reports();
  }

  static AdvertisementManager& Gateway() { return AdvertisementManager::Instance(); }

  bool CloseAdIfShown() {
    Wait(0.1);
    const bool shown = Shows("Test ad");
    if (shown) TapOn("TestAd/Close");
    return shown;
  }

  bool ShowsInterstitial() {
    Gateway().ShowInterstitial("replay", Note("close"), Note("success"), Note("fail"));
    return CloseAdIfShown();
  }

  void AskForVideo() { Gateway().ShowRewardedVideo(Note("reward"), Note("fail"), "daily_bonus"); }
};

struct GateCase {
  int level;
  bool noAds;
  bool adsDisplay;
  nlohmann::ordered_json shown;  // Interstitial, app-open, inactivity, rewarded, rectangle, banner.
};

class AdGates : public Ads, public testing::WithParamInterface<int> {};

TEST_P(AdGates, DecideWhichKindsShow) {
  const GateCase cases[] = {
      {10, false, true, {true, true, true, true, true, true}},
      {9, false, true, {true, false, false, true, false, true}},
      {0, false, true, {false, false, false, true, false, true}},
      {10, true, true, {false, false, false, true, false, true}},
      {10, false, false, {false, false, false, true, false, true}},
  };
  const GateCase& gates = cases[GetParam()];
  PlayerData::current.solitaireData.lastLevelPlay = gates.level;
  PlayerData::current.noAds = gates.noAds;
  RemoteConfig::ads_display = gates.adsDisplay;

  Json shown;
  shown.push_back(ShowsInterstitial());
  Pause();
  Resume();
  shown.push_back(CloseAdIfShown());
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;
  Wait(40);
  shown.push_back(CloseAdIfShown());
  AskForVideo();
  shown.push_back(CloseAdIfShown());
  for (int call = 0; call < 2; ++call) AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
  Wait(0.1);
  shown.push_back(Sandbox::Get().rectangleVisible);
  Gateway().ShowBanner("OnExit");
  shown.push_back(Sandbox::Get().bannerVisible);

  EXPECT_EQ(shown, gates.shown);
}
INSTANTIATE_TEST_SUITE_P(Players, AdGates, testing::Range(0, 5));

TEST_F(Ads, AnInterstitialClosesOnceWhateverHappens) {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::None;  // the home asks when idle
  EXPECT_TRUE(ShowsInterstitial());
  EXPECT_THAT(Reports(), Contains(R"(second_analytics Interstitial: {"json":"{\"Position\":\"replay\"}"})"));
  Wait(58);
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_EQ(std::exchange(log, {}), (Names{"success", "close", "close"}));

  Wait(2);
  Sandbox::Get().conditions.adsFailToDisplay = true;
  ShowsInterstitial();
  ShowsInterstitial();  // Within the spacing.
  Wait(5);
  Do("ads empty");
  ShowsInterstitial();
  EXPECT_EQ(std::exchange(log, {}), (Names{"close", "fail", "close", "close", "fail"}));

  Do("ads fill");
  Sandbox::Get().conditions.adsThrow = true;
  ShowsInterstitial();
  EXPECT_THAT(Reports(), Contains(HasSubstr("Exception occurred in ShowInterstitial")));
}

TEST_F(Ads, AVideoPaysOnlyWhenWatched) {
  AskForVideo();
  Wait(1);
  TapOn("TestAd/Close");
  Wait(4);
  EXPECT_EQ(log, Names{});

  AskForVideo();
  Wait(3.5);
  Back();
  Wait(1);
  EXPECT_EQ(log, Names{"reward"});
  EXPECT_GT(Gateway().forceAdsCountdown, 50);

  Do("ads empty");
  AskForVideo();
  Do("network off");
  AskForVideo();
  Wait(0.5);
  EXPECT_EQ(log, (Names{"reward", "fail"}));
  EXPECT_EQ(OpenPopups(), Names{"PopupNoInternet"});
  EXPECT_TRUE(Shows("No Internet!"));
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
  Do("ads empty");
  ShowsInterstitial();
  AskForVideo();
  Reports();

  std::map<std::string, std::vector<int>> loadsAt;
  Wait(0.5);
  for (int second = 1; second <= 191; ++second) {
    Wait(1);
    for (const std::string& line : Reports()) loadsAt[line].push_back(second);
  }
  EXPECT_THAT(loadsAt[R"(mediation load {"format":"interstitial"})"],
              ElementsAre(5, 15, 30, 50, 75, 105, 140, 175));
  EXPECT_THAT(loadsAt[R"(mediation load {"format":"rewarded"})"], ElementsAre(2, 6, 14, 30, 62, 126, 190));
}

TEST_F(Ads, RevenueGoesToFourReceiversAndAddsUp) {
  AdInfo info{.revenue = 0.004, .waterfallName = "default"};
  AdRevenueReport::OfMediation("unit", info);
  EXPECT_THAT(Reports(), ElementsAre(StartsWith("analytics ad_impression"), StartsWith("social"),
                                     StartsWith("attribution"), StartsWith("second_analytics")));

  info.waterfallName.reset();
  AdRevenueReport::OfMediation("unit", info);
  EXPECT_THAT(Reports(), ElementsAre(StartsWith("crash"), HasSubstr("Exception occurred in ad_impression")));
  AdRevenueReport::OfMediation("unit", info);
  EXPECT_THAT(Reports(), Contains(HasSubstr(R"(Daily_Ads_Revenue {"revenue":0.012)")));

  const auto ad = Sandbox::Get().adNetwork.CreateAd(AdFormat::AppOpen, "unit");
  AdRevenueReport::OfNetworkAd(AdFormat::AppOpen, *ad, "unit", AdValue{1500, "EUR", "Precise"});
  EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("currency":"EUR","value":0.001)"),
                                     StartsWith("attribution"), HasSubstr("USD"), HasSubstr("OPEN_AD")));
  EXPECT_EQ(Prefs::GetFloat("TroasCache"), 0);
}

TEST_F(Ads, TheAppOpenAdComesOnEveryNthReturnAndGoesStale) {
  RemoteConfig::random_show_openAd_after_wingame = 2;
  for (const bool expected : {false, true, false}) {
    Gateway().CountReturnHome();
    AppOpenAdManager::Instance().ShowAfterReturnHome();
    EXPECT_EQ(CloseAdIfShown(), expected);
  }
  Do("clock 14400");
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(Ads, TouchesKeepTheInactivityAdAway) {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneGamePlay;
  for (int touch = 0; touch < 3; ++touch) {
    Wait(10);
    Tap({5, 400});
  }
  EXPECT_FALSE(CloseAdIfShown());
}

TEST_F(Ads, OnlyTheLastPlaceholderIsRemoved) {
  auto& placer = World::Get().SceneRoot().AddChild("Placer").Add<ADManager>();
  placer.ADMidTemplate = [](Node&) {};
  for (const bool open : {false, true, true, false, false}) placer.OpenMid(open);
  RunFrames(1);
  EXPECT_EQ(placer.node().ChildCount(), 1);
}

TEST_F(JourneyTest, ConsentIsAskedOnceWhenItIsRequired) {
  Settings::Overlay({{"consentRequired", true}});
  BootToHome();
  TapOn("Accept");
  EXPECT_FALSE(Shows("Your privacy"));
}

}  // namespace
}  // namespace tavik
