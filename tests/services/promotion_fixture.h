#pragma once

// The card scene against a promotion server on this machine.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/assets/settings.h"
#include "platform/picture.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace tavik {

/// A small picture as a server sends it. The file is this process's own: tests run side by side.
inline std::string PngBytes() {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tavik_promotion_test_" + std::to_string(getpid()) + ".png");
  SavePng(Picture({8, 6}, Pixel{200, 120, 40, 255}), file);
  std::ifstream in(file, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(file);
  return bytes;
}

/// A picture of 24-bit pixels, without alpha, as a server might send it: two by two, in a plain bitmap.
inline std::string Bmp24Bytes() {
  std::string bytes = "BM";
  const auto put = [&bytes](std::initializer_list<std::uint32_t> values, int size) {
    for (const std::uint32_t value : values) {
      for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
  };
  put({70, 0, 54}, 4);                // file size, reserved, where the pixels start
  put({40, 2, 2}, 4);                 // header size, width, height
  put({1, 24}, 2);                    // planes, bits per pixel
  put({0, 16, 2835, 2835, 0, 0}, 4);  // uncompressed, pixel bytes, resolution, colours
  for (int row = 0; row < 2; ++row) {
    put({0xc87828, 0xc87828}, 3);
    put({0}, 2);  // each row is padded to four bytes
  }
  return bytes;
}

/// Keeps the lines that the game logs while it lives.
class LogListener {
 public:
  LogListener() { spdlog::default_logger()->sinks().push_back(sink_); }
  ~LogListener() { std::erase(spdlog::default_logger()->sinks(), sink_); }
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

  std::vector<std::string> Lines() const { return sink_->last_formatted(); }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024);
};

class Promotions : public JourneyTest {
 protected:
  void Route(httplib::Server& server) {
    server.Get("/newgame/bigad.php", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(reply, "text/plain");
    });
    server.Get("/ad/new_more/new_more.php", [this](const httplib::Request&, httplib::Response& response) {
      response.status = moreGamesStatus;
      response.set_content(moreGames, "text/plain");
    });
    server.Get("/ad/get_games_from_cocos2d.php",
               [this](const httplib::Request&, httplib::Response& response) {
                 response.set_content(icons, "text/plain");
               });
    server.Get("/fish.png", [this](const httplib::Request&, httplib::Response& response) {
      ++pictureRequests;
      response.set_content(picture, "image/png");
    });
  }

  void Serve(const std::string& list, std::string pictureBytes = PngBytes()) {
    reply = list;
    picture = std::move(pictureBytes);
    Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
    BootToHome();
    Do("group Main");
    Wait(2);
  }

  std::string Link(const std::string& package) { return "https://store.example/details?id=" + package; }

  std::string reply;
  std::string moreGames;
  int moreGamesStatus = 200;
  std::string icons;
  std::string picture;
  int pictureRequests = 0;
  LoopbackServer server{[this](httplib::Server& each) { Route(each); }};
};

}  // namespace tavik
