/*
 * Reads the flags, opens the desktop platform and runs the game until the engine quits. Main hands
 * RunProgram a callback that calls Play. Play sets up the platform, settings, window and random
 * seed in turn, starts the application and gives its engine to RunFrames, which steps, draws and
 * sleeps once per frame.
 */
#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/program.h"
#include "engine/assets/settings.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr const char* kTitle = "Tavik Solitaire";
constexpr PixelSize kWindowSize{720, 1280};
// A paused game is still stepped, about ten times a second, but not drawn.
constexpr double kPausedFrameSeconds = 0.1;

void RunFrames(Engine& engine, Renderer::Redraw redraw) {
  const Clock& clock = *CurrentPlatform().clock;
  Window& window = *CurrentPlatform().window;
  Renderer renderer(window, redraw);

  double previous = clock.Uptime();
  double due = previous;
  while (!engine.HasQuit()) {
    const double now = clock.Uptime();
    // The exchange yields the last frame's time and stores this one's, so the step gets the real
    // time between them. The first step gets almost nothing.
    engine.Step(static_cast<float>(now - std::exchange(previous, now)));
    // A frame that shows nothing new is neither drawn nor presented, and one that changes a part shows that.
    if (!engine.IsPaused()) {
      if (const std::optional<PixelRect> area = renderer.Draw()) {
        redraw == Renderer::Redraw::Whole ? window.Present() : window.PresentArea(*area);
      }
    }

    // A late frame is not made up for.
    due = std::max(due + (engine.IsPaused() ? kPausedFrameSeconds : Engine::kFrameSeconds), clock.Uptime());
    // With a paused frame due at 10.0, the next is due at 10.1: at 10.03 this sleeps 0.07 s. If
    // the clock already reads 10.25, the due time moves there and the loop goes straight on.
    std::this_thread::sleep_for(std::chrono::duration<double>(due - clock.Uptime()));
  }
}

void Play(const std::string& data, const std::string& settings, Renderer::Redraw redraw) {
  DesktopPlatform platform(data.empty() ? DesktopFileSystem::DefaultDataFolder() : FileSystem::Path(data));
  Settings::Load(settings);
  platform.Open(kTitle, kWindowSize);
  Random::Seed(std::random_device()());

  // Declared after the platform, so it is destroyed first; its sandbox is built on the platform's
  // files.
  Application application;
  application.Start();
  RunFrames(application.engine(), redraw);
}

}  // namespace
}  // namespace tavik

// RunProgram reports whatever the game throws; making the flags throws only on a mistake in them.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::string data;
  std::string settings;
  bool fullRedraw = false;

  CLI::App flags("Tavik Solitaire: a card game with a home to decorate.", "tavik-solitaire");
  flags.add_option("--data", data, "Where to save (default: $XDG_DATA_HOME/tavik-solitaire)")
      ->type_name("DIR");
  flags.add_option("--settings", settings, "JSON to lay over the shipped settings")->type_name("FILE");
  flags.add_flag("--full-redraw", fullRedraw,
                 "Draw every frame whole, even when nothing changed (to measure)");
  // Captured by reference because the flags are parsed inside RunProgram: copies taken here would
  // hold the values from before parsing.
  return tavik::RunProgram(flags, argc, argv, [&] {
    tavik::Play(data, settings,
                fullRedraw ? tavik::Renderer::Redraw::Whole : tavik::Renderer::Redraw::Changes);
  });
}
