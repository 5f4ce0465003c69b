/*
 * Plays the game's ads through a sandbox: a test sets the player, the remote values or the
 * sandbox's conditions, asks an ad manager for an ad, lets time pass, and then checks the screen,
 * the service reports and the callbacks. The Ads fixture boots to the home first, so tests that
 * must change something before the start use JourneyTest directly. Callbacks write their names to
 * a shared log and reading the reports empties them, so the order of asking, waiting and reading
 * matters. The managers, remote values and player data are global, and one step's cooldown or
 * counter carries over into the next.
 */
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/player/player_data.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "core/remote/remote_config.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "services/ads/ad_placeholders.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/inactivity_interstitial.h"
#include "services/ads/internet_tracking.h"
#include "services/ads/rectangle_banner.h"
#include "services/purchases/iap_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Ads : public JourneyTest {
 protected:
  Ads() {
    BootToHome();
    // The home asks for an interstitial when the player idles there; the tests that want it say so.
    Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::None;
    // Level 10 passes all the gates in the table of AdGates; at level 9 the app-open, inactivity
    // and rectangle ads are already off.
    PlayerData::current.solitaireData.lastLevelPlay = 10;
    // Reading the reports drops those of the start, so a test can compare the complete list with
    // ElementsAre.
    Reports();
  }

  static AdvertisementManager& Gateway() { return AdvertisementManager::Instance(); }

  // Gives an ad a tenth of a second to appear, and closes it so that the next step does not run
  // underneath it. The result tells whether there was one.
  bool CloseAdIfShown() {
    Wait(0.1);
    const bool shown = Shows("Test ad");
    if (shown) TapOn("TestAd/Close");
    return shown;
  }

  // Each outcome leaves its name in the log, also when no ad appears: a refused call still logs
  // "close".
  bool ShowsInterstitial() {
    Gateway().ShowInterstitial("replay", Note("close"), Note("success"), Note("fail"));
    return CloseAdIfShown();
  }

  // Leaves the video open, because the moment at which a test closes it decides whether the reward
  // is earned.
  void AskForVideo() { Gateway().ShowRewardedVideo(Note("reward"), Note("fail"), "daily_bonus"); }
};

// One player and remote setup, with the ads that it lets through.
struct GateCase {
  int level;
  bool noAds;
  bool adsDisplay;
  bool doubleAds;
  nlohmann::ordered_json shown;  // Interstitial, app-open, inactivity, rewarded, rectangle, banner.
};

// The parameter is an index into the table inside the test, so the range of the suite below must
// match the number of rows.
class AdGates : public Ads, public testing::WithParamInterface<int> {};

TEST_P(AdGates, DecideWhichKindsShow) {
  // Each row after the first changes one value of the first. Without double ads, for example, only
  // the app-open ad on resuming goes away, while level 0 leaves just the rewarded video and the
  // bottom banner.
  const GateCase cases[] = {
      {10, false, true, true, {true, true, true, true, true, true}},
      {9, false, true, true, {true, false, false, true, false, true}},
      {0, false, true, true, {false, false, false, true, false, true}},
      {10, true, true, true, {false, false, false, true, false, true}},
      {10, false, false, true, {false, false, false, true, false, true}},
      {10, false, true, false, {true, false, true, true, true, true}},
  };
  const GateCase& gates = cases[GetParam()];
  PlayerData::current.solitaireData.lastLevelPlay = gates.level;
  PlayerData::current.noAds = gates.noAds;
  RemoteConfig::ads_display = gates.adsDisplay;
  RemoteConfig::isShowingDoubleAds = gates.doubleAds;

  Json shown;
  shown.push_back(ShowsInterstitial());
  // Leaving the game and coming back is what asks for the app-open ad here.
  Pause();
  Resume();
  shown.push_back(CloseAdIfShown());
  // The fixture switched the inactivity ad off, so it is armed just before the idle time. The 40
  // seconds end within the interstitial's spacing of about a minute, and the first row still
  // expects this ad.
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;
  Wait(40);
  shown.push_back(CloseAdIfShown());
  AskForVideo();
  shown.push_back(CloseAdIfShown());
  // The first call only loads the rectangle and the second one shows it, so a single call would
  // read as hidden in all rows.
  for (int call = 0; call < 2; ++call) AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
  Wait(0.1);
  shown.push_back(Sandbox::Get().rectangleVisible);
  Gateway().ShowBanner("OnExit");
  shown.push_back(Sandbox::Get().bannerVisible);

  EXPECT_EQ(shown, gates.shown);
}
INSTANTIATE_TEST_SUITE_P(Players, AdGates, testing::Range(0, 6));

// Callers continue the game from the close callback, so it must come exactly once per call: after
// a shown ad, a refused one, a failed display or a missing fill.
TEST_F(Ads, AnInterstitialClosesOnceWhateverHappens) {
  EXPECT_TRUE(ShowsInterstitial());
  EXPECT_THAT(Reports(), Contains(R"(second_analytics Interstitial: {"json":"{\"Position\":\"replay\"}"})"));
  // The spacing between two interstitials is a little longer than these 58 seconds, so the next
  // call is refused.
  Wait(58);
  EXPECT_FALSE(ShowsInterstitial());
  // The shown ad gives "success" and "close", the refused call a lone "close". The exchange
  // empties the log for the next stage.
  EXPECT_EQ(std::exchange(log, {}), (Names{"success", "close", "close"}));

  Wait(2);
  Sandbox::Get().conditions.adsFailToDisplay = true;
  ShowsInterstitial();
  ShowsInterstitial();  // Within the spacing.
  Wait(5);
  Do("ads empty");
  ShowsInterstitial();
  // In turn: "close" and "fail" for the display that failed, "close" for the call within the
  // spacing, and "close" and "fail" for the call without fill.
  EXPECT_EQ(std::exchange(log, {}), (Names{"close", "fail", "close", "close", "fail"}));

  Do("ads fill");
  // An exception from the ad service must end as a report; if it escaped the gateway, it would end
  // this test.
  Sandbox::Get().conditions.adsThrow = true;
  ShowsInterstitial();
  EXPECT_THAT(Reports(), Contains(HasSubstr("Exception occurred in ShowInterstitial")));
}

// Closing after one second earns nothing, closing after three and a half seconds earns the reward.
TEST_F(Ads, AVideoPaysOnlyWhenWatched) {
  AskForVideo();
  Wait(1);
  TapOn("TestAd/Close");
  // Goes on past the time at which the video would have paid, so that a reward arriving late would
  // be seen in the log.
  Wait(4);
  EXPECT_EQ(log, Names{});

  AskForVideo();
  Wait(3.5);
  Back();
  Wait(1);
  EXPECT_EQ(log, Names{"reward"});
  // A watched video also starts the spacing of the interstitials again, here with more than 50
  // seconds left.
  EXPECT_GT(Gateway().forceAdsCountdown, 50);

  Do("ads empty");
  AskForVideo();
  Do("network off");
  AskForVideo();
  Wait(0.5);
  // The two requests that cannot be served add one "fail" between them; being offline is told by
  // the dialog.
  EXPECT_EQ(log, (Names{"reward", "fail"}));
  EXPECT_EQ(OpenPopups(), Names{"PopupNoInternet"});
  EXPECT_TRUE(Shows("No Internet!"));
}

// A video closed during the cooldown starts it again, and does not make it run twice as fast.
TEST_F(Ads, OneCooldownRunsAtATime) {
  EXPECT_TRUE(ShowsInterstitial());
  Wait(10);
  AskForVideo();
  Wait(3.5);
  Back();
  Wait(40);
  // With two countdowns running at once, a minute would be over after 30 seconds, and this call at
  // 40 would show an ad.
  EXPECT_FALSE(ShowsInterstitial());
  // Now 65 seconds have passed since the video closed, which is more than one full cooldown.
  Wait(25);
  EXPECT_TRUE(ShowsInterstitial());
}

// The 30 seconds under the purchase dialog are twice the idle time that brings the ad at the end.
// Had they counted, the ad would be there as soon as the dialog is declined.
TEST_F(Ads, TheInactivityTimerRestsUnderAnAdOrADialog) {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;
  IAPManager::Instance().PurchaseButtonClick("removeads", [](const Product&) {});
  Wait(30);
  TapOn("Decline");
  EXPECT_FALSE(Shows("Test ad"));
  Wait(15);
  EXPECT_TRUE(Shows("Full-screen ad"));
}

// The popup lies beneath the ad as a witness: a tap or key that slipped through could close it.
TEST_F(Ads, NoTapOrKeyReachesTheGameUnderAnAd) {
  Do("popup PopupNoInternet");
  Wait(1);
  AskForVideo();
  Wait(0.5);
  // The list of what can be tapped must hold only nodes of the sandbox, which draws the ad.
  const Json targets = Do("targets").at("targets");
  for (const Json& target : targets) {
    EXPECT_THAT(target.at("path").get<std::string>(), StartsWith("/Sandbox/")) << target;
  }
  Tap({360, 640});
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{"PopupNoInternet"});

  // One press of Back closes the ad and must not go on to close the popup as well.
  Back();
  Wait(0.5);
  EXPECT_FALSE(Shows("Test ad"));
  EXPECT_EQ(OpenPopups(), Names{"PopupNoInternet"});
}

// Asking for the gateway again after its node is destroyed must leave the coins in memory as they
// are. The frames let the destruction and a new start take effect.
TEST_F(Ads, TheGatewayKeepsThePlayerItFinds) {
  PlayerData::current.cointCount = 777;
  Gateway().node().Destroy();
  RunFrames(1);
  Gateway();
  RunFrames(1);
  EXPECT_EQ(PlayerData::current.cointCount, 777);
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
  Do("ads empty");
  ShowsInterstitial();
  AskForVideo();
  // Drops the reports of the requests themselves, so that only the retries are counted.
  Reports();

  std::map<std::string, std::vector<int>> loadsAt;
  // The half second puts each reading midway between whole seconds, so a retry due on a full
  // second falls clearly into one reading.
  Wait(0.5);
  for (int second = 1; second <= 191; ++second) {
    Wait(1);
    for (const std::string& line : Reports()) loadsAt[line].push_back(second);
  }
  // The gaps are 5, 10, 15, 20, 25, 30 and 35 seconds and then stay at 35.
  EXPECT_THAT(loadsAt[R"(mediation load {"format":"interstitial"})"],
              ElementsAre(5, 15, 30, 50, 75, 105, 140, 175));
  // The gaps double from 2 to 64 seconds and then stay at 64, which is why the loop must run past
  // second 190.
  EXPECT_THAT(loadsAt[R"(mediation load {"format":"rewarded"})"], ElementsAre(2, 6, 14, 30, 62, 126, 190));
}

// Follows one running total through three impressions of 0.004 each, the second and third without
// a waterfall name.
TEST_F(Ads, RevenueGoesToFourReceiversAndAddsUp) {
  AdInfo info{.revenue = 0.004, .waterfallName = "default"};
  AdRevenueReport::OfMediation("unit", info);
  EXPECT_THAT(Reports(), ElementsAre(StartsWith("analytics ad_impression"), StartsWith("social"),
                                     StartsWith("attribution"), StartsWith("second_analytics")));

  // The missing name raises an exception before any of the four receivers is told, so the only
  // reports are those of the exception.
  info.waterfallName.reset();
  AdRevenueReport::OfMediation("unit", info);
  EXPECT_THAT(Reports(), ElementsAre(StartsWith("crash"), HasSubstr("Exception occurred in ad_impression")));
  AdRevenueReport::OfMediation("unit", info);
  // The total is 3 times 0.004, so an impression whose report failed is still counted.
  EXPECT_THAT(Reports(), Contains(HasSubstr(R"(Daily_Ads_Revenue {"revenue":0.012)")));

  const auto ad = Sandbox::Get().adNetwork.CreateAd(AdFormat::AppOpen, "unit");
  AdRevenueReport::OfNetworkAd(AdFormat::AppOpen, *ad, "unit", AdValue{1500, "EUR", "Precise"});
  EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("currency":"EUR","value":0.001)"),
                                     StartsWith("attribution"), HasSubstr("USD"), HasSubstr("OPEN_AD")));
  // Reporting the daily total has emptied the cache, and the ad of the second service adds nothing
  // to it.
  EXPECT_EQ(Prefs::GetFloat("TroasCache"), 0);
}

// A popup closes itself while its video plays, or the game quits in the moment before the reward.
TEST_F(Ads, AnEarnedRewardIsGrantedOnceWithoutItsPopup) {
  for (const bool quitEarly : {false, true}) {
    const Ref<PopupNoInternet> popup =
        PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoInternet).Open<PopupNoInternet>();
    // The reference turns empty once the popup is gone, so the callback can be run late and can
    // tell whether its popup was still there. It logs "popup" if it was.
    const auto grant = [this, popup] {
      PlayerData::current.AddCoin(100, "test", "video", true);
      log.push_back(popup ? "popup" : "coins");
    };
    Gateway().ShowRewardedVideo(grant, Note("fail"), "free_gem_ads");
    // The popup goes while its video is still playing.
    PopupSystem::Instance().Withdraw(*popup);
    // Stops just after the video has been watched long enough and before the reward is handed
    // over; the second round quits the game right there.
    Wait(3.05);
    if (quitEarly) Do("quit");
    Wait(1);
    Back();
    Wait(0.5);
  }
  // One entry and 100 coins per round: a reward granted both on quitting and on closing would give
  // a third entry and 300 coins.
  EXPECT_EQ(log, (Names{"coins", "coins"}));
  EXPECT_EQ(PlayerData::current.cointCount, 200);
}

// A kind of paid ad with the services that must hear of it, in order, and the placement told to
// the last one.
struct RevenueCase {
  AdFormat format;
  std::vector<std::string> receivers;
  const char* placementName;
};

// The mediation's impressions are told in one order, and the second service's in two.
TEST_F(Ads, EachPaidAdReachesTheFourReceiversInItsOrder) {
  // The two lists differ only in whether the social service comes before or after the attribution.
  const std::vector<std::string> socialFirst = {"analytics", "social", "attribution", "second_analytics"};
  const std::vector<std::string> socialThird = {"analytics", "attribution", "social", "second_analytics"};
  const RevenueCase cases[] = {{AdFormat::Banner, socialFirst, ""},
                               {AdFormat::Interstitial, socialFirst, "INTERSTITIAL_FOR_PLAY"},
                               {AdFormat::AppOpen, socialThird, "OPEN_AD"},
                               {AdFormat::Rectangle, socialThird, "BANNER_RECTANGLE"}};

  for (const RevenueCase& paid : cases) {
    // Banners are paid through the mediation, the other three kinds through the second service.
    if (paid.format == AdFormat::Banner) {
      AdRevenueReport::OfMediation("unit",
                                   AdInfo{.revenue = 0.001, .networkPlacement = "", .waterfallName = ""});
    } else {
      const auto ad = Sandbox::Get().adNetwork.CreateAd(paid.format, "unit");
      AdRevenueReport::OfNetworkAd(paid.format, *ad, "unit", AdValue{1500, "EUR", "Precise"});
    }
    const Json reports = Do("reports").at("reports");
    std::vector<std::string> receivers;
    for (const Json& report : reports) receivers.push_back(report.at("service"));
    EXPECT_EQ(receivers, paid.receivers) << reports;
    // The placement is a field of the last receiver's report. A report without the field reads as
    // empty, which is what the banner expects.
    EXPECT_EQ(reports.back().at("params").value("ad_placement_name", ""), paid.placementName);
  }
  // This is the mediation's banner alone; the three ads of the second service leave the total
  // unchanged.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("TroasCache"), 0.001f);
}

TEST_F(Ads, TheAppOpenAdComesOnEveryNthReturnAndGoesStale) {
  // With a value of 2 the first return shows nothing, the second shows the ad and the third starts
  // a new pair.
  RemoteConfig::random_show_openAd_after_wingame = 2;
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
  // The default logger is shared by the whole process, so this sink goes on last and is taken off
  // with pop_back before anything else is checked.
  spdlog::default_logger()->sinks().push_back(sink);
  for (const bool expected : {false, true, false}) {
    Gateway().CountReturnHome();
    AppOpenAdManager::Instance().ShowAfterReturnHome();
    EXPECT_EQ(CloseAdIfShown(), expected);
  }
  spdlog::default_logger()->sinks().pop_back();
  std::vector<spdlog::level::level_enum> levels;  // of the line that tells each try
  for (const spdlog::details::log_msg_buffer& line : sink->last_raw()) {
    if (line.payload == "Show open ad After win game") levels.push_back(line.level);
  }
  // Three returns leave one such line, because only the second return gets as far as trying.
  EXPECT_THAT(levels, ElementsAre(spdlog::level::err));
  // The ad that was ready before no longer counts as available after the clock has moved this far.
  Do("clock 14400");
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

// A remote value and what it must lead to over six returns.
struct ReturnRuleCase {
  int every;
  std::vector<bool> tried;  // On the first to the sixth return home.
};

// The remainder of the returns by the remote value decides; 0 never tries, and a negative value counts as
// its size.
TEST_F(Ads, TheAppOpenAdAfterALevelFollowsTheRemoteCount) {
  const ReturnRuleCase cases[] = {{3, {false, false, true, false, false, true}},
                                  {0, {false, false, false, false, false, false}},
                                  {-1, {true, true, true, true, true, true}}};
  for (const ReturnRuleCase& rule : cases) {
    RemoteConfig::random_show_openAd_after_wingame = rule.every;
    // The counter and the flag outlive a rule; a count left by the rule before would shift the
    // returns on which this one tries.
    Gateway().random_show_openAd_after_wingame = 0;
    Gateway().isBackHome_WhenGamePlay = false;
    std::vector<bool> tried;
    for (size_t level = 0; level < rule.tried.size(); ++level) {
      Gateway().CountReturnHome();
      AppOpenAdManager::Instance().ShowAfterReturnHome();
      tried.push_back(CloseAdIfShown());
      Wait(0.5);
    }
    EXPECT_EQ(tried, rule.tried) << rule.every;
  }
}

// A caller's callback that throws something that is no standard exception is still stopped at the gateway.
TEST_F(Ads, AnExceptionOfAnyTypeEndsAtTheGateway) {
  // A player without ads gets the close callback straight away, so the throw happens inside the
  // gateway's own call. The value is an int, which a handler for std::exception alone would let
  // pass.
  PlayerData::current.noAds = true;
  Gateway().ShowInterstitial("replay", [] { throw 42; });
  EXPECT_THAT(Reports(), ElementsAre(StartsWith("crash exception"),
                                     HasSubstr("Exception occurred in ShowInterstitial")));
}

// Coming to the home is not enough: the ad needs a return that was counted before. The try then
// clears both the count and the flag, so one return cannot bring two ads.
TEST_F(Ads, TheHomeTriesTheAppOpenAdAfterALevel) {
  Do("home");
  Wait(1);
  EXPECT_FALSE(CloseAdIfShown());

  Gateway().CountReturnHome();
  Do("home");
  Wait(1);
  EXPECT_TRUE(Shows("App-open ad"));
  EXPECT_TRUE(CloseAdIfShown());
  EXPECT_EQ(Gateway().random_show_openAd_after_wingame, 0);
  EXPECT_FALSE(Gateway().isBackHome_WhenGamePlay);
}

TEST_F(Ads, TouchesKeepTheInactivityAdAway) {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneGamePlay;
  // The touches split 30 seconds into idle spells of 10, each shorter than the 15 that bring the
  // ad.
  for (int touch = 0; touch < 3; ++touch) {
    Wait(10);
    Tap({5, 400});
  }
  EXPECT_FALSE(CloseAdIfShown());
}

// A failed display ends like a close, so the next try waits for another idle spell. No app-open ad comes
// without fill.
TEST_F(Ads, TheSecondServiceFailsQuietly) {
  Sandbox::Get().conditions.adsFailToDisplay = true;
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneGamePlay;
  // There is room for one failed try in these 29 seconds. Displays work again afterwards, so a
  // second try in the next two seconds would put an ad on the screen.
  Wait(29);
  Sandbox::Get().conditions.adsFailToDisplay = false;
  Wait(2);
  Do("ads empty");
  Gateway().CountReturnHome();
  Do("home");
  Wait(5);

  Names calls = Reports();
  // The mediation reports its own loads in between, so only the lines of the second service are
  // kept.
  std::erase_if(calls, [](const std::string& line) { return !line.starts_with("ad_network"); });
  // The failed show is followed by a fresh load. The visit to the home then asks for an app-open
  // ad, and without fill there is no show line for it.
  EXPECT_THAT(calls, ElementsAre(R"(ad_network show {"format":"interstitial"})",
                                 R"(ad_network load {"format":"interstitial"})", HasSubstr("set_test_device"),
                                 R"(ad_network load {"format":"app_open"})"));
  EXPECT_FALSE(Shows("Test ad"));
}

// The first popup only loads the banner. The close of the top one hides it, whatever lies beneath.
TEST_F(Ads, TheRectangleBannerFollowsThePopups) {
  // The bottom banner must be up first, or its hiding by the rectangle could not be seen.
  Gateway().ShowBanner("RoomView DirecUIView");
  Wait(0.1);
  std::vector<std::pair<bool, bool>> seen;  // The rectangle, the bottom banner.
  const auto look = [&] {
    Wait(0.5);
    seen.emplace_back(Sandbox::Get().rectangleVisible, Sandbox::Get().bannerVisible);
  };
  PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoti).Open();
  look();
  PopupSystem::GetOpenBuilder()
      .SetType(PopupType::PopupNoInternet)
      .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
      .Open();
  look();
  PopupSystem::Instance().ClosePopup();
  look();
  EXPECT_EQ(OpenPopups(), Names{"PopupNoti"});
  // The second popup swaps the bottom banner for the rectangle. Closing it hides the rectangle but
  // does not bring the bottom banner back, although the first popup is still open.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {false, false}}));
}

// A type that has no popup opens nothing, and leaves no banner over the screen beneath.
TEST_F(Ads, APopupThatIsNotThereAsksForNoBanner) {
  AppBannerRectangleAdManager::Instance().ShowBannerRectangle();  // Loads the banner, which stays hidden.
  Wait(0.5);
  // Both ways of opening a popup are tried. The banner is already loaded, so a request from either
  // one would make it visible.
  EXPECT_FALSE(PopupSystem::GetOpenBuilder().SetType(PopupType::PopupSelectJewel).Open());
  EXPECT_FALSE(PopupSystem::Instance().ShowPopup(PopupType::PopupSelectJewel,
                                                 CurrentPopupBehaviour::KeepShowing, true, true, 0));
  Wait(0.5);
  EXPECT_FALSE(Sandbox::Get().rectangleVisible);
}

TEST_F(Ads, OnlyTheLastPlaceholderIsRemoved) {
  auto& placer = World::Get().SceneRoot().AddChild("Placer").Add<ADManager>();
  placer.ADMidTemplate = [](Node&) {};
  // Two placeholders are opened. The first close removes the later one and the second close
  // removes nothing, so one child is left; closing before any was opened does nothing either.
  for (const bool open : {false, true, true, false, false}) placer.OpenMid(open);
  RunFrames(1);
  EXPECT_EQ(placer.node().ChildCount(), 1);
}

// Offline at start, the probe finds no connection and does not look again, so the bottom banner stays under
// the rectangle banner even once the network is back.
TEST_F(JourneyTest, WithoutAConnectionAtStartTheBottomBannerStaysUnderTheRectangle) {
  // Must be set before the boot, since the probe looks only at the start. The Ads fixture would
  // have booted already.
  platform.device.networkReachable = false;
  BootToHome();
  Do("network on");
  Wait(6);
  ASSERT_TRUE(InternetTracking::Instance);
  EXPECT_FALSE(InternetTracking::Instance->InternetConnected);

  PlayerData::current.solitaireData.lastLevelPlay = 10;
  AdvertisementManager::Instance().ShowBanner("RoomView DirecUIView");
  // The first call loads the rectangle and the second shows it.
  for (int call = 0; call < 2; ++call) {
    AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
    Wait(0.5);
  }
  EXPECT_TRUE(Sandbox::Get().rectangleVisible);
  // With a connection the rectangle would have hidden this banner, as in the test of the popups
  // above.
  EXPECT_TRUE(Sandbox::Get().bannerVisible);
}

// A second probe in a scene goes at once, and the first keeps what it found.
TEST_F(JourneyTest, TheFirstProbeStaysInCharge) {
  BootToHome();
  const Ref<InternetTracking> first = InternetTracking::Instance;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->InternetConnected);

  // Adding the component by hand stands for a scene that brings a probe of its own.
  World::Get().SceneRoot().AddChild("SecondProbe").Add<InternetTracking>();
  Wait(1);
  EXPECT_EQ(World::Get().Find("/SecondProbe"), nullptr);
  EXPECT_EQ(InternetTracking::Instance.Get(), first.Get());
  EXPECT_TRUE(first->InternetConnected);
}

// Where no answer is required, the form is loaded but never shown.
TEST_F(JourneyTest, ConsentThatIsNotRequiredIsNeverAsked) {
  BootToHome();
  // Read once into a list, because a second reading would no longer hold the reports of the start.
  const Names reports = Reports();
  EXPECT_THAT(reports, Contains(StartsWith("consent load_form")));
  EXPECT_THAT(reports, Not(Contains(StartsWith("consent show_form"))));
  EXPECT_FALSE(Shows("Your privacy"));
}

TEST_F(JourneyTest, ConsentIsAskedOnceWhenItIsRequired) {
  // The setting has to be in place before the boot, when consent is asked.
  Settings::Overlay({{"consentRequired", true}});
  BootToHome();
  TapOn("Accept");
  EXPECT_FALSE(Shows("Your privacy"));
}

TEST_F(JourneyTest, AConsentServiceThatFailsAsksNothing) {
  Settings::Overlay({{"consentRequired", true}});
  // Boots without going on to the home, so that the error is set before the three seconds in which
  // the form could appear.
  Boot();
  Sandbox::Get().conditions.consentError = "The consent service is not reachable";
  Wait(3);
  EXPECT_FALSE(Shows("Your privacy"));
}

}  // namespace
}  // namespace tavik
