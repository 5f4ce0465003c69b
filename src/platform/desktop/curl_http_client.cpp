/*
 * Fetches addresses with libcurl, each on its own thread, and hands the answers back on the thread
 * that polls. `Get` starts a `Download` and keeps its future beside the callback; `Poll` runs the
 * callbacks whose futures are ready. A refused address takes the same path with a future that is
 * ready at once, so its callback waits for `Poll` too. The threads watch the atomic `closing_`
 * through curl's progress callback.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavik {
namespace {

constexpr long kMaxRedirects = 5;

// One GET, from start to end, on the calling thread.
class Download {
 public:
  Download(const HttpOptions& options, const std::atomic<bool>& cancelled)
      : options_(options), cancelled_(cancelled) {}

  HttpResponse Run(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) return {.error = "cannot start a request"};

    Configure(handle.get(), url);
    const CURLcode result = curl_easy_perform(handle.get());
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);

    HttpResponse response{.status = static_cast<int>(status)};
    if (tooLarge_) {
      response.error = "the answer is larger than " + std::to_string(options_.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= 400) {
      response.error = "HTTP status " + std::to_string(status);
    } else {
      response.body = std::move(body_);
    }
    return response;
  }

 private:
  void Configure(CURL* curl, const std::string& url) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To curl a timeout of 0 means no limit, so 0.0004 s, which truncates to 0 ms, is raised to 1
    // ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options_.timeout * 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Download::OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Download::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }

  // Taking fewer bytes than offered makes curl abort. With `maxBytes` 100 and 90 held, a block of
  // 10 is kept and one of 11 ends the transfer.
  static std::size_t OnData(char* data, std::size_t, std::size_t count, void* context) {
    Download& self = *static_cast<Download*>(context);
    self.tooLarge_ = self.body_.size() + count > self.options_.maxBytes;
    if (self.tooLarge_) return 0;
    self.body_.append(data, count);
    return count;
  }

  static int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(context)->cancelled_ ? 1 : 0;
  }

  HttpOptions options_;
  const std::atomic<bool>& cancelled_;
  std::string body_;
  bool tooLarge_ = false;
};

bool IsFetchable(const std::string& url) {
  const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
  // curl reads the address as a C string, which would end at an embedded NUL.
  return known && url.find('\0') == std::string::npos;
}

}  // namespace

// The flag must be set first: it makes running transfers give up at curl's next progress call.
// Clearing then waits for their threads, since a future from `std::async` blocks in its
// destructor, so no thread outlives the flag it reads.
CurlHttpClient::~CurlHttpClient() {
  closing_ = true;
  transfers_.clear();
}

void CurlHttpClient::Get(const std::string& url, const HttpOptions& options, Callback done) {
  if (!IsFetchable(url)) return Refuse(url.empty() ? "no address" : "not a web address", std::move(done));

  auto fetch = [this, url, options] {
    // Threads that arrive together wait here until the first has finished the set-up, which runs
    // once.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Download(options, closing_).Run(url);
  };
  transfers_.push_back({std::async(std::launch::async, std::move(fetch)), std::move(done)});
}

void CurlHttpClient::Refuse(std::string error, Callback done) {
  std::promise<HttpResponse> answer;
  answer.set_value({.error = std::move(error)});
  transfers_.push_back({answer.get_future(), std::move(done)});
}

// The list is swapped out before the loop, so a callback that calls `Get` appends to a fresh one
// without upsetting the iteration. Unfinished transfers are put back for the next call.
void CurlHttpClient::Poll() {
  // An answer may start further requests.
  for (Transfer& transfer : std::exchange(transfers_, {})) {
    if (transfer.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      transfer.done(transfer.response.get());
    } else {
      transfers_.push_back(std::move(transfer));
    }
  }
}

void CurlHttpClient::WaitForAll() const {
  for (const Transfer& transfer : transfers_) transfer.response.wait();
}

}  // namespace tavik
