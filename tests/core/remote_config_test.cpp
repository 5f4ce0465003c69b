/*
 * Runs the start-up fetch of remote values against a sandboxed service and compares the status and
 * the static RemoteConfig fields afterwards. A loopback HTTP server answers with good, broken or
 * failing bodies, and PublishAt points the settings at one of its paths. StartUp then loads a
 * scene holding RemoteServicesInit, replaces it and runs ten frames while the sandbox is pumped.
 * The address has to be published before StartUp, because the request goes out during it.
 */
#include "core/remote/remote_config.h"

#include <nlohmann/json.hpp>

#include "core/core_test.h"
#include "engine/assets/settings.h"
#include "platform/sandbox/sandbox.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

using FetchStatus = RemoteConfigService::FetchStatus;

class RemoteValues : public CoreTest {
 protected:
  // The sandbox moves on by one fixed step at the start of a frame, so a pending answer can arrive
  // while a test runs its frames.
  RemoteValues() {
    engine().frameStarted.Connect([this] { sandbox.Pump(Engine::kFrameSeconds); });
  }

  static void Route(httplib::Server& routes) {
    const auto serve = [&](const char* path, int status, const char* body) {
      // The handler outlives Route, so it copies the status and the body pointer. The bodies are
      // string literals, which last as long as the program.
      routes.Get(path, [=](const httplib::Request&, httplib::Response& out) {
        out.status = status;
        out.body = body;
      });
    };
    serve("/good", 200, R"({"countDown_15s_interstitial_ads": 7.9, "QRT_level_Show_OpenAds": 12.6,
        "config_blur_theme": 0.5, "ads_display": false, "config_backtohome": 4294967299,
        "configTimeShowads": "soon", "isShowingDoubleAds": 0, "QRT_level_Show_BannerRectangle": 1e300})");
    // The closing brace is absent, so this is not valid JSON, although the one value in it could
    // be read.
    serve("/cut", 200, R"({"configTimeShowads": 1)");
    // Valid JSON, but an array where an object of named values is expected.
    serve("/list", 200, "[1]");
    serve("/empty", 200, "");
    // The body is well formed and would set 1, so a later 60 shows that the status was looked at
    // before the body.
    serve("/down", 500, R"({"configTimeShowads": 1})");
    serve("/busy", 429, "");
  }

  void PublishAt(const std::string& path) {
    Settings::Overlay({{"remoteConfig", {{"address", server.Site() + path}}}});
  }

  // The scene is gone long before the answers come.
  FetchStatus StartUp() {
    LoadScene([](Node& root) { root.AddChild("Remote").Add<RemoteServicesInit>(); });
    LoadScene();
    RunFrames(10);
    return sandbox.remoteConfig.Info().status;
  }

  Sandbox sandbox{platform.files};
  LoopbackServer server{Route};
};

TEST_F(RemoteValues, TheShippedFileIsFetchedAndNamesEveryKey) {
  // Set to something other than the published value first, so that the 60 below must come from the
  // fetch.
  RemoteConfig::configTimeShowads = 1;
  EXPECT_EQ(StartUp(), FetchStatus::Success);
  EXPECT_EQ(RemoteConfig::configTimeShowads, 60);
  EXPECT_EQ(sandbox.remoteConfig.Keys().size(), 11u);
}

TEST_F(RemoteValues, PublishedValuesAreConvertedAndWrongOnesIgnored) {
  PublishAt("/good");
  StartUp();
  // Fractions are cut off, not rounded: 7.9 gives 7 and 12.6 gives 12.
  EXPECT_EQ(RemoteConfig::countDown_15s_interstitial_ads, 7);
  EXPECT_EQ(RemoteConfig::QRT_level_Show_OpenAds, 12);
  EXPECT_EQ(RemoteConfig::config_blur_theme, 0.5f);
  // 4294967299 is 2^32 + 3, and keeping the low 32 bits leaves 3.
  EXPECT_EQ(RemoteConfig::config_backtohome, 3);
  // 1e300 fits no integer type and ends at the largest int instead of wrapping.
  EXPECT_EQ(RemoteConfig::QRT_level_Show_BannerRectangle, std::numeric_limits<int>::max());
  EXPECT_FALSE(RemoteConfig::ads_display);

  // A string is no number and the number 0 is no bool, so both fields keep their defaults. The
  // third key is absent from the answer.
  EXPECT_EQ(RemoteConfig::configTimeShowads, 60);
  EXPECT_TRUE(RemoteConfig::isShowingDoubleAds);
  EXPECT_EQ(RemoteConfig::QRT_level_Show_Interstitial_15s, 10);
}

TEST_F(RemoteValues, GarbageAndSilenceLeaveTheDefaults) {
  for (const char* path : {"/cut", "/list", "/empty", "/down", "/missing"}) {
    PublishAt(path);
    EXPECT_EQ(StartUp(), FetchStatus::Error) << path;
  }
  PublishAt("/busy");
  EXPECT_EQ(StartUp(), FetchStatus::Throttled);

  PublishAt("/stuck");
  // The timeout is shortened only after the other paths have been tried, so they run with the
  // usual one.
  sandbox.remoteConfig.requestOptions.timeout = 0.05f;
  EXPECT_EQ(StartUp(), FetchStatus::Error);
  EXPECT_EQ(RemoteConfig::configTimeShowads, 60);
}

TEST_F(RemoteValues, NothingArrivesWithoutTheServicesOrANetwork) {
  sandbox.conditions.remoteServicesMissing = true;
  EXPECT_EQ(StartUp(), FetchStatus::None);

  // With the services back but no network, a fetch is attempted and fails, which differs from the
  // None of a fetch that was not begun.
  sandbox.conditions.remoteServicesMissing = false;
  platform.device.networkReachable = false;
  EXPECT_EQ(StartUp(), FetchStatus::Error);
}

}  // namespace
}  // namespace tavik
