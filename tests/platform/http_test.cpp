/*
 * Fetches pages from a loopback server and files from disk, and checks that failures come back as
 * answers too. Fetch starts a request, sees that it is still open, runs one frame and expects it
 * to be done, so each URL passed to it is also a check of that timing.
 */
#include "engine/assets/http.h"

#include <gmock/gmock.h>

#include "engine/assets/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

using testing::HasSubstr;

class Requests : public EngineTest {
 protected:
  static void Route(httplib::Server& routes) {
    using httplib::Request;
    using httplib::Response;
    routes.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
    routes.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo?text=here"); });
    routes.Get("/local", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    // One byte more than the limit of 99'999 that the failure test sets.
    routes.Get("/large", [](const Request&, Response& out) { out.body.assign(100'000, 'x'); });
  }

  HttpRequest Fetch(const std::string& url, const HttpOptions& options = {}) {
    HttpRequest request = Http::Get(url, options);
    EXPECT_FALSE(request.IsDone()) << url;
    RunFrames(1);
    EXPECT_TRUE(request.IsDone()) << url;
    return request;
  }

  // Must stay above the site, which is initialized from it.
  LoopbackServer server{Route};
  std::string site = server.Site();
};

TEST_F(Requests, FetchPagesAndFiles) {
  // Unescaped, the & would end the parameter and the echo would be just "a".
  EXPECT_EQ(Fetch(site + "/echo?text=" + Http::Escape("a&b=ż /")).Body(), "a&b=ż /");
  EXPECT_EQ(Fetch(site + "/moved").Body(), "here");

  platform.device.networkReachable = false;
  EXPECT_FALSE(Fetch(site + "/moved").Ok());
  // A space, a percent sign and a hash all have to survive the way into a URL and back, and the
  // file must load with the network off.
  Files::Write("a 100% #1", "kept");
  EXPECT_EQ(Fetch(Http::FileUrl(Folder() / "a 100% #1")).Body(), "kept");
}

TEST_F(Requests, EveryFailureIsAnAnswer) {
  EXPECT_EQ(Fetch(site + "/missing").Status(), 404);
  EXPECT_THAT(Fetch(site + "/large", {.maxBytes = 99'999}).Error(), HasSubstr("larger"));
  EXPECT_THAT(Fetch(site + "/stuck", {.timeout = 0.05f}).Error(), HasSubstr("Timeout"));
  for (const std::string& url : {site + "/missing", site + "/local", {}, {"ftp://host/"}, {"file:///none"}}) {
    EXPECT_FALSE(Fetch(url).Ok()) << url;
  }
}

TEST_F(Requests, AStuckOneHoldsUpNeitherTheFrameNorTheEnd) {
  CurlHttpClient client;
  // With a timeout of 1e5 s, a Poll or a destructor that waited for the answer would hang the
  // test. The callback must not run, even as the client goes.
  client.Get(site + "/stuck", {.timeout = 1e5f}, [](const HttpResponse&) { ADD_FAILURE(); });
  client.Poll();
}

}  // namespace
}  // namespace tavik
