// The desktop stand-ins' answers that the game asks for only from its older panels: the host's exit dialog
// and its rewarded video, and a remote fetch inside the time that the last one is good for.

#include <gmock/gmock.h>

#include "platform/sandbox/sandbox.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

using FetchTask = RemoteConfigService::FetchTask;

constexpr std::int64_t kExitDialogCode = 2;
constexpr std::int64_t kVideoAdCode = 8;

class StandinReplies : public EngineTest {
 protected:
  void Pump(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) sandbox.Pump(1 / 60.0f);
  }

  void Ask(std::int64_t code) { sandbox.host.CallStatic("Host", "saveParam", {{"code", code}}); }

  /// The host's answers but the word of whether a video is ready, which it also sends.
  std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    while (const std::optional<HostMessage> message = sandbox.host.TakeMessage()) {
      if (message->method != "notifyVideoReady") answers.push_back(message->method);
    }
    return answers;
  }

  Sandbox sandbox{platform.files};
};

TEST_F(StandinReplies, TheExitDialogQuitsOnlyWhenAccepted) {
  for (const bool accepted : {false, true}) {
    Ask(kExitDialogCode);
    const SandboxSheet* sheet = sandbox.CurrentSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->kind, SheetKind::Exit);
    EXPECT_EQ(sheet->title, "Quit");
    sandbox.Dismiss(accepted);
    EXPECT_EQ(platform.device.IsQuitRequested(), accepted) << accepted;
    EXPECT_EQ(sandbox.CurrentSheet(), nullptr);
  }
}

TEST_F(StandinReplies, TheHostsVideoPaysGoldOnceWatchedAndNothingWhenLeftEarly) {
  Answers();
  Ask(kVideoAdCode);
  ASSERT_NE(sandbox.CurrentSheet(), nullptr);
  Pump(60);
  sandbox.Dismiss(false);  // left after a second
  Pump(2);
  EXPECT_THAT(Answers(), testing::IsEmpty());

  Ask(kVideoAdCode);
  Pump(400);
  sandbox.Dismiss(false);
  Pump(2);
  EXPECT_THAT(Answers(), testing::ElementsAre("addGold"));

  platform.device.networkReachable = false;  // no video to show
  Ask(kVideoAdCode);
  EXPECT_EQ(sandbox.CurrentSheet(), nullptr);
}

class CachedFetch : public EngineTest {
 protected:
  CachedFetch() { sandbox.remoteConfig.Configure(server.Site() + "/values"); }

  FetchTask Fetch(int cacheSeconds) {
    std::optional<FetchTask> answer;
    sandbox.remoteConfig.Fetch(cacheSeconds, [&](FetchTask task) { answer = task; });
    for (int frame = 0; frame < 300 && !answer; ++frame) {
      RunFrames(1);
      sandbox.Pump(1 / 60.0f);
    }
    EXPECT_TRUE(answer);
    return answer.value_or(FetchTask::Faulted);
  }

  int Fetches() {
    const std::vector<ServiceReport> reports = sandbox.TakeReports();
    return static_cast<int>(
        std::ranges::count_if(reports, [](const ServiceReport& report) { return report.name == "fetch"; }));
  }

  Sandbox sandbox{platform.files};
  LoopbackServer server{[](httplib::Server& routes) {
    routes.Get("/values", [](const httplib::Request&, httplib::Response& out) {
      out.set_content(R"({"configTimeShowads": 30})", "application/json");
    });
  }};
};

TEST_F(CachedFetch, AFetchWithinTheCacheTimeAsksNothingAndOneAfterItAsksAgain) {
  EXPECT_EQ(Fetch(0), FetchTask::Completed);
  EXPECT_EQ(Fetches(), 1);

  EXPECT_EQ(Fetch(600), FetchTask::Completed);
  EXPECT_EQ(Fetches(), 0);
  EXPECT_EQ(sandbox.remoteConfig.Info().status, RemoteConfigService::FetchStatus::Success);

  platform.clock.Shift(std::chrono::seconds(601));
  EXPECT_EQ(Fetch(600), FetchTask::Completed);
  EXPECT_EQ(Fetches(), 1);
  EXPECT_EQ(Fetch(0), FetchTask::Completed);  // no cache asked for: always a fetch
  EXPECT_EQ(Fetches(), 1);
}

}  // namespace
}  // namespace tavik
