// Plays the real program in a virtual X display with real mouse events, as a new player would: the first
// launch's story and tutorial, level 1 with its tutorial hand, the win, level 2. Then it ends the program
// with a signal and finds the progress at the next start.
//
// The driver plays the same taps beside it. It says where each one lands, and what the window shows once
// the program has answered it; the program's own reports say how far it has come.

#include <gmock/gmock.h>

#include <fstream>

#include "app/child_process.h"
#include "app/window_picture.h"
#include "core/player/player_data.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_file_system.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;
using Regions = std::vector<PixelRect>;

constexpr const char* kWindowTitle = "Tavik Solitaire";
constexpr const char* kBannerSeen = R"("name":"ad_impression")";
constexpr const char* kHomeReady = "Load assetbundle";  // logged once the home's room is built
constexpr double kStartLimitSeconds = 30;
constexpr double kBootSeconds = 3;           // from the room being built to a home that takes taps
constexpr double kAnswerLimitSeconds = 30;   // for the window to show the answer to a click
constexpr double kUntakenScreenSeconds = 6;  // the same for a screen, which a scene may take long to load
constexpr double kUntakenSeconds = 2.5;      // a click that has changed nothing by then is made again
constexpr int kMostClicks = 3;               // of one click, the first and its repeats
constexpr double kPollSeconds = 0.1;
constexpr double kUnlike = 12;  // grey levels: less than this, and a region shows the same
constexpr double kStill = 1;    // grey levels from one look at the window to the next

// The driver's simulated time for each kind of answer to play out.
constexpr double kScreenAnswer = 1.5;     // a story line, a tutorial step, a popup button
constexpr double kTutorialStep = 0.8;     // the next card of the level's tutorial is lit
constexpr double kWinPopupSettles = 2.5;  // its stars, coins and the button to go on
constexpr double kPopupOpens = 0.6;

// Where the answers show, in the window's pixels.
constexpr PixelRect kWholeWindow{0, 0, 720, 1280};
// A table card taken shows in the score, a draw in the count on the hand pile. The hand of the level's
// tutorial may point at the one, but never while its answer is awaited.
constexpr PixelRect kScore{45, 65, 135, 55};
constexpr PixelRect kHandCount{255, 1012, 50, 44};
constexpr PixelSize kCardSize{80, 110};
constexpr double kScreenAlike = 4;  // over the whole window, where only the scenery moves
constexpr double kLitAlike = 45;    // grey levels over a card: its suit may differ, not whether it is lit

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The reports to the analytics services in a journal of them, one a line, in order. Both games make
/// the same ones for the same taps, unlike the notifications' texts, which are chosen at random, and the
/// banners' impressions, which come in their own time.
std::vector<std::string> GameReports(const fs::path& journal) {
  std::vector<std::string> reports;
  std::ifstream in(journal);
  for (std::string line; std::getline(in, line);) {
    const bool analytics =
        line.starts_with(R"({"service":"analytics")") || line.starts_with(R"({"service":"second_analytics")");
    if (analytics && line.find(kBannerSeen) == std::string::npos) {
      reports.push_back(line);
    }
  }
  return reports;
}

class WindowJourney : public PlayJourney {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("import")) {
      GTEST_SKIP() << "needs Xvfb, xdotool and import";
    }
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    xvfb_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                           "800x1400x24", "-nolisten", "tcp"},
                  std::vector<std::string>{}, Folder() / "xvfb.log", pipe[1]);
    close(pipe[1]);
    // The server writes its number and then the end of the line, in two writes: the pipe stays open
    // until both are read, or the server fails on the second and goes.
    std::string number;
    char letter = 0;
    while (read(pipe[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(pipe[0]);
    ASSERT_EQ(letter, '\n') << "Xvfb did not start";
    display_ = ":" + number;
  }

  /// Starts the program on the display and waits for its home, and for it to take clicks unless told not to.
  void StartGame(bool clicks = true) {
    const fs::path program =
        DesktopFileSystem::DefaultAssetFolder().parent_path() / "bin" / "tavik-solitaire";
    log_ = Folder() / ("game" + std::to_string(++starts_) + ".log");
    // The session bus library that the window system opens keeps a buffer to the end.
    const fs::path suppressions = Folder() / "leaks.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    game_.emplace(std::vector<std::string>{program.string(), "--data", GameData().string()},
                  std::vector<std::string>{"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy",
                                           "XDG_RUNTIME_DIR=" + Folder().string(), "SDL_VIDEODRIVER=x11",
                                           "LSAN_OPTIONS=suppressions=" + suppressions.string()},
                  log_);
    ASSERT_TRUE(WaitFor([this] { return !game_->Running() || Logged(kHomeReady); }, kStartLimitSeconds))
        << "no home within the limit:\n"
        << Read(log_);
    ASSERT_TRUE(game_->Running()) << Read(log_) << "\nthe display " << display_ << ":\n"
                                  << Read(Folder() / "xvfb.log");
    window_ = XdoTool("search --sync --name '" + std::string(kWindowTitle) + "'");
    ASSERT_FALSE(window_.empty());
    if (clicks) Sleep(kBootSeconds);
  }

  void EndGame() {
    ASSERT_EQ(game_->Terminate(), 0) << Read(log_);
    game_.reset();
  }

  /// Clicks what the driver reaches at a path ending like this, in both games, once the window shows what
  /// the driver shows or a while has passed.
  void Click(
      const std::string& pathEnd, const std::function<void()>& settle = [] {}) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      const Picture driver = Capture();
      WaitFor([&] { return Unlikeness(Grab(), driver, kWholeWindow) < kScreenAlike; }, kUntakenSeconds);
      return ClickAt(target.at("at"), {.regions = {kWholeWindow}}, [&] {
        Wait(kScreenAnswer);
        settle();
      });
    }
    FAIL() << "no tap reaches " << pathEnd << " among " << targets;
  }

  /// Where the answer to a click shows in the window, and how closely it must match the driver's.
  struct Answer {
    Regions regions;
    /// Each region as the driver draws it, for what both draw alike. Else the window must be nearer the
    /// driver's picture after the click than before it, and keep still.
    bool exact = false;
  };

  /// Clicks a point in both games. The driver answers at once, in `settle`; then the window is waited for
  /// until it shows that answer.
  void ClickAt(const Json& at, const Answer& answer, const std::function<void()>& settle) {
    ASSERT_TRUE(at.is_array()) << "nothing there to click";
    const int x = at[0], y = at[1];
    const Picture before = Capture();
    const auto clicked = SteadyClock::now();
    MouseClick(x, y);
    const double started = Time::RealNow();
    Tap({static_cast<float>(x), static_cast<float>(y)});
    settle();
    const double driverSeconds = Time::RealNow() - started;
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(before, Capture(), answer, x, y));
    // What both draw alike shows soon after a tap, while the board takes the next one only later: the
    // program is given as long as the driver took.
    if (answer.exact) Sleep(driverSeconds - SecondsSince(clicked));
  }

  /// Waits until the program has reported what the driver has and its window shows the driver's answer. A
  /// click that has changed nothing, because it came before the program took taps again, is made again.
  void AwaitWindow(const Picture& before, const Picture& after, const Answer& answer, int x, int y) {
    const auto differs = [](const Picture& a, const Picture& b, PixelRect region) {
      return LocalUnlikeness(a, b, region) >= kUnlike;
    };
    const auto anyRegion = [&](auto&& test) { return std::ranges::any_of(answer.regions, test); };
    const bool seen = anyRegion([&](PixelRect region) { return differs(before, after, region); });

    const auto start = SteadyClock::now();
    auto clicked = start;
    int clicks = 1;
    double lastToAfter = -1;
    for (;;) {
      const Picture window = Grab();
      ASSERT_EQ(window.size, after.size) << "the window cannot be read at the driver's size";
      double toBefore = 0, toAfter = 0;
      for (const PixelRect& region : answer.regions) {
        toBefore += Unlikeness(window, before, region);
        toAfter += Unlikeness(window, after, region);
      }
      const bool still = std::abs(toAfter - std::exchange(lastToAfter, toAfter)) < kStill;
      const bool answered =
          !seen ||
          (answer.exact ? !anyRegion([&](PixelRect region) { return differs(window, after, region); })
                        : toAfter < toBefore && still);
      const bool untaken = seen && (answer.exact ? !answered : toAfter >= toBefore);
      const std::string behind = ReportsBehind();
      if (answered && behind.empty()) return;
      if (untaken && SecondsSince(clicked) > (answer.exact ? kUntakenSeconds : kUntakenScreenSeconds) &&
          clicks < kMostClicks) {
        MouseClick(x, y);
        ++clicks;
        clicked = SteadyClock::now();
      }
      if (SecondsSince(start) > kAnswerLimitSeconds) {
        const fs::path pictures = testing::TempDir();
        SavePng(window, pictures / "window-journey-window.png");
        SavePng(after, pictures / "window-journey-driver.png");
        FAIL() << "the window did not answer a click at " << x << "," << y << " (" << clicks
               << " clicks; unlike the driver's picture before it by " << toBefore << ", after it by "
               << toAfter << "; both pictures are in " << pictures << "); "
               << (behind.empty() ? "its reports are the driver's" : behind) << "\n"
               << Read(log_);
      }
      Sleep(kPollSeconds);
    }
  }

  /// Empty when the program has made every report that the driver has; else what it lacks.
  std::string ReportsBehind() {
    const std::vector<std::string> expected = GameReports(Folder() / "sandbox" / "reports.jsonl");
    const std::vector<std::string> made = GameReports(GameData() / "sandbox" / "reports.jsonl");
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (i >= made.size()) return "the program has not yet reported " + expected[i];
      if (made[i] != expected[i])
        return "the program reported " + made[i] + " where the driver did " + expected[i];
    }
    return {};
  }

  /// Takes a table card, draws or plays the boss pile, as the stored winning line says.
  void PlayMove(const std::string& move, const std::function<void()>& settle) {
    const Json board = Board();
    const Json at = move == "draw"   ? board.at("at").at("hand")
                    : move == "boss" ? board.at("at").at("boss")
                                     : CardAt(move).at("at");
    ASSERT_TRUE(at.is_array()) << move << " cannot be played: " << board;
    Wait(kTutorialStep);
    AwaitLitCard(at);
    ClickAt(at, {.regions = {move == "draw" ? kHandCount : kScore}, .exact = true}, settle);
  }

  /// Waits a while for the window to light the card, as the level's tutorial does, before it is clicked.
  /// The suits of the two deals differ, so the card looks only roughly the same.
  void AwaitLitCard(const Json& at) {
    const PixelRect card{at[0].get<int>() - kCardSize.width / 2, at[1].get<int>() - kCardSize.height / 2,
                         kCardSize.width, kCardSize.height};
    const Picture driver = Capture();
    WaitFor([&] { return Unlikeness(Grab(), driver, card) < kLitAlike; }, kUntakenSeconds);
  }

  void WaitForPopup(const std::string& name) {
    ASSERT_TRUE(WaitUntil(
        [&] {
          const Names open = OpenPopups();
          return !open.empty() && open.back() == name;
        },
        20))
        << name << " did not open";
    Wait(kPopupOpens);
  }

  void ClickAdAwayIfShown() {
    const Node* close = World::Get().Find("/Sandbox/Canvas/Sheets/TestAd/Close");
    if (close && close->IsActiveInHierarchy()) Click("TestAd/Close");
  }

  bool Reaches(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& each) { return each.at("path").get<std::string>().ends_with(pathEnd); });
  }

  fs::path GameData() const { return Folder() / "window"; }
  Json SavedPlayer() { return Json::parse(Read(GameData() / "playerdata.txt")); }

 private:
  void MouseClick(int x, int y) {
    XdoTool(fmt::format("mousemove --window {} {} {} mousedown 1 sleep 0.1 mouseup 1", window_, x, y));
  }

  Picture Grab() { return GrabWindow(display_, window_); }

  std::string XdoTool(const std::string& arguments) {
    const std::string command = "DISPLAY=" + display_ + " timeout 10 xdotool " + arguments;
    std::string answer;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) answer += buffer;
      pclose(pipe);
    }
    while (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer.substr(0, answer.find('\n'));
  }

  bool Logged(const std::string& words) { return Read(log_).find(words) != std::string::npos; }

  std::string display_;
  std::optional<Child> xvfb_;
  std::optional<Child> game_;
  fs::path log_;
  std::string window_;
  int starts_ = 0;
};

TEST_F(WindowJourney, ANewPlayerWinsTheFirstLevelByMouseAndFindsItAtTheNextStart) {
  BootToStory();
  ASSERT_NO_FATAL_FAILURE(StartGame());

  // The story, which a player in a hurry skips, then the home's tutorial, which buys the room's first item
  // with the flower a new player has, shows where the flowers are counted and leads to the first level.
  for (int step = 0; step < 40 && OpenPopups().empty(); ++step) {
    if (Reaches("/Canvas/Dialogue/Panel/Top/Skip")) {
      ASSERT_NO_FATAL_FAILURE(Click("/Canvas/Dialogue/Panel/Top/Skip"));
    } else if (Reaches("/Canvas/Dialogue/Panel/Sheet")) {
      ASSERT_NO_FATAL_FAILURE(Click("/Canvas/Dialogue/Panel/Sheet"));
    } else if (Reaches("/Canvas/Tutorial/Trigger")) {
      ASSERT_NO_FATAL_FAILURE(Click("/Canvas/Tutorial/Trigger"));
    } else if (Reaches("/Canvas/Tutorial/Blocking")) {
      ASSERT_NO_FATAL_FAILURE(Click("/Canvas/Tutorial/Blocking"));
    } else {
      FAIL() << "the first launch stops short of the first level: " << Do("targets");
    }
  }
  ASSERT_EQ(OpenPopups(), Names{"PopupGameStart"});
  EXPECT_TRUE(Shows("Level 1"));

  ASSERT_NO_FATAL_FAILURE(Click("PopupGameStart/Window/Play", [this] {
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
    Wait(kTutorialStep);
  }));
  ASSERT_EQ(Board().at("level"), 1);

  // Level 1 teaches itself: its tutorial lights one card at a time, and the stored winning line takes them.
  const std::vector<std::string> moves = ReadWinningLines().at(1).taps;
  for (std::size_t i = 0; i + 1 < moves.size(); ++i)
    ASSERT_NO_FATAL_FAILURE(PlayMove(moves[i], [this] { Settle(); }));
  ASSERT_NO_FATAL_FAILURE(PlayMove(moves.back(), [this] {
    WaitForPopup("PopupGameWin");
    Wait(kWinPopupSettles);
  }));
  EXPECT_EQ(PlayerData::current.solitaireData.lastLevelPlay, 1);

  ASSERT_NO_FATAL_FAILURE(Click("PopupGameWin/Window/TapToContinue/Continue"));
  ASSERT_NO_FATAL_FAILURE(ClickAdAwayIfShown());
  WaitForPopup("PopupGameStart");
  EXPECT_TRUE(Shows("Level 2"));
  ASSERT_NO_FATAL_FAILURE(Click("PopupGameStart/Window/Play", [this] {
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  }));
  ASSERT_EQ(Board().at("level"), 2);
  ASSERT_NO_FATAL_FAILURE(EndGame());

  // The next start finds the win, its flower and its coins, as the driver holds them.
  ASSERT_NO_FATAL_FAILURE(StartGame(false));
  ASSERT_NO_FATAL_FAILURE(EndGame());
  const Json saved = SavedPlayer();
  const Json expected = Do("state").at("player");
  EXPECT_EQ(saved.at("solitaireData").at("lastLevelPlay"), 1);
  EXPECT_EQ(saved.at("solitaireData"), expected.at("solitaireData"));
  EXPECT_EQ(saved.at("flowerCount"), expected.at("flowerCount"));
  EXPECT_EQ(saved.at("cointCount"), expected.at("cointCount"));
  EXPECT_EQ(saved.at("stamina").at("count"), expected.at("stamina").at("count"));
  const auto bought = [](const Json& player) {
    return player.at("homeDesignData").at("unlockedRoomData")[0].at("boughtItemData");
  };
  EXPECT_EQ(bought(saved), bought(expected));
  EXPECT_FALSE(bought(saved).empty());
  EXPECT_EQ(saved.at("tempData").at("totalSession"), 2);
}

}  // namespace
}  // namespace tavik
