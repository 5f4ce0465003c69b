/*
 * Boots the game against small configuration documents from a loopback server and checks which ads
 * appear, then takes the shipped settings through ads, a purchase and a level and checks each
 * address requested. A case pairs a path with four booleans in the order WhatThePlayerMeets fills
 * them. Publish has to run first, because the address must be in the settings before boot. After
 * it, the levels set and the waits between calls decide which ads are due.
 */
#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "engine/assets/settings.h"
#include "platform/http_client.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/inactivity_interstitial.h"
#include "services/ads/rectangle_banner.h"
#include "services/purchases/iap_manager.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

using testing::IsEmpty;
using testing::Not;

void Route(httplib::Server& routes) {
  const auto serve = [&](const char* path, const char* body) {
    // The handler copies both pointers because it runs after serve has returned; they stay valid
    // since they point at string literals.
    routes.Get(path,
               [=](const httplib::Request&, httplib::Response& out) { out.set_content(body, "text/json"); });
  };
  serve("/rules",
        R"({"config_lv_start_fullad": 30, "configTimeShowads": 0, "countDown_15s_interstitial_ads": 4,
                     "QRT_level_Show_Interstitial_15s": 3, "QRT_level_Show_BannerRectangle": 3})");
  serve("/off", R"({"ads_display": false})");
  // Breaks off inside false, so it is not valid JSON. The configTimeShowads before the break must
  // not take effect either, as this case expects the shipped outcomes.
  serve("/garbage", R"({"configTimeShowads": 0, "ads_display": fals)");
}

struct RulesCase {
  const char* path;
  std::vector<bool> shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the path instead of the raw bytes
// of the struct.
void PrintTo(const RulesCase& published, std::ostream* out) {
  *out << published.path;
}

// What the player meets: a rectangle banner at level 5, an interstitial at level 20, a second one six seconds
// after the first at level 30, and an interstitial after five idle seconds at level 5.
const std::vector<bool> kShipped = {false, true, false, false};

class RemoteRules : public JourneyTest, public testing::WithParamInterface<RulesCase> {
 protected:
  void Publish(const std::string& path) {
    Settings::Overlay({{"remoteConfig", {{"address", server.Site() + path}}}});
    Boot();
    Sandbox::Get().remoteConfig.requestOptions.timeout = 1;  // For the server that never answers.
    // Outlasts the shortened timeout, so that /stuck too has been given up before any ad is tried.
    Wait(3);
  }

  bool CloseAdIfShown() {
    Wait(0.1);
    const bool shown = Shows("Test ad") && Do("targets").dump().find("TestAd/Close") != std::string::npos;
    if (shown) TapOn("TestAd/Close");
    return shown;
  }

  bool ShowsInterstitialAt(int level) {
    PlayerData::current.solitaireData.lastLevelPlay = level;
    AdvertisementManager::Instance().ShowInterstitial("replay", {});
    return CloseAdIfShown();
  }

  std::vector<bool> WhatThePlayerMeets() {
    std::vector<bool> shown;
    PlayerData::current.solitaireData.lastLevelPlay = 5;
    for (int call = 0; call < 2; ++call) AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
    Wait(0.1);
    shown.push_back(Sandbox::Get().rectangleVisible);
    AppBannerRectangleAdManager::Instance().HideBannerRectangle();

    shown.push_back(ShowsInterstitialAt(20));
    // The result is dropped: this call only puts an interstitial request six seconds ahead of the
    // one that is recorded.
    ShowsInterstitialAt(30);
    Wait(6);
    shown.push_back(ShowsInterstitialAt(30));

    PlayerData::current.solitaireData.lastLevelPlay = 5;
    Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;
    // Just longer than the 4 in /rules, so the ad is due there, while the shipped rules still show
    // none.
    Wait(5);
    shown.push_back(CloseAdIfShown());
    return shown;
  }

  LoopbackServer server{Route};
};

TEST_P(RemoteRules, ChangeWhichAdsThePlayerMeets) {
  Publish(GetParam().path);
  EXPECT_EQ(WhatThePlayerMeets(), GetParam().shown) << GetParam().path;
}

// The name generator skips the leading slash, "/rules" becoming "rules", because test names may
// not contain one.
INSTANTIATE_TEST_SUITE_P(Published, RemoteRules,
                         testing::Values(RulesCase{"/rules", {true, false, true, true}},
                                         RulesCase{"/off", {false, false, false, false}},
                                         RulesCase{"/garbage", kShipped}, RulesCase{"/stuck", kShipped},
                                         RulesCase{"/missing", kShipped}),
                         [](const testing::TestParamInfo<RulesCase>& info) { return info.param.path + 1; });

/// Stands between the game and the platform's HTTP client while it exists, and remembers each address.
class RecordingHttp : public HttpClient {
 public:
  // inner_ is bound before the body replaces the platform's pointer; the other way round it would
  // refer to this object and Get would call itself.
  RecordingHttp() : inner_(*CurrentPlatform().http) { CurrentPlatform().http = this; }
  ~RecordingHttp() override { CurrentPlatform().http = &inner_; }

  void Get(const std::string& url, const HttpOptions& options, Callback done) override {
    // Noted before forwarding, so a request that fails or never answers still counts.
    urls.push_back(url);
    inner_.Get(url, options, std::move(done));
  }
  void Poll() override { inner_.Poll(); }

  std::vector<std::string> urls;

 private:
  HttpClient& inner_;
};

// Everything that reaches outside goes through the platform's HTTP client or its link opener.
TEST_F(JourneyTest, TheShippedSettingsOpenNoConnection) {
  // Installed before the boot, so that requests made while starting are recorded too.
  RecordingHttp http;
  BootToHome();

  const auto closeEverything = [this] {
    while (Sandbox::Get().CurrentSheet()) {
      Wait(3.5);
      Back();
    }
  };
  PlayerData::current.solitaireData.lastLevelPlay = 20;
  AdvertisementManager::Instance().ShowInterstitial("replay", {});
  closeEverything();
  AdvertisementManager::Instance().ShowRewardedVideo({}, {}, "daily_bonus");
  closeEverything();
  IAPManager::Instance().PurchaseButtonClick("coinpackage1", [](const Product&) {});
  Wait(0.5);
  TapOn("Accept");
  Do("popup PopupNoInternet");
  Pause();
  Resume();
  closeEverything();
  World::Get().LoadSceneNow("Game");
  Wait(20);
  closeEverything();
  Do("home");
  Wait(20);

  // Without this the loop below would pass on an empty list and prove nothing.
  EXPECT_THAT(http.urls, Not(IsEmpty()));
  for (const std::string& url : http.urls) {
    EXPECT_TRUE(url.empty() || url.starts_with("file://")) << url;
  }
  EXPECT_THAT(platform.device.openedLinks, IsEmpty());
}

}  // namespace
}  // namespace tavik
