#pragma once

// The card scene against a promotion server on this machine.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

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

class Promotions : public JourneyTest {
 protected:
  void Route(httplib::Server& server) {
    server.Get("/newgame/bigad.php", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(reply, "text/plain");
    });
    server.Get("/ad/new_more/new_more.php", [this](const httplib::Request&, httplib::Response& response) {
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
  std::string icons;
  std::string picture;
  int pictureRequests = 0;
  LoopbackServer server{[this](httplib::Server& each) { Route(each); }};
};

}  // namespace tavik
