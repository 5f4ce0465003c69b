// Plays the real program in a virtual X display with real mouse events, ends it with a signal, and finds
// the progress at the next start. The driver plays the same taps beside it, to say where each one lands.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/desktop/desktop_file_system.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWindowTitle = "Tavik Solitaire";
constexpr const char* kHomeReady = "Load assetbundle";  // logged once the home's room is built
constexpr double kStartLimitSeconds = 30;
constexpr double kBootSeconds = 3;      // from the room being built to a home that takes taps
constexpr double kAnswerSeconds = 1.5;  // for each tap's answer to play out
constexpr double kEndLimitSeconds = 10;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

bool WaitFor(const std::function<bool()>& condition, double limitSeconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A child process, ended with SIGTERM if it is still running when it goes.
class Child {
 public:
  Child(std::vector<std::string> arguments, const std::vector<std::string>& environment,
        const fs::path& output, int keepOpen = -1) {
    pid_ = fork();
    if (pid_ != 0) return;
    for (const std::string& each : environment) putenv(strdup(each.c_str()));
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    for (int fd = 3; fd < 256; ++fd) {
      if (fd != keepOpen) close(fd);
    }
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Running() {
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      status_ = status;
    }
    return !exited_;
  }

  /// The exit code after SIGTERM, or -1 when it did not end in time or ended by a signal.
  int Terminate() {
    kill(pid_, SIGTERM);
    if (!WaitFor([this] { return !Running(); }, kEndLimitSeconds)) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

class WindowJourney : public JourneyTest {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    xvfb_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                           "800x1400x24", "-nolisten", "tcp"},
                  std::vector<std::string>{}, Folder() / "xvfb.log", pipe[1]);
    close(pipe[1]);
    char number[16] = {};
    const ssize_t length = read(pipe[0], number, sizeof number - 1);
    close(pipe[0]);
    ASSERT_GT(length, 0) << "Xvfb did not start";
    display_ =
        ":" + std::string(number, std::strchr(number, '\n') ? std::strchr(number, '\n') : number + length);
  }

  /// Starts the program on the display and waits for its home.
  void StartGame() {
    const fs::path program =
        DesktopFileSystem::DefaultAssetFolder().parent_path() / "bin" / "tavik-solitaire";
    log_ = Folder() / ("game" + std::to_string(++starts_) + ".log");
    // The session bus library that the window system opens keeps a buffer to the end.
    const fs::path suppressions = Folder() / "leaks.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    game_.emplace(std::vector<std::string>{program.string(), "--data", (Folder() / "window").string()},
                  std::vector<std::string>{"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy",
                                           "XDG_RUNTIME_DIR=" + Folder().string(), "SDL_VIDEODRIVER=x11",
                                           "LSAN_OPTIONS=suppressions=" + suppressions.string()},
                  log_);
    ASSERT_TRUE(WaitFor([this] { return !game_->Running() || Logged(kHomeReady); }, kStartLimitSeconds))
        << "no home within the limit:\n"
        << Read(log_);
    ASSERT_TRUE(game_->Running()) << Read(log_);
    window_ = XdoTool("search --sync --name '" + std::string(kWindowTitle) + "'");
    ASSERT_FALSE(window_.empty());
    Sleep(kBootSeconds);
  }

  void EndGame() {
    ASSERT_EQ(game_->Terminate(), 0) << Read(log_);
    game_.reset();
  }

  /// Clicks what the driver reaches at a path ending like this, in both games, and lets the answers play.
  void Click(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      return ClickAt(target.at("at"));
    }
    FAIL() << "no tap reaches " << pathEnd << " among " << targets;
  }

  /// Presses and releases the left button at a point of the window, in both games.
  void ClickAt(const Json& at) {
    const int x = at[0], y = at[1];
    XdoTool(fmt::format("mousemove --window {} {} {} mousedown 1 sleep 0.1 mouseup 1", window_, x, y));
    Tap({static_cast<float>(x), static_cast<float>(y)});
    Wait(kAnswerSeconds);
    Sleep(kAnswerSeconds);
  }

  bool Reaches(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& each) { return each.at("path").get<std::string>().ends_with(pathEnd); });
  }

  Json SavedPlayer() { return Json::parse(Read(Folder() / "window" / "playerdata.txt")); }

  std::string display_;
  std::optional<Child> game_;

 private:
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

  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::optional<Child> xvfb_;
  fs::path log_;
  std::string window_;
  int starts_ = 0;
};

TEST_F(WindowJourney, ProgressMadeByMouseOutlastsASignal) {
  BootToStory();
  ASSERT_NO_FATAL_FAILURE(StartGame());

  // A first launch as a player meets it: the story's lines, then the tutorial, which buys the room's first
  // item with the flower a new player has and leads to Play.
  for (int step = 0; step < 40; ++step) {
    if (Reaches("/Canvas/Dialogue/Panel/Sheet")) {
      Click("/Canvas/Dialogue/Panel/Sheet");
    } else if (Reaches("/Canvas/Tutorial/Trigger")) {
      Click("/Canvas/Tutorial/Trigger");
    } else {
      break;
    }
  }

  // Goes into level 1 as far as the home leads, and takes a few cards.
  if (OpenPopups().empty() && Reaches("/Hud/Play")) Click("/Hud/Play");
  if (!OpenPopups().empty() && Reaches("/Play")) Click("/Play");
  Wait(3);
  Sleep(3);
  const bool inLevel = Do("state").at("scene") == "Game";
  for (int move = 0; inLevel && move < 3; ++move) {
    const Json board = Do("board");
    const auto free = std::ranges::find_if(
        board.at("table"), [](const Json& card) { return !card.at("covered") && card.at("at").is_array(); });
    ClickAt(free != board.at("table").end() ? free->at("at") : board.at("at").at("hand"));
  }
  ASSERT_NO_FATAL_FAILURE(EndGame());

  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(EndGame());
  const Json saved = SavedPlayer();
  const Json expected = Do("state").at("player");
  EXPECT_EQ(saved.at("flowerCount"), expected.at("flowerCount"));
  const auto bought = [](const Json& player) {
    return player.at("homeDesignData").at("unlockedRoomData")[0].at("boughtItemData");
  };
  EXPECT_EQ(bought(saved), bought(expected));
  EXPECT_EQ(saved.at("solitaireData"), expected.at("solitaireData"));
  EXPECT_EQ(saved.at("tempData").at("totalSession"), 2);
  EXPECT_FALSE(bought(saved).empty());
}

}  // namespace
}  // namespace tavik
