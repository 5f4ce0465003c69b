#pragma once

#include <httplib.h>

#include <future>
#include <string>
#include <thread>

namespace tavik {

/// An HTTP server on a free port of this machine. It never answers a request for "/stuck".
class LoopbackServer {
 public:
  /// `route` adds the handlers, which run on the server's threads.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& route) {
    server_.Get("/stuck", [this](const httplib::Request&, httplib::Response&) { released_.wait(); });
    route(server_);
    site_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    release_.set_value();
    server_.stop();
  }

  const std::string& Site() const { return site_; }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future();
  httplib::Server server_;
  std::jthread thread_;
  std::string site_;
};

}  // namespace tavik
