// The songs fetched from the cloud when a download goes wrong half way: nothing of a song that did not
// arrive whole stays in the data folder, so that the next launch fetches it again.

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "decor/music/cloud_store_manager.h"
#include "engine/assets/files.h"
#include "engine/assets/http.h"
#include "engine/assets/settings.h"
#include "platform/desktop/desktop_file_system.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// The first song is cut off half way; the place of the second is taken, while it downloads, by a folder.
constexpr const char* kCutOff = "TavikMusic1.mp3";
constexpr const char* kBlocked = "TavikMusic3.mp3";

std::string SongBytes(const std::string& name) {
  std::ifstream file(DesktopFileSystem::DefaultAssetFolder() / "cloud" / "Music" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class SongDownload : public JourneyTest {
 protected:
  SongDownload()
      : server([this](httplib::Server& routes) {
          routes.Get(R"(/Music/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            const std::string bytes = SongBytes(name);
            if (!broken) return response.set_content(bytes, "audio/mpeg");
            if (name == kCutOff) {
              // Half the song, and then the line goes dead.
              response.set_content_provider(
                  bytes.size(), "audio/mpeg",
                  [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write(bytes.data(), bytes.size() / 2);
                    return offset == 0;
                  });
              return;
            }
            if (name == kBlocked) fs::create_directories(Folder() / "Music" / name / "taken");
            response.set_content(bytes, "audio/mpeg");
          });
        }) {
    Settings::Overlay({{"cloud", {{"address", server.Site()}}}});
  }

  static bool HasClip(int index) {
    return static_cast<bool>(CloudStoreManager::Instance().soundLists.at(index)->soundClip);
  }

  static std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const std::string& file : Files::List("Music")) {
      if (file.ends_with(".part") || file.ends_with(".tmp")) names.push_back(file);
    }
    return names;
  }

  std::atomic<bool> broken = true;
  LoopbackServer server;
};

TEST_F(SongDownload, LeavesNothingOfASongThatDidNotArriveWhole) {
  BootToHome();
  Wait(2);
  EXPECT_FALSE(Files::Exists(std::string("Music/") + kCutOff));
  EXPECT_FALSE(HasClip(0));
  EXPECT_FALSE(HasClip(1));  // its file could not take the song's name
  for (int song = 2; song < 6; ++song) EXPECT_TRUE(HasClip(song)) << song;
  EXPECT_THAT(Leftovers(), testing::IsEmpty());

  // The next launch, with the way clear, fetches the two again and whole.
  fs::remove_all(Folder() / "Music" / kBlocked);
  broken = false;
  BootToHome();
  Wait(2);
  EXPECT_TRUE(HasClip(0));
  EXPECT_TRUE(HasClip(1));
  EXPECT_EQ(Files::Read(std::string("Music/") + kCutOff), SongBytes(kCutOff));
  EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

// A text file of the storage comes into the data folder under its own path, and what it says is logged.
class TextDownload : public JourneyTest {
 protected:
  TextDownload() {
    fs::create_directories(Folder() / "storage" / "notes");
    std::ofstream(Folder() / "storage" / "notes" / "hello.txt") << "hello";
    Settings::Overlay({{"cloud", {{"address", Http::FileUrl(Folder() / "storage")}}}});
    spdlog::default_logger()->sinks().push_back(sink);
  }
  ~TextDownload() override { spdlog::default_logger()->sinks().pop_back(); }

  /// The lines logged since the last time.
  std::vector<std::string> Logged() {
    std::vector<std::string> lines;
    for (const spdlog::details::log_msg_buffer& line : sink->last_raw())
      lines.emplace_back(line.payload.begin(), line.payload.end());
    sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().back() = sink;
    return lines;
  }

  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
};

TEST_F(TextDownload, LandsInTheDataFolderAndIsLogged) {
  BootToHome();
  CloudStoreManager& cloud = CloudStoreManager::Instance();
  Logged();
  cloud.DownloadTextFile("notes/hello.txt");
  Wait(0.5);
  EXPECT_EQ(Files::Read("notes/hello.txt"), "hello");
  EXPECT_THAT(Logged(),
              testing::AllOf(testing::Contains(testing::EndsWith("notes/hello.txt")),
                             testing::Contains("waithello"), testing::Not(testing::Contains("Text Exist"))));

  cloud.DownloadTextFile("notes/hello.txt");  // there already: fetched again
  Wait(0.5);
  EXPECT_THAT(Logged(), testing::AllOf(testing::Contains("Text Exist"), testing::Contains("waithello")));

  cloud.DownloadTextFile("../outside.txt");     // names nothing in the data folder
  cloud.DownloadTextFile("notes/missing.txt");  // a failure is not told
  Wait(0.5);
  EXPECT_FALSE(fs::exists(Folder().parent_path() / "outside.txt"));
  EXPECT_FALSE(Files::Exists("notes/missing.txt"));
  EXPECT_THAT(Logged(), testing::AllOf(testing::Contains("null"),
                                       testing::Not(testing::Contains(testing::StartsWith("wait")))));
}

}  // namespace
}  // namespace tavik
