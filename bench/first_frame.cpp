// The time from starting a process to its first frame on the screen: the game's, against that of a bare
// SDL window with an OpenGL ES context that clears and presents, measured in turns in the same run.
//
//     xvfb-run -s '-screen 0 800x1400x24' tavik-bench-first-frame [ROUNDS]
//
// Each child is started by the parent, which notes when it writes its line after the first present.

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <algorithm>
#include <filesystem>

#include "app/application.h"
#include "bare_gl_window.h"
#include "engine/assets/settings.h"
#include "engine/render/renderer.h"
#include "measure.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace tavik::bench {
namespace {

constexpr double kRatioBound = 2;

void Ready() {
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  pause();  // until the parent ends it
}

int BareWindow() {
  SDL_Window* window = OpenBareGlWindow("bare");
  if (!window) return 1;
  glClearColor(0.9f, 0.8f, 0.7f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  Ready();
  return 0;
}

int Game(const std::string& data) {
  spdlog::set_level(spdlog::level::err);
  DesktopPlatform platform(data);
  Settings::Load();
  platform.Open("Tavik Solitaire", {kWindowWidth, kWindowHeight});
  Application application;
  application.Start();
  Renderer renderer(*CurrentPlatform().window);
  application.engine().Step(0);
  renderer.Draw();
  CurrentPlatform().window->Present();
  glFinish();
  Ready();
  return 0;
}

/// Milliseconds from the start of the child to its line.
double TimeChild(const std::vector<std::string>& arguments) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDOUT_FILENO);
    close(pipe[0]);
    std::vector<char*> argv;
    for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(pipe[1]);
  char line[16] = {};
  const bool ready = read(pipe[0], line, sizeof line) > 0;
  const double elapsed = MillisecondsSince(start);
  close(pipe[0]);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return ready ? elapsed : -1;
}

}  // namespace
}  // namespace tavik::bench

int main(int argc, char** argv) {
  using namespace tavik::bench;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "bare") return BareWindow();
  if (mode == "game") return Game(argv[2]);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / fmt::format("tavik-first-{}", getpid());
  Sample bare, game;
  for (int round = 0; round < rounds; ++round) {
    bare.values.push_back(TimeChild({argv[0], "bare"}));
    game.values.push_back(TimeChild({argv[0], "game", data.string()}));
  }
  std::filesystem::remove_all(data);
  // A child that never drew has no time to compare: the run measured nothing.
  const auto failed = [](const Sample& sample) {
    return std::ranges::any_of(sample.values, [](double ms) { return ms < 0; });
  };
  if (failed(bare) || failed(game)) {
    spdlog::error("first frame: a window did not draw its first frame, so there is no figure");
    return 1;
  }
  Report("first frame: bare SDL and OpenGL ES window, median", bare.Median(), "ms", 1e9);
  Report("first frame: the game, median", game.Median(), "ms", kRatioBound * bare.Median());
  Report("first frame: the game against the bare window", game.Median() / bare.Median(), "x", kRatioBound);
}
